#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ui {

enum class FileDialogKind { Open, OpenPicture, Save };

// Options of the file dialogs; combine with |.
enum FileDialogOption : unsigned {
    kOptHideReadOnly = 1u << 0,
    kOptPathMustExist = 1u << 1,
    kOptFileMustExist = 1u << 2,
    kOptOverwritePrompt = 1u << 3,
    kOptEnableSizing = 1u << 4,
    kOptNoChangeDir = 1u << 5,
};

// One pattern group of a filter: "Bilder|*.bmp;*.png" gives {"Bilder", {"*.bmp", "*.png"}}.
struct FileFilter {
    std::string description;
    std::vector<std::string> patterns;
    bool operator==(const FileFilter&) const = default;
};

// How a program asked for a file dialog.
struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    std::string title;      // empty: the host's default title
    std::string filter;     // "description|pattern;pattern|description|pattern..."
    int filterIndex = 1;    // 1-based, as the programs count
    std::string defaultExt; // without dot, added to a typed name without extension
    std::string initialDir;
    std::string fileName; // proposed name
    unsigned options = 0; // FileDialogOption flags

    bool Has(FileDialogOption o) const { return (options & o) != 0; }
    bool operator==(const FileDialogRequest&) const = default;
};

struct FileDialogAnswer {
    std::string fileName; // full path
    int filterIndex = 1;  // the filter in use when the user confirmed
    bool operator==(const FileDialogAnswer&) const = default;
};

// Splits "a|*.x;*.y|b|*.z" into groups; a trailing description without
// pattern is dropped, blanks around patterns are trimmed.
std::vector<FileFilter> ParseFileFilter(const std::string& filter);

// Whether `fileName` (a name or a path) matches one of `patterns` (`*` and `?`
// wildcards, case-insensitive, matched against the name without folder).
bool MatchesFileFilter(const std::string& fileName, const std::vector<std::string>& patterns);

// The name as the dialog returns it: `defaultExt` appended (with a dot) when
// the name has no extension and `defaultExt` is not empty.
std::string ApplyDefaultExt(const std::string& fileName, const std::string& defaultExt);

} // namespace ui
