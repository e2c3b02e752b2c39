/*
 * Builds the text under which a format and its arguments are looked up in the list of known
 * differences. It walks the format directive by directive with the engine's own parser, taking
 * slots in step, and copies the format with braces added only behind a '*' and a NaN. Other
 * argument values stay out, so inputs that differ only in those share a key.
 */
#include "FormatKey.h"

#include <stdio.h>

#include "KnownDifferences.h"
#include "format/Directive.h"

namespace MuDifferential {

namespace {

bool IsNan(uint64_t ullBits) {
    return (ullBits & 0x7FF0000000000000ull) == 0x7FF0000000000000ull && (ullBits & 0x000FFFFFFFFFFFFFull);
}

std::u16string Braced(const std::string &text) {
    return u"{" + std::u16string(text.begin(), text.end()) + u"}";
}

}  // namespace

std::string FormatKey(const std::u16string &format, const uint64_t *pSlots, size_t cSlots) {
    const std::u16string text = format.substr(0, format.find(u'\0'));
    const MuFormat::Unit *pText = reinterpret_cast<const MuFormat::Unit *>(text.c_str());
    size_t iSlot = 0;
    // Past the last slot this gives 0, so a format with too few arguments still gets a key.
    const auto nextSlot = [&] { return iSlot < cSlots ? pSlots[iSlot++] : 0; };
    std::u16string key;
    size_t i = 0;
    size_t iKeyed = 0;  // the key holds the format up to here
    while (i < text.size()) {
        if (text[i] != u'%') {
            ++i;
            continue;
        }
        if (text[i + 1] == u'%') {
            i += 2;
            continue;
        }
        MuFormat::Directive directive;
        const MuFormat::Unit *pNext = MuFormat::ParseDirective(pText + i + 1, directive);
        // The rejected directive and what follows are copied unbraced by the append after the
        // loop.
        if (!pNext) break;  // rejected here: nothing after it is read
        const size_t iNext = static_cast<size_t>(pNext - pText);
        key.append(text, iKeyed, i - iKeyed);
        // Width and precision values come first, in the order of their '*'.
        for (size_t k = i; k < iNext; ++k) {
            key += text[k];
            if (text[k] == u'*') key += Braced(std::to_string(static_cast<int32_t>(nextSlot())));
        }
        // Taken even when it is not shown, to keep later directives in step: "%*d" with -5 and 7
        // becomes "%*{-5}d".
        const uint64_t ullValue = nextSlot();
        if (MuFormat::IsFloatingType(directive.wType) && IsNan(ullValue)) {
            char sz[20];
            snprintf(sz, sizeof sz, "%016llX", static_cast<unsigned long long>(ullValue));
            key += Braced(sz);
        }
        iKeyed = i = iNext;
    }
    key.append(text, iKeyed, std::u16string::npos);
    return Escape(&key);
}

}  // namespace MuDifferential
