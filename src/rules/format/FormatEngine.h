// The wide formatted-output language of the Universal C runtime, over 16-bit
// text: the POSIX stand-in for _vscwprintf and vswprintf_s.
//
// Format() writes as much of the output as fits into the buffer, always
// followed by a terminator, and returns the length of the whole output in
// code units (the measure), or kRejected / kTooLong. It allocates nothing and
// reads its arguments exactly in the order that the format names them.
#ifndef MU_FORMAT_ENGINE_H
#define MU_FORMAT_ENGINE_H

#include <stdarg.h>
#include <stddef.h>
#include <stdint.h>

#include "TextUnit.h"

namespace MuFormat {

using MuText::Unit;

// An invalid or incomplete directive, an unknown type, %n, a null format, or
// narrow text that the locale cannot convert: the runtime's invalid-parameter
// and conversion failures.
const long long kRejected = -1;
// An output longer than the runtime's int count can hold (2^31 - 1 units).
const long long kTooLong = -2;
const long long kMaxMeasure = 0x7FFFFFFF;

// The locale facts that the language depends on, asked for only when a
// directive needs them, so that formats of integers and wide text never
// pay for a locale look-up.
struct Locale {
    // The decimal point of floating-point conversions.
    Unit (*pfnDecimalPoint)();
    // Narrow text: true when each byte is the code unit of the same value
    // (the "C" locale); otherwise the multibyte functions of the C library
    // convert it.
    bool (*pfnBytesAreUnits)();
};

// The values behind the format, read as the Windows x64 calling convention
// lays them out: integers of 32 or 64 bits, doubles and pointers. Either a
// started va_list, or an array of 64-bit slots (one per argument, as on the
// Windows stack) for tests that replay recorded arguments.
class Arguments {
public:
    explicit Arguments(va_list *pList) : m_pList(pList), m_pSlots(nullptr), m_cSlots(0), m_iNext(0) {}
    Arguments(const uint64_t *pSlots, size_t cSlots)
        : m_pList(nullptr), m_pSlots(pSlots), m_cSlots(cSlots), m_iNext(0) {}

    uint32_t NextInt32() { return m_pList ? va_arg(*m_pList, uint32_t) : uint32_t(NextSlot()); }
    uint64_t NextInt64() { return m_pList ? va_arg(*m_pList, uint64_t) : NextSlot(); }
    double NextDouble();
    const void *NextPointer() {
        return m_pList ? va_arg(*m_pList, const void *) : reinterpret_cast<const void *>(NextSlot());
    }

private:
    // Reading past the recorded slots gives zeros, never memory beyond them.
    uint64_t NextSlot() { return m_iNext < m_cSlots ? m_pSlots[m_iNext++] : 0; }

    va_list *m_pList;
    const uint64_t *m_pSlots;
    size_t m_cSlots;
    size_t m_iNext;
};

long long Format(Unit *pBuffer, size_t cCapacity, const Unit *pFormat, Arguments &args,
                 const Locale &locale) noexcept;
// The same over a started va_list, which it advances.
long long Format(Unit *pBuffer, size_t cCapacity, const Unit *pFormat, va_list *pList,
                 const Locale &locale) noexcept;

// Format without the shortcuts that write plain directives (a type right
// behind the '%') in place: the reference that they must match unit for
// unit, in the buffer and in the measure.
long long FormatGeneral(Unit *pBuffer, size_t cCapacity, const Unit *pFormat, Arguments &args,
                        const Locale &locale) noexcept;

// Whether formatting would read memory in [pBegin, pBegin + cbSize): the
// format itself, or a text or counted string that a directive reads (not
// the value that %p prints). Reads the arguments as Format() does; true
// also for a format that Format() rejects, which is read no further.
bool ReadsWithin(const Unit *pFormat, Arguments &args, const void *pBegin, size_t cbSize) noexcept;

}  // namespace MuFormat

#endif  // MU_FORMAT_ENGINE_H
