// CMuObject: the framework's abstract base object. None of the string
// classes derives from it; it is exported for framework code that does.
#ifndef CMU_OBJECT_H
#define CMU_OBJECT_H

#include "CMuError.h"

class MUSTRING_API CMuObject {
public:
    CMuObject();
    virtual ~CMuObject();
    virtual void Validate() const = 0;

protected:
    CMuError m_error;
};

#endif  // CMU_OBJECT_H
