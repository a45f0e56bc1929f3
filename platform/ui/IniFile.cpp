#include "platform/ui/IniFile.h"

#include "platform/base/FileIo.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace ui {

namespace {

// Settings files are small; a bigger one is not ours and reads as empty.
constexpr std::uint64_t kMaxIniBytes = 1 << 20;

std::string Trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])))
        --e;
    return std::string(s.substr(b, e - b));
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

IniFile::IniFile(std::string path) : path_(std::move(path)) {
    auto bytes = base::ReadFile(path_, kMaxIniBytes);
    if (bytes.ok()) Parse(std::string(bytes->begin(), bytes->end()));
}

void IniFile::Parse(const std::string& text) {
    Section* current = nullptr;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        const std::string line = Trim(std::string_view(text).substr(pos, end - pos));
        pos = end + 1;
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            const std::string name =
                Trim(line.substr(1, close == std::string::npos ? std::string::npos : close - 1));
            auto it = std::find_if(sections_.begin(), sections_.end(),
                                   [&](const Section& s) { return SameName(s.name, name); });
            if (it == sections_.end()) {
                sections_.push_back({name, {}});
                current = &sections_.back();
            } else {
                current = &*it;
            }
            continue;
        }
        const std::size_t eq = line.find('=');
        if (!current || eq == std::string::npos) continue;
        const std::string key = Trim(line.substr(0, eq));
        const std::string value = Trim(line.substr(eq + 1));
        if (key.empty()) continue;
        auto it = std::find_if(current->entries.begin(), current->entries.end(),
                               [&](const Entry& e) { return SameName(e.key, key); });
        if (it == current->entries.end())
            current->entries.push_back({key, value});
        else
            it->value = value; // the first line wins as the position, the last as the value
    }
}

const IniFile::Entry* IniFile::Find(const std::string& section, const std::string& key) const {
    for (const Section& s : sections_) {
        if (!SameName(s.name, section)) continue;
        for (const Entry& e : s.entries)
            if (SameName(e.key, key)) return &e;
    }
    return nullptr;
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
    if (ec == std::errc() && ptr == v.data() + v.size()) return n != 0;
    return fallback;
}

int IniFile::ReadInteger(const std::string& section, const std::string& key, int fallback) const {
    const Entry* e = Find(section, key);
    if (!e) return fallback;
    const std::string& v = e->value;
    int n = 0;
    auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (ec != std::errc() || ptr != v.data() + v.size()) return fallback;
    return n;
}

base::Result<void> IniFile::WriteString(const std::string& section, const std::string& key,
                                        const std::string& value) {
    // Line breaks would split the entry: the file could not be read back.
    std::string clean = value;
    std::replace(clean.begin(), clean.end(), '\n', ' ');
    std::replace(clean.begin(), clean.end(), '\r', ' ');
    auto sit = std::find_if(sections_.begin(), sections_.end(),
                            [&](const Section& s) { return SameName(s.name, section); });
    if (sit == sections_.end()) {
        sections_.push_back({section, {}});
        sit = sections_.end() - 1;
    }
    auto eit = std::find_if(sit->entries.begin(), sit->entries.end(),
                            [&](const Entry& e) { return SameName(e.key, key); });
    if (eit == sit->entries.end())
        sit->entries.push_back({key, clean});
    else
        eit->value = clean;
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
    return std::any_of(sections_.begin(), sections_.end(),
                       [&](const Section& s) { return SameName(s.name, section); });
}

bool IniFile::ValueExists(const std::string& section, const std::string& key) const {
    return Find(section, key) != nullptr;
}

base::Result<void> IniFile::DeleteKey(const std::string& section, const std::string& key) {
    for (Section& s : sections_) {
        if (!SameName(s.name, section)) continue;
        auto& list = s.entries;
        const auto before = list.size();
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const Entry& e) { return SameName(e.key, key); }),
                   list.end());
        if (list.size() != before) return Save();
    }
    return {};
}

base::Result<void> IniFile::EraseSection(const std::string& section) {
    const auto before = sections_.size();
    sections_.erase(std::remove_if(sections_.begin(), sections_.end(),
                                   [&](const Section& s) { return SameName(s.name, section); }),
                    sections_.end());
    if (sections_.size() == before) return {};
    return Save();
}

std::vector<std::string> IniFile::Sections() const {
    std::vector<std::string> out;
    for (const Section& s : sections_)
        out.push_back(s.name);
    return out;
}

std::string IniFile::Text() const {
    std::string out;
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        if (i) out += "\r\n";
        out += "[" + sections_[i].name + "]\r\n";
        for (const Entry& e : sections_[i].entries)
            out += e.key + "=" + e.value + "\r\n";
    }
    return out;
}

base::Result<void> IniFile::Save() {
    const std::string text = Text();
    return base::WriteFileAtomically(
        path_, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

} // namespace ui
