// Every buffer of a string is allocated and released inside the library,
// never by the caller's run-time: this program's own operator new and
// delete, which a Microsoft-built module carries itself, serve a heap of
// this module alone and count their calls, and no operation of the
// library, the members that the headers define inline included, may reach
// them. A buffer that crossed over would be released into the wrong heap.
#include <CMuPathString.h>
#include <CMuString.h>
#include <CMuStringLessNoCase.h>
#include <stdlib.h>
#include <windows.h>

#include <new>

#include "Check.h"

namespace {

HANDLE g_hCallerHeap = nullptr;
long g_cCallerNews = 0;
long g_cCallerDeletes = 0;

void *CallerAllocate(size_t cbSize) {
    if (!g_hCallerHeap) g_hCallerHeap = HeapCreate(0, 0, 0);
    ++g_cCallerNews;
    void *pBlock = HeapAlloc(g_hCallerHeap, 0, cbSize ? cbSize : 1);
    if (!pBlock) throw std::bad_alloc();
    return pBlock;
}

void CallerRelease(void *pBlock) {
    if (!pBlock) return;
    ++g_cCallerDeletes;
    HeapFree(g_hCallerHeap, 0, pBlock);
}

}  // namespace

void *operator new(size_t cbSize) { return CallerAllocate(cbSize); }
void *operator new[](size_t cbSize) { return CallerAllocate(cbSize); }
void operator delete(void *pBlock) noexcept { CallerRelease(pBlock); }
void operator delete[](void *pBlock) noexcept { CallerRelease(pBlock); }
void operator delete(void *pBlock, size_t) noexcept { CallerRelease(pBlock); }
void operator delete[](void *pBlock, size_t) noexcept { CallerRelease(pBlock); }

int main() {
    {
        // Strings built, copied, moved, grown and destroyed in this module.
        CMuString str(u"abc");
        CMuString strCopy(str);
        CMuString strNarrow("narrow");
        for (int i = 0; i < 200; ++i) str += u'x';  // the inline append, growing
        str += u"tail";
        str += strCopy;
        CMuString strMoved(static_cast<CMuString &&>(strCopy));
        strCopy = static_cast<CMuString &&>(strMoved);
        strMoved = str;
        str.swap(strMoved);
        CMuString strJoined = str + u"!";
        CMuString strPiece = strJoined.Mid(3, 10);
        strPiece.Format(u"%s %d %f", u"formatted", 1, 2.5);
        strPiece.AppendFormat(u"%300d", 3);  // a long output, in a block of the library's
        strPiece.Insert(u"in", 2);
        strPiece.Replace(u"in", u"out");
        const char *pszNarrow = strPiece;  // the narrow buffer
        MU_CHECK(pszNarrow != nullptr);
        pszNarrow = strNarrow;
        MU_CHECK(pszNarrow != nullptr);
        CMuString strToken;
        CMuString strWords(u"one two three");
        strWords.ExtractToken(u" ", strToken);
        MU_CHECK(CMuStringLessNoCase()(strToken, strWords));

        CMuPathString path(u"C:\\dir\\sub\\..\\file.txt");
        path.Canonicalize();
        CMuPathString name = path.FindFileName();
        CMuPathString extension = path.FindExtension();
        path.Append(u"more");
        CMuPathString relative = path.RelativePathTo(u"C:\\dir", 1, u"C:\\dir\\a\\b.txt", 0);
        MU_CHECK_TEXT(relative, u".\\a\\b.txt");
        MU_CHECK_TEXT(name, u"file.txt");
        MU_CHECK_TEXT(extension, u".txt");
    }
    MU_CHECK_EQUAL(g_cCallerNews, 0);
    MU_CHECK_EQUAL(g_cCallerDeletes, 0);
    {
        // An object of the library's class allocated in this module's heap
        // (new), its buffers still the library's: only the object comes and
        // goes through this module's operators.
        CMuString *pstr = new CMuString(u"on this module's heap");
        *pstr += u", its buffer on the library's";
        const char *pszNarrow = *pstr;
        MU_CHECK(pszNarrow != nullptr);
        delete pstr;
    }
    MU_CHECK_EQUAL(g_cCallerNews, 1);
    MU_CHECK_EQUAL(g_cCallerDeletes, 1);
    if (g_hCallerHeap) MU_CHECK(HeapValidate(g_hCallerHeap, 0, nullptr));
    return MuCheck::Summary();
}
