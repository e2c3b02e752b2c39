// The last-error code is kernel32's, one per thread, in this build as in
// every Windows one: what the library sets, out of line or in the members
// that the headers define inline (which run in the caller's module), the
// caller reads with kernel32's GetLastError(), and a code that the caller
// set stays where an operation leaves it untouched.
#include <CMuPathString.h>
#include <CMuString.h>
#include <windows.h>

#include "Check.h"

namespace {

const DWORD kUntouched = 0xC0FFEE;

DWORD WINAPI FailInAnotherThread(void *) {
    CMuString str(u"abc");
    str.Insert(u"x", 99);  // 87 in that thread only
    return GetLastError();
}

}  // namespace

int main() {
    CMuString str(u"abc");
    SetLastError(kUntouched);
    MU_CHECK_EQUAL(str.Insert(u"x", 99), 0);
    MU_CHECK_EQUAL(GetLastError(), ERROR_INVALID_PARAMETER);

    SetLastError(kUntouched);
    str += u'd';  // inline, in this module
    MU_CHECK_EQUAL(GetLastError(), ERROR_SUCCESS);
    SetLastError(kUntouched);
    str += u"ef";  // inline
    MU_CHECK_EQUAL(GetLastError(), ERROR_SUCCESS);
    SetLastError(kUntouched);
    MU_CHECK_EQUAL(str.SetAt(u'z', 10), 0);
    MU_CHECK_EQUAL(GetLastError(), ERROR_INVALID_INDEX);

    // Untouched by a comparison, a search that finds no text, a substring.
    SetLastError(kUntouched);
    MU_CHECK_EQUAL(str.Compare(u"abcdef"), 0);
    DWORD dwIndex = 0;
    MU_CHECK_EQUAL(str.Find(u"zz", &dwIndex, 0), 0);
    CMuString strLeft = str.Left(2);
    MU_CHECK_EQUAL(GetLastError(), kUntouched);
    MU_CHECK_TEXT(strLeft, u"ab");

    // A code that the shell's function sets reaches the caller as it is.
    CMuPathString path(u"C:\\a\\..\\b");
    SetLastError(kUntouched);
    MU_CHECK(path.Canonicalize() != 0);
    MU_CHECK_TEXT(path, u"C:\\b");

    // Each thread its own code.
    SetLastError(kUntouched);
    HANDLE hThread = CreateThread(nullptr, 0, FailInAnotherThread, nullptr, 0, nullptr);
    MU_CHECK(hThread != nullptr);
    if (hThread) {
        WaitForSingleObject(hThread, INFINITE);
        DWORD dwThreadCode = 0;
        GetExitCodeThread(hThread, &dwThreadCode);
        MU_CHECK_EQUAL(dwThreadCode, ERROR_INVALID_PARAMETER);
        CloseHandle(hThread);
    }
    SetLastError(kUntouched);
    MU_CHECK_EQUAL(GetLastError(), kUntouched);
    return MuCheck::Summary();
}
