/*
 * Gives the path tests zero-padded text buffers, temporary directories and environment variables.
 * TempDirectory keeps the native path as UTF-8; WindowsForm turns it into the form that the
 * library is given, and NativeOf turns a relative backslash name back into a native path for
 * creating files and folders.
 */
#include "PathTestSupport.h"

#include <stdio.h>
#include <stdlib.h>

#include <deque>
#include <filesystem>
#include <random>

namespace fs = std::filesystem;

std::string Show(const char16_t *psz) { return psz ? Escape(psz) : std::string("null"); }

std::u16string Padded(const std::u16string &text, size_t cUnits) {
    // Leaves room for at least one zero: "ab" with cUnits 2 gets 3 units.
    std::u16string buffer(cUnits > text.size() ? cUnits : text.size() + 1, u'\0');
    buffer.replace(0, text.size(), text);
    return buffer;
}

std::u16string UpToZero(const unsigned short *psz) {
    std::u16string text;
    if (!psz) return text;
    while (*psz) text += char16_t(*psz++);
    return text;
}

namespace {

std::u16string WindowsForm(const fs::path &path) {
    std::u16string text = path.u16string();
    // A leading slash marks a Unix path: /tmp/mu becomes Z:\tmp\mu, and other paths pass
    // unchanged.
    if (!text.empty() && text[0] == u'/') {
        // The Unix root is drive Z:.
        for (char16_t &c : text)
            if (c == u'/') c = u'\\';
        text = u"Z:" + text;
    }
    return text;
}

fs::path NativeOf(const std::string &base, const std::u16string &relative) {
    fs::path path = fs::u8path(base);
    std::u16string part;
    // The added backslash flushes the last part; empty parts, as from a doubled backslash, are
    // skipped.
    for (char16_t c : relative + u"\\") {
        if (c == u'\\') {
            if (!part.empty()) path /= fs::path(part);
            part.clear();
        } else {
            part += c;
        }
    }
    return path;
}

}  // namespace

TempDirectory::TempDirectory() {
    std::random_device random;
    const fs::path base = fs::temp_directory_path();
    for (;;) {
        // An 8.3 name (mu + 6 hex digits), so that no short alias exists.
        char szName[16];
        std::snprintf(szName, sizeof szName, "mu%06x", unsigned(random() & 0xFFFFFF));
        const fs::path candidate = base / szName;
        std::error_code error;
        // Returns false for a directory that already exists, so a name in use leads to another
        // draw and not to a shared directory.
        if (fs::create_directory(candidate, error)) {
            m_native = candidate.u8string();
            return;
        }
    }
}

TempDirectory::~TempDirectory() {
    // File system errors land here instead of being thrown from the destructor. The loop changes a
    // directory's permissions before increment enters it.
    std::error_code error;
    // Give write permission back so that everything can go.
    for (auto it = fs::recursive_directory_iterator(fs::u8path(m_native), error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove_all(fs::u8path(m_native), error);
}

std::u16string TempDirectory::Path(const std::u16string &relative) const {
    std::u16string path = WindowsForm(fs::u8path(m_native));
    if (!relative.empty()) path += u"\\" + relative;
    return path;
}

std::string TempDirectory::NativePath() const { return m_native; }

char TempDirectory::PathListSeparator() {
    return fs::temp_directory_path().u16string().compare(0, 1, u"/") == 0 ? ':' : ';';
}

void TempDirectory::MakeDirectory(const std::u16string &relative) const {
    fs::create_directories(NativeOf(m_native, relative));
}

void TempDirectory::MakeFile(const std::u16string &relative) const {
    const fs::path path = NativeOf(m_native, relative);
    fs::create_directories(path.parent_path());
    std::FILE *pFile = std::fopen(path.string().c_str(), "wb");
    if (pFile) std::fclose(pFile);
}

void TempDirectory::MakeSystemFolder(const std::u16string &relative) const {
    // The folder itself is not created here, so call MakeDirectory first.
    MarkSystemFolderOnDisk(NativeOf(m_native, relative).u16string());
}

void SetEnvironment(const std::string &name, const std::string &value) {
    // putenv keeps the string itself: it must live as long as the process.
    static std::deque<std::string> s_entries;
    // A deque does not move its elements on push_back, so the pointers given to putenv earlier
    // stay valid.
    s_entries.push_back(name + "=" + value);
    putenv(&s_entries.back()[0]);
}
