// Parsing a directive, in the order the runtime accepts its parts: flags,
// width, precision, size prefixes, type. Anything out of that order, an
// unknown prefix or type, or a number above 2^31 - 1 rejects the format.
#include "Directive.h"

namespace MuFormat {

namespace {

bool IsDigit(Unit wUnit) { return wUnit >= u'0' && wUnit <= u'9'; }

bool IsType(Unit wUnit) {
    switch (wUnit) {
        case u'c':
        case u'C':
        case u's':
        case u'S':
        case u'Z':
        case u'p':
            return true;
        default:
            // %n among them: writing a count through a pointer is disabled in
            // the current runtime, which rejects the format.
            return IsIntegerType(wUnit) || IsFloatingType(wUnit);
    }
}

// Decimal digits into nValue; false when the number does not fit an int.
bool ParseNumber(const Unit *&pText, int &nValue) {
    long long llValue = 0;
    while (IsDigit(*pText)) {
        llValue = llValue * 10 + (*pText++ - u'0');
        if (llValue > 0x7FFFFFFF) return false;
    }
    nValue = static_cast<int>(llValue);
    return true;
}

// Size prefixes, in any number and order. h and l decide the integer size
// and the width of text by which comes last; w and T make text wide for
// good; ll, j and I64 make integers 64-bit for good; z, t and I do too but
// must stand right before an integer type; L and I32 change nothing.
bool ParseSizes(const Unit *&pText, Directive &directive) {
    bool b64 = false;
    bool bWideForGood = false;
    for (;;) {
        switch (*pText) {
            case u'h':
                if (pText[1] == u'h') {
                    ++pText;
                    directive.nIntegerBits = 8;
                } else {
                    directive.nIntegerBits = 16;
                }
                directive.textWidth = TextWidth::Narrow;
                break;
            case u'l':
                if (pText[1] == u'l') {
                    ++pText;
                    b64 = true;
                } else {
                    directive.nIntegerBits = 32;
                    directive.textWidth = TextWidth::Wide;
                }
                break;
            case u'w':
            case u'T':
                bWideForGood = true;
                break;
            case u'L':
                break;
            case u'j':
                b64 = true;
                break;
            case u'z':
            case u't':
                if (!IsIntegerType(pText[1])) return false;
                b64 = true;
                break;
            case u'I':
                if (pText[1] == u'3' && pText[2] == u'2') {
                    pText += 2;
                } else if (pText[1] == u'6' && pText[2] == u'4') {
                    pText += 2;
                    b64 = true;
                } else if (IsIntegerType(pText[1])) {
                    b64 = true;
                } else {
                    return false;
                }
                break;
            default:
                if (b64) directive.nIntegerBits = 64;
                if (bWideForGood) directive.textWidth = TextWidth::Wide;
                return true;
        }
        ++pText;
    }
}

}  // namespace

bool IsIntegerType(Unit wUnit) noexcept {
    switch (wUnit) {
        case u'd':
        case u'i':
        case u'o':
        case u'u':
        case u'x':
        case u'X':
            return true;
        default:
            return false;
    }
}

bool IsFloatingType(Unit wUnit) noexcept {
    switch (wUnit) {
        case u'e':
        case u'E':
        case u'f':
        case u'F':
        case u'g':
        case u'G':
        case u'a':
        case u'A':
            return true;
        default:
            return false;
    }
}

const Unit *ParseDirective(const Unit *pText, Directive &directive) noexcept {
    for (;; ++pText) {
        if (*pText == u'-')
            directive.uFlags |= kLeft;
        else if (*pText == u'+')
            directive.uFlags |= kPlus;
        else if (*pText == u' ')
            directive.uFlags |= kSpace;
        else if (*pText == u'#')
            directive.uFlags |= kAlternate;
        else if (*pText == u'0')
            directive.uFlags |= kZeroPad;
        else
            break;
    }

    if (*pText == u'*') {
        directive.bWidthArgument = true;
        ++pText;
    }
    if (IsDigit(*pText)) {
        directive.bWidthDigits = true;
        if (!ParseNumber(pText, directive.nWidth)) return nullptr;
    }

    if (*pText == u'.') {
        ++pText;
        directive.bPrecision = true;
        if (*pText == u'*') {
            directive.bPrecisionArgument = true;
            ++pText;
        } else if (!ParseNumber(pText, directive.nPrecision)) {
            return nullptr;
        }
    }

    if (!ParseSizes(pText, directive)) return nullptr;
    if (!IsType(*pText)) return nullptr;
    directive.wType = *pText;
    return pText + 1;
}

bool IsWideText(const Directive &directive) noexcept {
    if (directive.textWidth != TextWidth::Default) return directive.textWidth == TextWidth::Wide;
    return directive.wType == u'c' || directive.wType == u's';
}

}  // namespace MuFormat
