// Runs mupath's commands in the test process, with standard input from a
// string and both outputs collected.
#ifndef MUPATH_RUN_H
#define MUPATH_RUN_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Mupath.h"

struct MupathRun {
    int nStatus;
    std::u16string strOut;
    std::u16string strErr;
};

MupathRun RunMupath(const std::vector<std::u16string> &arguments, const std::u16string &strInput = u"");

// The service call of a row, as the list of known wine differences names
// it: the operation, its input and argument as the list writes them.
struct ListedCall {
    const char *pszOperation = nullptr;  // null: none
    std::string input;
    std::string argument;
};

// A table row: the arguments, standard input, the exact standard output,
// a piece that standard error must hold ("" for none at all) and the exit
// status. Under wine, a run that differs from the row is wine's where the
// list names the row's service call.
struct MupathCase {
    std::vector<std::u16string> arguments;
    std::u16string strInput;
    std::u16string strOut;
    std::u16string strErrHolds;
    int nStatus;
    ListedCall call = {};
};

void ExpectRuns(const std::vector<MupathCase> &cases);

#endif  // MUPATH_RUN_H
