// The double-byte ANSI code pages (932, 936, 949, 950) for the POSIX
// stand-ins, built at run time from glibc's iconv tables.
#ifndef MU_DOUBLE_BYTE_TABLES_H
#define MU_DOUBLE_BYTE_TABLES_H

#include "codepages/CodePage.h"

namespace MuPlatform {

// Fills the table, its pair map (65536 units) and its reverse map (65536
// entries, zeroed by the caller). false when the page is not one of them or
// iconv lacks its character set.
bool BuildDoubleByteTable(unsigned uCodePage, MuCodePage::Table &table, MuCodePage::Unit *pwDouble,
                          MuCodePage::Unit *pwToMulti) noexcept;

}  // namespace MuPlatform

#endif  // MU_DOUBLE_BYTE_TABLES_H
