// Answers exactly as GetStringTypeW (CT_CTYPE1, C1_SPACE) does, for all
// 65,536 code units. The table was read off the Windows service, unit by
// unit.
#include "WhiteSpace.h"

namespace MuRules {

bool IsSpaceUnit(unsigned short wUnit) noexcept {
    if (wUnit < 0x100)
        // Tab, line feed, vertical tab, form feed, carriage return, space,
        // next line and no-break space.
        return (wUnit >= 0x09 && wUnit <= 0x0D) || wUnit == 0x20 || wUnit == 0x85 || wUnit == 0xA0;
    switch (wUnit) {
        case 0x1680:  // ogham space mark
        case 0x2028:  // line separator
        case 0x2029:  // paragraph separator
        case 0x202F:  // narrow no-break space
        case 0x205F:  // medium mathematical space
        case 0x3000:  // ideographic space
            return true;
        default:
            // En quad to hair space; not the zero width space (0x200B).
            return wUnit >= 0x2000 && wUnit <= 0x200A;
    }
}

}  // namespace MuRules
