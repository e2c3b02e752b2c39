// The lower layer, which reaches up into the higher one: refused.
#ifndef LOW_H
#define LOW_H

#include "High.h"

#endif  // LOW_H
