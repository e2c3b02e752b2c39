// Replays inputs through a fuzz target without libFuzzer, so that any
// compiler can build the targets and run their corpora as ordinary tests:
//   FormatFuzzerReplay fuzz/corpus/FormatFuzzer crash-1234
// Each argument is a file, or a directory whose files are all replayed. A
// target reports a wrong answer by aborting; an input that cannot be read
// fails the run. What a target leaves out (under wine, where the list of
// known wine differences says so) is counted and printed at the end.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t cData);
extern "C" int LLVMFuzzerInitialize(int *pArgc, char ***pArgv) __attribute__((weak));

namespace {

std::string g_current;

bool Replay(const std::filesystem::path &path) {
    g_current = path.string();
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        fprintf(stderr, "cannot read %s\n", path.string().c_str());
        return false;
    }
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A copy of exactly the input's size, so that reading past it is caught
    // by the sanitizers as it is under libFuzzer.
    std::vector<uint8_t> input(bytes.begin(), bytes.end());
    uint8_t *pData = input.empty() ? nullptr : input.data();
    LLVMFuzzerTestOneInput(pData, input.size());
    MuFuzz::EndInput();
    return true;
}

#ifdef _WIN32
// A crash would otherwise start wine's debugger and wait for it until the
// test times out: it is to end the run, failed, at once.
LONG WINAPI EndOnCrash(EXCEPTION_POINTERS *pException) {
    fprintf(stderr, "%s: crashed (exception %08lX)\n", g_current.c_str(),
            pException->ExceptionRecord->ExceptionCode);
    fflush(stdout);
    fflush(stderr);
    ::TerminateProcess(::GetCurrentProcess(), 3);
    return EXCEPTION_CONTINUE_SEARCH;
}
#endif

}  // namespace

int main(int argc, char **argv) {
#ifdef _WIN32
    ::SetUnhandledExceptionFilter(EndOnCrash);
#endif
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    size_t cReplayed = 0;
    for (int i = 1; i < argc; ++i) {
        std::vector<std::filesystem::path> paths;
        if (std::filesystem::is_directory(argv[i])) {
            for (const auto &entry : std::filesystem::directory_iterator(argv[i]))
                if (entry.is_regular_file()) paths.push_back(entry.path());
            std::sort(paths.begin(), paths.end());
        } else {
            paths.push_back(argv[i]);
        }
        for (const auto &path : paths) {
            if (!Replay(path)) return 1;
            ++cReplayed;
        }
    }
    printf("%zu inputs replayed\n", cReplayed);
    for (const auto &reason : MuFuzz::LeftOut()) printf("%zu %s\n", reason.second, reason.first.c_str());
    return cReplayed ? 0 : 1;
}
