// A class derived from CMuPathString in the caller's module, as the
// framework's modules write them: it reads the protected fields in the
// layout that both modules compile, grows the buffer through the
// library's Grow() and writes into it as the header says (TextChangedFrom()
// where a zero may now be), and the library's members then work on what it
// wrote.
#include <CMuPathString.h>
#include <stddef.h>

#include "Check.h"

namespace {

class CCallerPath : public CMuPathString {
public:
    using CMuPathString::CMuPathString;

    const unsigned short *Buffer() const { return pszBuffer; }
    DWORD Capacity() const { return dwCapacity; }
    DWORD Length() const { return dwLength; }
    const char *Narrow() const { return pszNarrow; }

    // Appends "\\" and cUnits units of wChar by hand.
    bool AppendByHand(unsigned short wChar, DWORD cUnits) {
        if (!Grow(dwLength + 1 + cUnits + 1)) return false;
        pszBuffer[dwLength] = u'\\';
        for (DWORD i = 0; i < cUnits; ++i) pszBuffer[dwLength + 1 + i] = wChar;
        dwLength += 1 + cUnits;
        pszBuffer[dwLength] = 0;
        return true;
    }

    // Cuts the text at dwIndex with a zero, as a caller's own parser might.
    void CutAt(DWORD dwIndex) {
        pszBuffer[dwIndex] = 0;
        dwLength = dwIndex;
        TextChangedFrom(dwIndex);
    }

    int Ensure() { return EnsureBuffer(); }
};

}  // namespace

int main() {
    // The layout that both modules agree on: the class adds nothing.
    MU_CHECK_EQUAL(sizeof(CCallerPath), sizeof(CMuString));
    MU_CHECK_EQUAL(sizeof(CMuPathString), sizeof(CMuString));

    CCallerPath path(u"C:\\dir");
    MU_CHECK_EQUAL(path.Length(), 6);
    MU_CHECK_EQUAL(path.Capacity(), 8);
    MU_CHECK(path.Narrow() == nullptr);
    MU_CHECK_TEXT(path.Buffer(), u"C:\\dir");

    // Grow doubles from the capacity: 8 -> 32 for 6 + 1 + 20 + 1 units.
    MU_CHECK(path.AppendByHand(u'n', 20));
    MU_CHECK_EQUAL(path.Capacity(), 32);
    MU_CHECK_EQUAL(path.Length(), 27);
    MU_CHECK_TEXT(path, u"C:\\dir\\nnnnnnnnnnnnnnnnnnnn");

    // The library's members on the text written by hand.
    MU_CHECK(path.RenameExtension(u"txt") == 1);  // no extension: stays
    MU_CHECK(path.AddExtension(u".txt") == 1);
    MU_CHECK_TEXT(path, u"C:\\dir\\nnnnnnnnnnnnnnnnnnnn.txt");
    CMuPathString name = path.FindFileName();
    MU_CHECK_TEXT(name, u"nnnnnnnnnnnnnnnnnnnn.txt");

    // A zero written by hand: the next append goes behind it.
    path.CutAt(6);
    path += u"\\after";
    MU_CHECK_TEXT(path, u"C:\\dir\\after");
    MU_CHECK_EQUAL(path.GetLength(), 12);

    // The narrow text that the library keeps is visible in the field.
    const char *pszNarrow = path;
    MU_CHECK(path.Narrow() == pszNarrow);

    // A string moved from takes a buffer again through EnsureBuffer().
    CMuPathString moved(static_cast<CMuPathString &&>(path));
    MU_CHECK(path.Buffer() == nullptr);
    MU_CHECK_EQUAL(path.Ensure(), 1);
    MU_CHECK_EQUAL(path.Capacity(), 4);
    MU_CHECK_TEXT(path, u"");
    MU_CHECK_TEXT(moved, u"C:\\dir\\after");
    return MuCheck::Summary();
}
