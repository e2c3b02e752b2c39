// Character typing without Windows: the white-space table of the rules.
#include "MuPlatform.h"
#include "chartype/WhiteSpace.h"

namespace MuPlatform {

bool IsSpaceUnit(unsigned short wUnit) noexcept { return MuRules::IsSpaceUnit(wUnit); }

}  // namespace MuPlatform
