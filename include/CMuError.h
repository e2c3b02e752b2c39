// CMuError: the framework's error class, of which CMuObject holds one.
// This library only needs it to exist; it lives in CMuError64.
#ifndef CMU_ERROR_H
#define CMU_ERROR_H

#include "MuPlatformTypes.h"

class MUERROR_API CMuError {
public:
    CMuError();
    virtual ~CMuError();
};

#endif  // CMU_ERROR_H
