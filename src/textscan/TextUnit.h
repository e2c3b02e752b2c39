// The code unit of the library's text: 16 bits, unsigned, one character
// each (no two units are ever read as a pair). Every layer spells its units
// with this one type, from the bottom layer up.
#ifndef MU_TEXT_UNIT_H
#define MU_TEXT_UNIT_H

namespace MuText {

typedef unsigned short Unit;

}  // namespace MuText

#endif  // MU_TEXT_UNIT_H
