// The white-space typing of Windows' character typing service
// (GetStringTypeW, CT_CTYPE1, C1_SPACE) as a table, for all 65,536 units.
#ifndef MU_WHITE_SPACE_H
#define MU_WHITE_SPACE_H

namespace MuRules {

bool IsSpaceUnit(unsigned short wUnit) noexcept;

}  // namespace MuRules

#endif  // MU_WHITE_SPACE_H
