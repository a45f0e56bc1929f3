#pragma once

#include "platform/base/Result.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ui {

// A settings file of [sections] with key=value lines. Read at construction
// (a missing file reads as empty); every write updates the file at once,
// atomically, with the byte order mark and the line ends the file had.
// Section and key names compare case-insensitively.
//
// A file that exists but could not be read (larger than the read limit,
// unreadable, not a regular file) is never written: replacing it would lose
// whatever the user kept in it. Writes then fail and leave it as it is.
class IniFile {
  public:
    explicit IniFile(std::string path);
    // Takes `text` as the file's content instead of reading `path`.
    IniFile(std::string path, std::string_view text);

    const std::string& FileName() const { return path_; }

    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& fallback) const;
    // "1"/"0" as written; also "true"/"false", "yes"/"no" in any case. Anything
    // else gives `fallback`.
    bool ReadBool(const std::string& section, const std::string& key, bool fallback) const;
    int ReadInteger(const std::string& section, const std::string& key, int fallback) const;

    base::Result<void> WriteString(const std::string& section, const std::string& key,
                                   const std::string& value);
    base::Result<void> WriteBool(const std::string& section, const std::string& key, bool value);
    base::Result<void> WriteInteger(const std::string& section, const std::string& key, int value);

    bool SectionExists(const std::string& section) const;
    bool ValueExists(const std::string& section, const std::string& key) const;
    base::Result<void> DeleteKey(const std::string& section, const std::string& key);
    base::Result<void> EraseSection(const std::string& section);
    std::vector<std::string> Sections() const;

    // The text as it would be written.
    std::string Text() const;

  private:
    struct Entry {
        std::string key;
        std::string value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
        std::unordered_map<std::string, std::size_t> index; // folded key -> entry
    };
    void Parse(std::string_view text);
    Section& Add(std::string_view name);
    const Section* FindSection(const std::string& section) const;
    const Entry* Find(const std::string& section, const std::string& key) const;
    void Reindex();
    base::Result<void> Save();

    std::string path_;
    std::vector<Section> sections_;
    std::unordered_map<std::string, std::size_t> index_; // folded name -> section
    std::string eol_ = "\r\n";
    bool bom_ = false;
    std::string unwritable_; // why the file must not be replaced; empty if it may
};

} // namespace ui
