/// @file
/// CMuError: the framework's error class, of which CMuObject holds one.
#ifndef CMU_ERROR_H
#define CMU_ERROR_H

#include "MuPlatformTypes.h"

/// The framework's error class, exported by its own library, CMuError64
/// (link MuString::CMuError64; MuString::MuString64d brings it). This
/// library only needs it to exist.
class MUERROR_API CMuError {
public:
    /// An empty error.
    CMuError();
    /// Releases the error.
    virtual ~CMuError();
};

#endif  // CMU_ERROR_H
