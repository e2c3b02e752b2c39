// The string tables of a POSIX executable, as tools/mustring-rc writes them
// and posix/Resources.cpp reads them: one array of 16-bit units, exported by
// the executable under kStringTableSymbol.
//
//   [0] [1]  magic 'M' 'u', 'S' 'T' (0x754D, 0x5453)
//   [2]      layout version, 1
//   [3]      number of blocks, n
//   [4] [5]  units in the whole image, low and high half
//   then n directory entries of 6 units, sorted by block number:
//            block number (id / 16 + 1), 0, offset of the block's data from
//            the image's start (low, high), units of data (low, high)
//   then the blocks' data, each in Windows' RT_STRING layout: 16 entries of
//   a count and that many units, an absent string having count 0.
#ifndef MU_STRING_TABLE_IMAGE_H
#define MU_STRING_TABLE_IMAGE_H

namespace MuStringTable {

const char kSymbol[] = "MuStringTableImage";
const unsigned short kMagic0 = 0x754D;
const unsigned short kMagic1 = 0x5453;
const unsigned short kVersion = 1;
const unsigned kHeaderUnits = 6;
const unsigned kEntryUnits = 6;

}  // namespace MuStringTable

#endif  // MU_STRING_TABLE_IMAGE_H
