// Which memory a format reads, for a caller that is about to write where
// the format's texts may lie: it reads each directive's arguments in the
// order, and at the sizes, that the engine does.
#include <stdint.h>

#include "Directive.h"
#include "FormatEngine.h"

namespace MuFormat {

namespace {

class Block {
public:
    Block(const void *pBegin, size_t cbSize)
        : m_uBegin(reinterpret_cast<uintptr_t>(pBegin)), m_cbSize(cbSize) {}
    bool Holds(const void *p) const { return reinterpret_cast<uintptr_t>(p) - m_uBegin < m_cbSize; }

private:
    uintptr_t m_uBegin;
    size_t m_cbSize;
};

// Whether the directive's value is a text in the block. The value is read
// whatever its type, so that the next directive reads the next one.
bool ValueInBlock(const Directive &directive, Arguments &args, const Block &block) {
    if (directive.bWidthArgument) args.NextInt32();
    if (directive.bPrecisionArgument) args.NextInt32();
    const Unit wType = directive.wType;
    if (IsIntegerType(wType)) {
        if (directive.nIntegerBits == 64)
            args.NextInt64();
        else
            args.NextInt32();
        return false;
    }
    if (IsFloatingType(wType)) {
        args.NextDouble();
        return false;
    }
    switch (wType) {
        case u'p':
            args.NextPointer();
            return false;
        case u'c':
        case u'C':
            args.NextInt32();
            return false;
        case u's':
        case u'S':
            return block.Holds(args.NextPointer());
        case u'Z': {
            const CountedString *pCounted = static_cast<const CountedString *>(args.NextPointer());
            return pCounted && (block.Holds(pCounted) || block.Holds(pCounted->pBuffer));
        }
        default:
            // Not a type the engine knows: it rejects the format.
            return true;
    }
}

// The types whose plain directive reads one value of the default size.
bool IsPlainType(Unit wUnit) {
    if (IsIntegerType(wUnit) || IsFloatingType(wUnit)) return true;
    switch (wUnit) {
        case u'c':
        case u'C':
        case u'p':
        case u's':
        case u'S':
            return true;
        default:
            return false;
    }
}

}  // namespace

bool ReadsWithin(const Unit *pFormat, Arguments &args, const void *pBegin, size_t cbSize) noexcept {
    const Block block(pBegin, cbSize);
    if (!pFormat) return true;
    if (block.Holds(pFormat)) return true;
    const Unit *p = pFormat;
    for (;;) {
        while (*p && *p != u'%') ++p;
        if (!*p) return false;
        ++p;
        if (*p == u'%') {
            ++p;
            continue;
        }
        // A type right behind the '%', the common case, without the parse.
        Directive directive;
        if (IsPlainType(*p)) {
            directive.wType = *p;
            if (ValueInBlock(directive, args, block)) return true;
            ++p;
            continue;
        }
        const Unit *pNext = ParseDirective(p, directive);
        if (!pNext || ValueInBlock(directive, args, block)) return true;
        p = pNext;
    }
}

}  // namespace MuFormat
