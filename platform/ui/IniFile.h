#pragma once

#include "platform/base/Result.h"

#include <string>
#include <vector>

namespace ui {

// A settings file of [sections] with key=value lines. Read at construction
// (a missing or unreadable file reads as empty); every write updates the file
// at once, atomically. Section and key names compare case-insensitively.
class IniFile {
  public:
    explicit IniFile(std::string path);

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
    };
    void Parse(const std::string& text);
    const Entry* Find(const std::string& section, const std::string& key) const;
    base::Result<void> Save();

    std::string path_;
    std::vector<Section> sections_;
};

} // namespace ui
