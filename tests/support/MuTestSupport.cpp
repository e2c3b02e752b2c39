/*
 * Builds, compares and prints strings for the tests, and answers whether a row may differ or crash
 * under wine. Text and fields are read through FieldsOf, so a string without a buffer can be
 * inspected without calling its own conversions. The wine queries share one list, loaded from
 * MU_WINE_DIFFERENCES on first need and kept for the process.
 */
#include "MuTestSupport.h"

#include "KnownDifferences.h"

CMuString MakeString(const std::u16string &text) {
    std::u16string noZero = text;
    for (char16_t &c : noZero)
        if (c == 0) c = u'#';
    // The constructor reads up to the first zero, so the '#' marks keep the full length; SetAt
    // then puts each zero back at its own index.
    CMuString str(reinterpret_cast<const unsigned short *>(noZero.c_str()));
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == 0) str.SetAt(0, static_cast<DWORD>(i));
    return str;
}

bool EqualNoCase(const std::u16string &strLeft, const std::u16string &strRight) {
    if (strLeft.size() != strRight.size()) return false;
    for (size_t i = 0; i < strLeft.size(); ++i) {
        char16_t l = strLeft[i], r = strRight[i];
        if (l >= u'A' && l <= u'Z') l = char16_t(l + 32);
        if (r >= u'A' && r <= u'Z') r = char16_t(r + 32);
        if (l != r) return false;
    }
    return true;
}

// Found by the test framework through argument lookup, so a failed comparison shows escaped text
// and capacity.
void PrintTo(const CMuString &str, std::ostream *pOut) {
    const Fields f = FieldsOf(str);
    if (!f.pszBuffer) {
        *pOut << "CMuString(no buffer)";
        return;
    }
    *pOut << "CMuString(" << Escape(Text(str)) << ", capacity " << f.dwCapacity << ")";
}

::testing::AssertionResult HoldsInvariants(const CMuString &str) {
    const std::string problem = InvariantProblem(str);
    if (problem.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << problem;
}

namespace {

const std::vector<MuDifferential::KnownDifference> &WineDifferences() {
    static const std::vector<MuDifferential::KnownDifference> s_list =
        MuDifferential::LoadKnownDifferences(MU_WINE_DIFFERENCES);
    return s_list;
}

}  // namespace

bool MuTestWineDiffers(const std::string &operation, const std::string &input, const std::string &argument,
                       const std::string *pWindowsText) {
    // The host is asked first, so the list file is not read at all on a native run.
    return MuTestRunsUnderWine() &&
           MuDifferential::FindKnown(WineDifferences(), operation, input, argument, pWindowsText) != nullptr;
}

bool MuTestWineCrashes(const std::string &operation, const std::string &input, const std::string &argument) {
    return MuTestRunsUnderWine() &&
           MuDifferential::FindKnown(WineDifferences(), operation, input, argument, nullptr, true) != nullptr;
}

std::string ListForm(const char16_t *psz) {
    return psz ? ListForm(std::u16string(psz)) : MuDifferential::Escape(nullptr);
}

std::string ListForm(const std::u16string &text) { return MuDifferential::Escape(&text); }

std::string ListBytes(const std::string &bytes) {
    return MuDifferential::HexBytes(reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size());
}
