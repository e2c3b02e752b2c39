/// @file
/// CMuObject: the framework's abstract base object.
#ifndef CMU_OBJECT_H
#define CMU_OBJECT_H

#include "CMuError.h"

/// The framework's abstract base object, with the error object it holds.
/// None of the string classes derives from it; it is exported for
/// framework code that does.
class MUSTRING_API CMuObject {
public:
    /// Builds the error object; sets no last-error code.
    CMuObject();
    /// Releases the error object.
    virtual ~CMuObject();
    /// Checks the object's state; each derived class says how.
    virtual void Validate() const = 0;

protected:
    /// The object's error, from the framework's error library (CMuError64).
    CMuError m_error;
};

#endif  // CMU_OBJECT_H
