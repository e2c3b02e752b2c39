// The locale facts of one format, each asked for once and only if a
// directive needs it.
#ifndef MU_FORMAT_LAZY_LOCALE_H
#define MU_FORMAT_LAZY_LOCALE_H

#include "FormatEngine.h"

namespace MuFormat {

class LazyLocale {
public:
    explicit LazyLocale(const Locale &locale) : m_locale(locale), m_wPoint(0), m_nBytesAreUnits(-1) {}
    Unit DecimalPoint() {
        if (!m_wPoint) m_wPoint = m_locale.pfnDecimalPoint();
        return m_wPoint;
    }
    bool BytesAreUnits() {
        if (m_nBytesAreUnits < 0) m_nBytesAreUnits = m_locale.pfnBytesAreUnits() ? 1 : 0;
        return m_nBytesAreUnits != 0;
    }

private:
    const Locale &m_locale;
    Unit m_wPoint;
    int m_nBytesAreUnits;
};

}  // namespace MuFormat

#endif  // MU_FORMAT_LAZY_LOCALE_H
