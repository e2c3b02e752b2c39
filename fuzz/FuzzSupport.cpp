/*
 * Turns fuzz input bytes into numbers and text, aborts with a message when a check fails, and
 * tallies what was left out. Reasons gather in a set for the current input until EndInput adds
 * them to totals kept for the whole process. The list of wine differences is chosen once, at its
 * first use.
 */
#include "FuzzSupport.h"

#include <stdio.h>
#include <stdlib.h>

#include <set>

namespace MuFuzz {

namespace {

// A set, so that a reason given twice for one input counts once.
std::set<std::string> g_leftOutHere;
std::map<std::string, size_t> g_leftOut;

// wine's ntdll exports wine_get_version; Windows' does not.
bool RunsUnderWine() {
#ifdef _WIN32
    const HMODULE hNtdll = GetModuleHandleW(L"ntdll.dll");
    return hNtdll && GetProcAddress(hNtdll, "wine_get_version") != nullptr;
#else
    return false;
#endif
}

}  // namespace

uint32_t Input::Int32() {
    uint32_t u = 0;
    for (int k = 0; k < 4; ++k) u |= uint32_t(Byte()) << (8 * k);
    return u;
}

uint64_t Input::Int64() {
    // Read in its own statement: the operands of | have no fixed order, and the low half comes
    // first. 01 00 00 00 02 00 00 00 gives 0x200000001.
    const uint64_t ullLow = Int32();
    return ullLow | (uint64_t(Int32()) << 32);
}

std::u16string Input::Text() {
    std::u16string text;
    while (m_p < m_pEnd) {
        const uint8_t b = *m_p++;
        if (b == kSeparator) break;
        // A 0xFF inside the two bytes after 0xFE belongs to the unit and does not end the text.
        text += b == kAnyUnit ? static_cast<char16_t>(Unit()) : static_cast<char16_t>(b);
    }
    return text;
}

std::string Input::Bytes() {
    std::string bytes;
    while (m_p < m_pEnd) {
        const uint8_t b = *m_p++;
        if (b == kSeparator) break;
        bytes += static_cast<char>(b);
    }
    return bytes;
}

std::string Input::Rest() {
    std::string bytes(reinterpret_cast<const char *>(m_p), static_cast<size_t>(m_pEnd - m_p));
    m_p = m_pEnd;
    return bytes;
}

void Fail(const char *pszFile, int nLine, const std::string &what) {
    fprintf(stderr, "%s:%d: %s\n", pszFile, nLine, what.c_str());
    // abort need not flush open streams.
    fflush(stderr);
    abort();
}

void CheckInvariants(const CMuString &str, const char *pszFile, int nLine, const char *pszWhich) {
    const std::string problem = InvariantProblem(str);
    if (!problem.empty()) Fail(pszFile, nLine, std::string(pszWhich) + ": " + problem);
}

const std::vector<MuDifferential::KnownDifference> &WineDifferences() {
    static const std::vector<MuDifferential::KnownDifference> s_list =
        RunsUnderWine() ? MuDifferential::LoadKnownDifferences(MU_WINE_DIFFERENCES)
                        : std::vector<MuDifferential::KnownDifference>();
    return s_list;
}

void LeaveOut(const std::string &reason) { g_leftOutHere.insert(reason); }

void EndInput() {
    for (const std::string &reason : g_leftOutHere) ++g_leftOut[reason];
    g_leftOutHere.clear();
}

const std::map<std::string, size_t> &LeftOut() { return g_leftOut; }

}  // namespace MuFuzz
