/*
 * Starts m_error value-initialized and does no work of its own on destruction.
 */
#include "CMuObject.h"

CMuObject::CMuObject() : m_error() {}

CMuObject::~CMuObject() {}
