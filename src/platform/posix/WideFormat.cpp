// Wide formatted output where no C runtime offers it for 16-bit text (the C
// library's wide functions use 32-bit wchar_t): the format engine in
// format/, with the decimal point and narrow text of the current C locale.
#include <langinfo.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>

#include "MuPlatform.h"
#include "format/FormatEngine.h"

namespace MuPlatform {

// The engine writes nothing past the room it is given.
const size_t kFormatWriteSlack = 0;

namespace {

unsigned short DecimalPoint() {
    const char *pszPoint = nl_langinfo(RADIXCHAR);
    if (!pszPoint || !*pszPoint) return u'.';
    if (static_cast<unsigned char>(pszPoint[0]) < 0x80 && !pszPoint[1])
        return static_cast<unsigned char>(pszPoint[0]);
    wchar_t wcPoint = 0;
    mbstate_t state = mbstate_t();
    const size_t cPoint = strlen(pszPoint);
    const size_t cTaken = mbrtowc(&wcPoint, pszPoint, cPoint, &state);
    if (cTaken == 0 || cTaken > cPoint || static_cast<uint32_t>(wcPoint) > 0xFFFF) return u'.';
    return static_cast<unsigned short>(wcPoint);
}

// The "C" locale of the C library knows only ASCII; the runtime's "C"
// locale maps every byte to the unit of the same value.
bool BytesAreUnits() {
    if (MB_CUR_MAX != 1) return false;
    const char *pszCodeset = nl_langinfo(CODESET);
    return pszCodeset && strcmp(pszCodeset, "ANSI_X3.4-1968") == 0;
}

const MuFormat::Locale kCurrentLocale = {DecimalPoint, BytesAreUnits};

}  // namespace

// The engine's results are the boundary's, value for value.
static_assert(MuFormat::kRejected == kFormatRejected && MuFormat::kTooLong == kFormatTooLong,
              "the engine's failures are the boundary's");

long long FormatWide(unsigned short *pszBuffer, size_t cCapacity, const unsigned short *pszFormat,
                     va_list *pArguments) noexcept {
    return MuFormat::Format(pszBuffer, cCapacity, pszFormat, pArguments, kCurrentLocale);
}

bool FormatReadsWithin(const unsigned short *pszFormat, va_list *pArguments, const void *pBegin,
                       size_t cbSize) noexcept {
    MuFormat::Arguments args(pArguments);
    return MuFormat::ReadsWithin(pszFormat, args, pBegin, cbSize);
}

}  // namespace MuPlatform
