// Refused: printing a string to a stream without CMuStringStd.h, which
// would print an address.
#include <CMuString.h>

#include <iostream>

void Refused(const CMuString &str) { std::cout << str; }
