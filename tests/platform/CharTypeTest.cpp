// The character typing behind the white-space trims, against what Windows
// answers. The same expectation runs against the stand-in on Linux and
// against the real GetStringTypeW under Windows.
#include "MuPlatform.h"

#include <gtest/gtest.h>

#include <set>

namespace {

const DWORD kUntouched = 0xC0FFEE;

// Every code unit that GetStringTypeW (CT_CTYPE1) marks C1_SPACE.
const std::set<unsigned> kSpaceUnits = {
    0x0009, 0x000A, 0x000B, 0x000C, 0x000D, 0x0020, 0x0085, 0x00A0,  // below 256
    0x1680,                                                          // ogham space mark
    0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006, 0x2007,  // en quad ...
    0x2008, 0x2009, 0x200A,                                          // ... hair space
    0x2028, 0x2029, 0x202F, 0x205F, 0x3000,
};

TEST(IsSpaceUnit, AgreesWithWindowsForEveryUnit) {
    for (unsigned u = 0; u <= 0xFFFF; ++u) {
        SetLastError(kUntouched);
        ASSERT_EQ(MuPlatform::IsSpaceUnit(static_cast<unsigned short>(u)), kSpaceUnits.count(u) == 1)
            << "unit " << std::hex << u;
        ASSERT_EQ(GetLastError(), kUntouched) << "unit " << std::hex << u;
    }
}

}  // namespace
