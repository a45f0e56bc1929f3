/*
 * Takes a dialog's filter string apart and tests file names against its wildcards. ParseFilter
 * cuts at '|' and then cuts each pattern part at ';', copying the pieces into entries that own
 * their text. MatchesFilter tries an entry's patterns in turn, and Glob compares each with the
 * bare file name.
 */
#include "platform/codecs/OpenPictureFilter.h"

#include <cctype>

namespace codecs {
namespace {

// The parts are views into `s`, which must outlive them; empty parts are kept.
std::vector<std::string_view> Split(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = s.find(sep, start);
        parts.push_back(s.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

char Lower(char c) {
    // tolower is undefined for negative values, which a plain char may hold.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool Glob(std::string_view p, std::string_view s) {
    // Iterative match with one backtrack point for the last '*'.
    std::size_t pi = 0, si = 0, star = std::string_view::npos, mark = 0;
    while (si < s.size()) {
        if (pi < p.size() && (p[pi] == '?' || Lower(p[pi]) == Lower(s[si]))) {
            ++pi;
            ++si;
        } else if (pi < p.size() && p[pi] == '*') {
            star = pi++;
            mark = si;
        } else if (star != std::string_view::npos) {
            // Lets the last '*' take one character more. With "*.gif" on "a.b.gif" the first dot
            // fits but 'b' is not 'g', so matching resumes at 'b' and succeeds from the second
            // dot.
            pi = star + 1;
            si = ++mark;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == '*')
        ++pi;
    return pi == p.size();
}

} // namespace

std::vector<FilterEntry> ParseFilter(std::string_view filter) {
    const auto parts = Split(filter, '|');
    std::vector<FilterEntry> entries;
    // A last description without patterns is dropped: "A|*.a|B" gives one entry.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        FilterEntry e{std::string(parts[i]), {}};
        for (std::string_view p : Split(parts[i + 1], ';'))
            if (!p.empty()) e.patterns.emplace_back(p);
        entries.push_back(std::move(e));
    }
    return entries;
}

bool MatchesPattern(std::string_view pattern, std::string_view fileName) {
    const std::size_t slash = fileName.find_last_of('/');
    if (slash != std::string_view::npos) fileName.remove_prefix(slash + 1);
    return Glob(pattern, fileName);
}

bool MatchesFilter(const FilterEntry& entry, std::string_view fileName) {
    for (const std::string& p : entry.patterns)
        if (MatchesPattern(p, fileName)) return true;
    return false;
}

} // namespace codecs
