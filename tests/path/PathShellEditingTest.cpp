#include "MuTestSupport.h"
