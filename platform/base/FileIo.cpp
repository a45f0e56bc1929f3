#include "platform/base/FileIo.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace base {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kZufallszeichen =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kZufall = 6;

// Opens a regular file for reading without blocking on a named pipe or a
// device picked by the user.
Result<int> OpenRegular(const std::string& path, struct stat& st) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return Fail("cannot open " + path + ": " + std::strerror(errno));
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Fail("not a regular file: " + path);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

std::size_t ReadUpTo(int fd, std::uint8_t* out, std::size_t n) {
    std::size_t got = 0;
    while (got < n) {
        ssize_t r = ::read(fd, out + got, n - got);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        got += static_cast<std::size_t>(r);
    }
    return got;
}

Result<void> WriteAll(int fd, std::span<const std::uint8_t> bytes, const std::string& what) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return Fail("write failed: " + what + ": " + std::strerror(errno));
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) return Fail("fsync failed: " + what);
    return {};
}

std::string RandomName(const std::string& pattern, std::mt19937_64& gen) {
    std::string name = pattern;
    std::uniform_int_distribution<std::size_t> pick(0, kZufallszeichen.size() - 1);
    for (std::size_t i = name.size() - kZufall; i < name.size(); ++i)
        name[i] = kZufallszeichen[pick(gen)];
    return name;
}

bool MatchesPattern(const std::string& name, const std::string& pattern) {
    if (name.size() != pattern.size()) return false;
    const std::size_t fixed = pattern.size() - kZufall;
    if (name.compare(0, fixed, pattern, 0, fixed) != 0) return false;
    for (std::size_t i = fixed; i < name.size(); ++i)
        if (kZufallszeichen.find(name[i]) == std::string_view::npos) return false;
    return true;
}

// Removes the named temporary files an earlier, killed save of this target
// left: regular files of ours that match the target's pattern.
void RemoveLeftovers(const fs::path& dir, const std::string& pattern) {
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (!MatchesPattern(name, pattern)) continue;
        struct stat st {};
        const std::string full = (dir / name).string();
        if (::lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
            ::unlink(full.c_str());
    }
    ::closedir(d);
}

// Gives the unnamed file `fd` the name `to`. The /proc form needs no
// privilege; the empty-path form is the one left where /proc is missing.
bool LinkUnnamed(int fd, const std::string& to) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, to.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno == EEXIST) return false;
    return ::linkat(fd, "", AT_FDCWD, to.c_str(), AT_EMPTY_PATH) == 0;
}

// The file a save of `path` replaces: `path` itself, or what its symbolic
// links lead to.
Result<fs::path> SaveTarget(const std::string& path) {
    std::error_code ec;
    const fs::file_status link = fs::symlink_status(path, ec);
    if (!fs::is_symlink(link)) return fs::path(path);
    const fs::path real = fs::canonical(path, ec);
    if (ec) return Fail("the link points nowhere: " + path);
    if (fs::is_directory(real, ec)) return Fail("the link points to a folder: " + path);
    return real;
}

} // namespace

Result<std::vector<std::uint8_t>> ReadFile(const std::string& path, std::uint64_t maxBytes) {
    struct stat st {};
    auto fd = OpenRegular(path, st);
    if (!fd) return Fail(fd.error().message);
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        ::close(*fd);
        return Fail("file too large: " + path);
    }
    std::vector<std::uint8_t> data(static_cast<std::size_t>(st.st_size));
    data.resize(ReadUpTo(*fd, data.data(), data.size())); // a file that shrank is read as it is now
    ::close(*fd);
    return data;
}

Result<FileStart> ReadFileStart(const std::string& path, std::size_t n) {
    struct stat st {};
    auto fd = OpenRegular(path, st);
    if (!fd) return Fail(fd.error().message);
    FileStart start;
    start.fileSize = static_cast<std::uint64_t>(st.st_size);
    start.bytes.resize(n);
    start.bytes.resize(ReadUpTo(*fd, start.bytes.data(), n));
    ::close(*fd);
    return start;
}

std::string TemporaryNamePattern(const std::string& name, std::size_t nameMax) {
    const std::string suffix = "." + std::string(kZufall, 'X');
    const std::size_t extra = 1 + suffix.size();
    if (name.size() + extra <= nameMax) return "." + name + suffix;
    // At the limit: as long as the target, its end given up for the suffix.
    const std::size_t keep = name.size() > extra ? name.size() - extra : 0;
    return "." + name.substr(0, keep) + suffix;
}

Result<void> WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    auto resolved = SaveTarget(path);
    if (!resolved) return Fail(resolved.error().message);
    const fs::path target = *resolved;
    const std::string real = target.string();
    // A file the user made read-only is not replaced behind their back, even
    // where the system would let this user replace it.
    struct stat existing {};
    const bool exists = ::stat(real.c_str(), &existing) == 0;
    if (exists && (existing.st_mode & 0222) == 0) return Fail("read-only: " + path);
    mode_t mode = 0666;
    if (exists) {
        mode = existing.st_mode & 07777; // a replaced file keeps its permissions
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }

    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    long nameMax = ::pathconf(dir.c_str(), _PC_NAME_MAX);
    if (nameMax <= 0) nameMax = 255;
    const std::string pattern =
        TemporaryNamePattern(target.filename().string(), static_cast<std::size_t>(nameMax));
    RemoveLeftovers(dir, pattern);
    std::mt19937_64 gen{std::random_device{}()};

    // Unnamed first: nothing of it stays if the program dies before the end.
    int fd = ::open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0) {
        if (auto w = WriteAll(fd, bytes, real); !w) {
            ::close(fd);
            return w;
        }
        ::fchmod(fd, mode);
        // Named only for the moment of the rename, which cannot replace
        // the target from an unnamed file.
        for (int attempt = 0; attempt < 16; ++attempt) {
            const std::string tmp = (dir / RandomName(pattern, gen)).string();
            if (!LinkUnnamed(fd, tmp)) {
                if (errno == EEXIST) continue;
                break; // not possible here: write a named file instead
            }
            ::close(fd);
            if (std::rename(tmp.c_str(), real.c_str()) != 0) {
                const int why = errno;
                ::unlink(tmp.c_str());
                return Fail("cannot replace " + path + ": " + std::strerror(why));
            }
            return {};
        }
        ::close(fd);
        fd = -1;
    }

    std::string tmp;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        tmp = (dir / RandomName(pattern, gen)).string();
        fd = ::open(tmp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return Fail("cannot create temporary file in " + dir.string() + ": " +
                            std::strerror(errno));
    if (auto w = WriteAll(fd, bytes, tmp); !w) {
        ::close(fd);
        ::unlink(tmp.c_str());
        return w;
    }
    ::fchmod(fd, mode);
    if (::close(fd) != 0) {
        ::unlink(tmp.c_str());
        return Fail("close failed: " + tmp);
    }
    if (std::rename(tmp.c_str(), real.c_str()) != 0) {
        const int why = errno;
        ::unlink(tmp.c_str());
        return Fail("cannot replace " + path + ": " + std::strerror(why));
    }
    return {};
}

} // namespace base
