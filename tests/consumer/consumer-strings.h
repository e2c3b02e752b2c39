/* Gives the number under which main.cpp loads its string-table text. */
#define IDS_HELLO 1
