// Refused where wchar_t has 32 bits: an L"..." literal is not 16-bit text.
#include <CMuString.h>

void Refused(CMuString &str) { str += L"abc"; }
