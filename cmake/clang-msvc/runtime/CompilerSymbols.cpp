// Symbols that the compiler's code refers to in every module of the
// Microsoft ABI and that the Microsoft tool chain's static run-time defines:
// _fltused, which code that uses floating point names, and the table of
// virtual functions of type_info, which every RTTI type descriptor points
// at. Exceptions are matched by the descriptors' names, never through that
// table, and this build has no typeid: it holds nothing to call.
extern "C" {

int _fltused = 0x9875;

extern const void *const MuTypeInfoTable[1] __asm__("??_7type_info@@6B@");
const void *const MuTypeInfoTable[1] = {nullptr};
}
