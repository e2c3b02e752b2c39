/*
 * Finds the transcript's objects by slot number and builds the line that a step prints. A step
 * draws its arguments first, then calls Begin or BeginNew, which clear the shared line, and prints
 * the arguments. Arm, the call itself and Done must follow each other directly, because the
 * thread's last-error code is live between them; the result and End come after. Skip and SkipFor
 * stand in for everything from Arm on and close the parenthesis themselves.
 */
#include "Steps.h"

CMuString &Pool::String(int iSlot) {
    if (iSlot < kFirstPath) return aStrings[iSlot];
    return Path(iSlot);
}

CMuPathString &Pool::Path(int iSlot) {
    if (iSlot < kFirstSystem) return aPaths[iSlot - kFirstPath];
    return aSystem[iSlot - kFirstSystem];
}

CTranscriptPath &Pool::Derived(int iSlot) { return aPaths[iSlot - kFirstDerived]; }

CMuSysPathString &Pool::System(int iSlot) { return aSystem[iSlot - kFirstSystem]; }

const char *Pool::Name(int iSlot) {
    static const char *const kNames[kSlots] = {"s0", "s1", "s2", "s3", "p0", "p1", "p2", "p3", "y0", "y1"};
    return kNames[iSlot];
}

Text &Context::Scratch(int i) {
    static Text s_aTexts[2];
    return s_aTexts[i];
}

// Of 240 kinds, 0 to 29 point into slot iOwn (30/240 is 1 in 8) and 232 to 239 give null (8/240 is
// 1 in 30). The offset may equal the length, which points at the terminator. An owner of -1 makes
// Put print the text itself.
TextArgument Context::Argument(Text &scratch, MakeFunction make, int iOwn, bool bMayBeNull) {
    const uint32_t uKind = rng.Below(240);
    if (iOwn >= 0 && uKind < 30) {
        const CMuString &str = pool.String(iOwn);
        const DWORD dwOffset = rng.Below(str.GetLength() + 1);
        return TextArgument{static_cast<const unsigned short *>(str) + dwOffset, iOwn, dwOffset};
    }
    if (bMayBeNull && uKind >= 232) return TextArgument{nullptr, -1, 0};
    make(rng, scratch);
    return TextArgument{scratch.Z(), -1, 0};
}

// For a length of 5, kind 2 gives 5 to 304 and kinds 3 to 19 give 0 to 6.
DWORD Context::Index(DWORD cLength) {
    const uint32_t uKind = rng.Below(20);
    if (uKind == 0) return 0xFFFFFFFFu;
    if (uKind == 1) return 0x80000000u;
    if (uKind == 2) return cLength + rng.Below(300);
    return rng.Below(cLength + 2);
}

void Context::Begin(int iSlot, const char *pszMember) {
    line.Clear();
    if (bSystem) line.Char('*');
    line.Unsigned(uStep).Char(' ').Put(Pool::Name(iSlot)).Char('.').Put(pszMember).Char('(');
}

void Context::BeginNew(int iSlot, const char *pszConstructor) {
    line.Clear();
    if (bSystem) line.Char('*');
    line.Unsigned(uStep).Char(' ').Put(Pool::Name(iSlot)).Put(" = ").Put(pszConstructor).Char('(');
}

void Context::Put(const TextArgument &arg) {
    if (arg.iOwner < 0) {
        line.Text(arg.psz);
        return;
    }
    line.Char('&').Put(Pool::Name(arg.iOwner)).Char('[').Unsigned(arg.dwOffset).Char(']');
}

void Context::Arm() {
    line.Char(')');
    SetLastError(kUntouched);
}

void Context::Done() { m_dwError = GetLastError(); }

void Context::Value(const CMuString &str) {
    line.Units(str, str.GetLength())
        .Char(' ')
        .Unsigned(str.GetLength())
        .Char('/')
        .Unsigned(CTranscriptPath::CapacityOf(str));
}

void Context::End(const CMuString &str) {
    line.Put(" e=");
    // A code with bit 31 set, the form of a failed HRESULT, prints in hex and other codes in
    // decimal.
    if (m_dwError == kUntouched)
        line.Char('-');
    else if (m_dwError & 0x80000000u)
        line.Hex(m_dwError);
    else
        line.Unsigned(m_dwError);
    line.Put(" | ")
        .Unsigned(str.GetLength())
        .Char('/')
        .Unsigned(CTranscriptPath::CapacityOf(str))
        .Char(' ')
        .Units(str, str.GetLength());
}

void Context::Skip(const char *pszRow) { line.Put(") skipped: wine-differences.tsv ").Put(pszRow); }

void Context::SkipFor(const char *pszReason) { line.Put(") skipped: ").Put(pszReason); }
