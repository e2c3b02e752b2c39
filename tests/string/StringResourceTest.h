// String ids of StringResourceTest.rc, shared by the script and the tests.
#ifndef STRING_RESOURCE_TEST_H
#define STRING_RESOURCE_TEST_H

#define IDS_HELLO 1
#define IDS_FOUR 2
#define IDS_ESCAPES 3
#define IDS_UTF8 4
#define IDS_WIDE 5
#define IDS_ZERO_INSIDE 6
#define IDS_EMPTY 7
#define IDS_NOT_IN_SCRIPT 8 /* block 1 exists, entry 8 is absent */
#define IDS_LAST_OF_BLOCK 15
#define IDS_FIRST_OF_NEXT 16
#define IDS_JOINED 17
#define IDS_BASE 100
#define IDS_COMPUTED (IDS_BASE + 1)
#define IDS_HIGHEST 65535
#define IDS_NO_BLOCK 1000 /* block 63 does not exist */

#endif
