// Stand-in for the framework's error class: CMuObject only constructs and
// destroys one.
#include "CMuError.h"

CMuError::CMuError() {}

CMuError::~CMuError() {}
