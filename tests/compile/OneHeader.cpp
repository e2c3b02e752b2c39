// One public header alone, as the first thing that a source includes
// (MU_HEADER, given by CTest): each compiles by itself.
#include MU_HEADER
