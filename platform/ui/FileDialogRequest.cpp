/*
 * Turns a filter string into pattern groups, tests names against patterns and completes a name
 * with an extension. The functions work on strings alone and keep no state. Matching and
 * completing both look only at the part behind the last slash, so a dot in a folder name has no
 * influence.
 */
#include "platform/ui/FileDialogRequest.h"

#include <cctype>

namespace ui {

namespace {

std::string Trim(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])))
        --e;
    return s.substr(b, e - b);
}

// Keeps empty pieces, so "a||b" gives three parts and descriptions and patterns stay in step.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = s.find(sep, start);
        out.push_back(s.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Iterative wildcard match with one backtrack point: linear in practice and
// never recursive, whatever the pattern.
bool Wildcard(const std::string& name, const std::string& pattern) {
    std::size_t n = 0, p = 0, star = std::string::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // The star matches nothing at first; each later mismatch lets it take one more
            // character and restarts behind it. With "a*bc" and "abbc", c fails on the second b,
            // the star takes the first b, and the rest matches.
            star = p++;
            mark = n;
        } else if (star != std::string::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    // The name is used up, so only stars, which accept nothing, may remain.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::string BaseName(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

std::vector<FileFilter> ParseFileFilter(const std::string& filter) {
    std::vector<FileFilter> out;
    if (filter.empty()) return out;
    const std::vector<std::string> parts = Split(filter, '|');
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        FileFilter f;
        f.description = parts[i];
        for (const std::string& pattern : Split(parts[i + 1], ';')) {
            std::string t = Trim(pattern);
            if (!t.empty()) f.patterns.push_back(std::move(t));
        }
        // Kept even without patterns, so the positions of later groups do not shift.
        out.push_back(std::move(f));
    }
    return out;
}

bool MatchesFileFilter(const std::string& fileName, const std::vector<std::string>& patterns) {
    const std::string name = BaseName(fileName);
    for (const std::string& p : patterns) {
        // "*.*" means every file, also one without a dot.
        if (p == "*.*" || Wildcard(name, p)) return true;
    }
    return false;
}

std::string ApplyDefaultExt(const std::string& fileName, const std::string& defaultExt) {
    if (fileName.empty() || defaultExt.empty()) return fileName;
    const std::string name = BaseName(fileName);
    // Any dot counts as an extension, also a leading one: ".profile" stays as it is, while "scan"
    // with "png" becomes "scan.png".
    if (name.find('.') != std::string::npos) return fileName;
    std::string ext = defaultExt;
    if (ext.front() == '.') ext.erase(0, 1);
    return fileName + "." + ext;
}

} // namespace ui
