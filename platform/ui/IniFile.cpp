/*
 * Holds an INI file in memory as sections in file order, each with its entries in order, and finds
 * them through indexes from lower-cased name to position. The constructors fill this through
 * Parse, and the Read methods only look things up. Each change goes to memory first and then Save
 * writes the whole file anew from Text. Comments and lines outside a section are not stored, so a
 * saved file no longer has them.
 */
#include "platform/ui/IniFile.h"

#include "platform/base/FileIo.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <system_error>

namespace ui {

namespace {

// Settings files are small; a bigger one is not ours: it is neither read nor
// replaced.
constexpr std::uint64_t kMaxIniBytes = 1 << 20;
constexpr std::string_view kBom = "\xEF\xBB\xBF";

// The casts matter: isspace is undefined for negative values, which bytes above 127 give where
// char is signed.
std::string_view Trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])))
        --e;
    return s.substr(b, e - b);
}

// Makes the key for both kinds of index. Lookups and insertions must all go through it, or names
// differing only in case would become separate entries.
std::string Folded(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The line end the file uses, from its first line: CR LF, LF or CR alone.
std::string LineEnd(std::string_view text, std::string fallback) {
    const std::size_t at = text.find_first_of("\r\n");
    if (at == std::string_view::npos) return fallback;
    if (text[at] == '\n') return "\n";
    return at + 1 < text.size() && text[at + 1] == '\n' ? "\r\n" : "\r";
}

} // namespace

IniFile::IniFile(std::string path) : path_(std::move(path)) {
    auto bytes = base::ReadFile(path_, kMaxIniBytes);
    if (bytes.ok()) {
        Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
        return;
    }
    // A missing file is simply an empty one that may be created later. If something exists at the
    // path but could not be read, the reason is kept and Save refuses to overwrite it.
    // symlink_status does not follow links, so a dangling link counts as existing.
    std::error_code ec;
    if (std::filesystem::symlink_status(path_, ec).type() != std::filesystem::file_type::not_found)
        unwritable_ = bytes.error().message;
}

// Takes the contents from the text without reading the path, which is used only when a change is
// saved.
IniFile::IniFile(std::string path, std::string_view text) : path_(std::move(path)) {
    Parse(text);
}

// Finds the section or appends it; the spelling seen first is the one written back. The reference
// points into the vector, so another Add may invalidate it.
IniFile::Section& IniFile::Add(std::string_view name) {
    auto [it, added] = index_.try_emplace(Folded(name), sections_.size());
    if (added) sections_.push_back({std::string(name), {}, {}});
    return sections_[it->second];
}

void IniFile::Parse(std::string_view text) {
    // Removed before parsing, as it would otherwise hide the '[' of a first line; the flag lets
    // Text put it back.
    if (text.starts_with(kBom)) {
        bom_ = true;
        text.remove_prefix(kBom.size());
    }
    eol_ = LineEnd(text, eol_);
    Section* current = nullptr;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = Trim(text.substr(pos, end - pos));
        // Steps over one character only. With CR LF the LF then yields an empty line, which is
        // skipped below, so the three line ends need no separate cases.
        pos = end + 1;
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            // Without a closing bracket the rest of the line is the name. A repeated section
            // continues the earlier one. The pointer is replaced by this same Add, so growth of
            // the vector cannot leave it stale.
            current = &Add(Trim(line.substr(1, close == std::string_view::npos ? close : close - 1)));
            continue;
        }
        // Splits at the first '=', so "a=b=c" gives the key "a" and the value "b=c".
        const std::size_t eq = line.find('=');
        if (!current || eq == std::string_view::npos) continue;
        const std::string_view key = Trim(line.substr(0, eq));
        const std::string_view value = Trim(line.substr(eq + 1));
        if (key.empty()) continue;
        auto [it, added] = current->index.try_emplace(Folded(key), current->entries.size());
        if (added)
            current->entries.push_back({std::string(key), std::string(value)});
        else // the first line wins as the position, the last as the value
            current->entries[it->second].value = value;
    }
}

// Rebuilds the indexes from the vectors. Needed after an erase, because the positions behind the
// removed element move down by one.
void IniFile::Reindex() {
    index_.clear();
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        index_.emplace(Folded(sections_[i].name), i);
        Section& s = sections_[i];
        s.index.clear();
        for (std::size_t j = 0; j < s.entries.size(); ++j)
            s.index.emplace(Folded(s.entries[j].key), j);
    }
}

const IniFile::Section* IniFile::FindSection(const std::string& section) const {
    const auto it = index_.find(Folded(section));
    return it == index_.end() ? nullptr : &sections_[it->second];
}

const IniFile::Entry* IniFile::Find(const std::string& section, const std::string& key) const {
    const Section* s = FindSection(section);
    if (!s) return nullptr;
    const auto it = s->index.find(Folded(key));
    return it == s->index.end() ? nullptr : &s->entries[it->second];
}

std::string IniFile::ReadString(const std::string& section, const std::string& key,
                                const std::string& fallback) const {
    const Entry* e = Find(section, key);
    return e ? e->value : fallback;
}

bool IniFile::ReadBool(const std::string& section, const std::string& key, bool fallback) const {
    const Entry* e = Find(section, key);
    if (!e) return fallback;
    const std::string& v = e->value;
    if (v == "1" || SameName(v, "true") || SameName(v, "yes")) return true;
    if (v == "0" || SameName(v, "false") || SameName(v, "no")) return false;
    int n = 0;
    auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // Any other whole number counts as true unless it is zero, so "2" and "-1" are true and "00"
    // is false; "2x" gives the fallback.
    if (ec == std::errc() && ptr == v.data() + v.size()) return n != 0;
    return fallback;
}

int IniFile::ReadInteger(const std::string& section, const std::string& key, int fallback) const {
    const Entry* e = Find(section, key);
    if (!e) return fallback;
    const std::string& v = e->value;
    int n = 0;
    auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // The whole value must be a number that fits an int: "12px", an empty value and "99999999999"
    // all give the fallback.
    if (ec != std::errc() || ptr != v.data() + v.size()) return fallback;
    return n;
}

base::Result<void> IniFile::WriteString(const std::string& section, const std::string& key,
                                        const std::string& value) {
    // Line breaks would split the entry: the file could not be read back.
    std::string clean = value;
    // Each character is replaced by itself, so a CR LF pair becomes two spaces.
    std::replace(clean.begin(), clean.end(), '\n', ' ');
    std::replace(clean.begin(), clean.end(), '\r', ' ');
    Section& s = Add(section);
    auto [it, added] = s.index.try_emplace(Folded(key), s.entries.size());
    if (added)
        s.entries.push_back({key, clean});
    else
        s.entries[it->second].value = clean;
    // Memory already holds the new value here; if saving fails, later reads still return it.
    return Save();
}

base::Result<void> IniFile::WriteBool(const std::string& section, const std::string& key,
                                      bool value) {
    return WriteString(section, key, value ? "1" : "0");
}

base::Result<void> IniFile::WriteInteger(const std::string& section, const std::string& key,
                                         int value) {
    return WriteString(section, key, std::to_string(value));
}

bool IniFile::SectionExists(const std::string& section) const {
    return FindSection(section) != nullptr;
}

bool IniFile::ValueExists(const std::string& section, const std::string& key) const {
    return Find(section, key) != nullptr;
}

// A section or key that is not there counts as success and the file is not written. A section
// losing its last key stays as an empty one.
base::Result<void> IniFile::DeleteKey(const std::string& section, const std::string& key) {
    const Section* found = FindSection(section);
    if (!found) return {};
    // Turns the const pointer from the lookup into a position, to reach the same section for
    // changing.
    Section& s = sections_[static_cast<std::size_t>(found - sections_.data())];
    const auto it = s.index.find(Folded(key));
    if (it == s.index.end()) return {};
    s.entries.erase(s.entries.begin() + static_cast<std::ptrdiff_t>(it->second));
    Reindex();
    return Save();
}

base::Result<void> IniFile::EraseSection(const std::string& section) {
    const Section* found = FindSection(section);
    if (!found) return {};
    sections_.erase(sections_.begin() + (found - sections_.data()));
    Reindex();
    return Save();
}

std::vector<std::string> IniFile::Sections() const {
    std::vector<std::string> out;
    for (const Section& s : sections_)
        out.push_back(s.name);
    return out;
}

// Puts an empty line between sections, not before the first: two sections with one key each give
// "[a]", "x=1", an empty line, "[b]", "y=2".
std::string IniFile::Text() const {
    std::string out;
    if (bom_) out += kBom;
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        if (i) out += eol_;
        out += "[" + sections_[i].name + "]" + eol_;
        for (const Entry& e : sections_[i].entries) {
            out += e.key;
            out += '=';
            out += e.value;
            out += eol_;
        }
    }
    return out;
}

base::Result<void> IniFile::Save() {
    // Memory holds none of the unread file's contents, so writing it out would lose them.
    if (!unwritable_.empty()) return base::Fail("not replaced, it could not be read: " + unwritable_);
    const std::string text = Text();
    return base::WriteFileAtomically(
        path_, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

} // namespace ui
