// What the consumer's checks share: each prints one line, and a line that
// differs from what Windows answers counts as a failure.
#ifndef MU_CONSUMER_H
#define MU_CONSUMER_H

#include <CMuString.h>

// Prints the string's text (ASCII, '?' for the rest) after pszWhat.
void Check(const char *pszWhat, const CMuString &str, const char16_t *pszExpected);
// Prints the line; with bAsExpected false it is marked and counted.
void Report(bool bAsExpected, const char *pszLine);
// Hashing and ordering in containers: in the standard library's where the
// toolchain has one (Containers.cpp), else in a table of this program's
// own (ContainersByHand.cpp), with the same answers.
void CheckContainers();

#endif  // MU_CONSUMER_H
