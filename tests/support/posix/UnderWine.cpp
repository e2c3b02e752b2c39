// Native POSIX build: never under wine.
#include "PathTestSupport.h"

bool RunsUnderWine() { return false; }

bool UsesPosixStandIns() { return true; }
