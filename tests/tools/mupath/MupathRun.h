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

// A table row: the arguments, standard input, the exact standard output,
// a piece that standard error must hold ("" for none at all) and the exit
// status. A row where wine is known to answer otherwise than Windows says
// so, and the run under wine skips it.
struct MupathCase {
    std::vector<std::u16string> arguments;
    std::u16string strInput;
    std::u16string strOut;
    std::u16string strErrHolds;
    int nStatus;
    const char *pszWineDiffers = nullptr;
};

void ExpectRuns(const std::vector<MupathCase> &cases);

#endif  // MUPATH_RUN_H
