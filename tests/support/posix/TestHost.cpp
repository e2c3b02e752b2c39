// The host the tests run on: natively, never under wine.
#include "MuTestSupport.h"

bool MuTestRunsUnderWine() { return false; }
