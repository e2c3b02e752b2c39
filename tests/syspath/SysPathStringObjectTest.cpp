/*
 * Checks how CMuSysPathString is constructed, copied and assigned, watching text, capacity and the
 * last error together. Each test sets a marker as the last error before the step it measures, or
 * arms the allocation fault just before it and disarms it right after. Invariants are checked
 * after failures too, since a refused growth must leave a usable string.
 */
#include <CMuSysPathString.h>

#include "MuTestSupport.h"

namespace {

const DWORD kUntouched = 0xC0FFEE;

TEST(SysPathStringObject, ConstructCopyAndAssign) {
    SetLastError(kUntouched);
    const CMuSysPathString strEmpty;
    EXPECT_EQ(Text(strEmpty), u"");
    EXPECT_EQ(FieldsOf(strEmpty).dwCapacity, 4u);
    EXPECT_EQ(GetLastError(), kUntouched);

    CMuSysPathString strSource;
    // Assigned through the base, so the setup does not depend on the derived assignment tested
    // below.
    static_cast<CMuString &>(strSource) = W(u"C:\\data\\report.txt");
    const CMuSysPathString strCopy(strSource);
    EXPECT_EQ(Text(strCopy), u"C:\\data\\report.txt");
    EXPECT_NE(FieldsOf(strCopy).pszBuffer, FieldsOf(strSource).pszBuffer);

    CMuSysPathString strTarget;
    SetLastError(kUntouched);
    strTarget = strSource;
    EXPECT_EQ(Text(strTarget), u"C:\\data\\report.txt");
    EXPECT_EQ(GetLastError(), 0u);
    EXPECT_TRUE(HoldsInvariants(strTarget));
}

TEST(SysPathStringObject, AssignmentThatCannotGrowLeavesTheObject) {
    CMuSysPathString strSource;
    static_cast<CMuString &>(strSource) = W(u"C:\\a\\long\\enough\\path");
    CMuSysPathString strTarget;
    // Armed once both strings exist, so the failure hits the growth inside the assignment and not
    // a constructor.
    MuTestFailAllocation(1);
    strTarget = strSource;
    MuTestFailAllocation(0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_OUTOFMEMORY));
    EXPECT_EQ(Text(strTarget), u"");
    EXPECT_TRUE(HoldsInvariants(strTarget));
}

// As its base: text, characters and other strings, with its codes.
TEST(SysPathStringObject, AssignsTextCharactersAndStringsAsItsBase) {
    const CMuPathString path(u"C:\\from\\a path");
    CMuSysPathString sys;
    SetLastError(kUntouched);
    sys = u"C:\\x";
    EXPECT_EQ(GetLastError(), 0u);
    EXPECT_EQ(Text(sys), u"C:\\x");
    sys = path;
    EXPECT_EQ(Text(sys), u"C:\\from\\a path");
    const DWORD dwCapacity = FieldsOf(sys).dwCapacity;
    sys = u'x';
    EXPECT_EQ(Text(sys), u"x");
    sys = static_cast<const unsigned short *>(nullptr);
    EXPECT_EQ(Text(sys), u"");
    EXPECT_EQ(FieldsOf(sys).dwCapacity, dwCapacity);  // the buffer never shrinks
    MuTestFailAllocation(1);
    // These 65 units exceed the room left by the 14-unit path, so the assignment must ask the heap
    // and fails.
    sys = u"C:\\a path that needs a buffer of sixty-four units or more to hold";
    MuTestFailAllocation(0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_OUTOFMEMORY));
    EXPECT_EQ(Text(sys), u"");
    EXPECT_TRUE(HoldsInvariants(sys));
}

}  // namespace
