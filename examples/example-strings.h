// String ids of example-strings.rc.
#define IDS_GREETING 1
#define IDS_FAREWELL 2
