// The C run-time's <stdlib.h>, with MB_CUR_MAX, which the Windows SDK's
// header defines and wine's spells only as __mb_cur_max.
#ifndef MU_STAND_IN_STDLIB_H
#define MU_STAND_IN_STDLIB_H

#include_next <stdlib.h>

#ifndef MB_CUR_MAX
#define MB_CUR_MAX __mb_cur_max
#endif

#endif  // MU_STAND_IN_STDLIB_H
