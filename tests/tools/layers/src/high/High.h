// The higher layer, which includes the lower one: allowed.
#ifndef HIGH_H
#define HIGH_H

#include <stddef.h>

#include "Low.h"

#endif  // HIGH_H
