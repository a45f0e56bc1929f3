#include "platform/base/FileIo.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace base {

Result<std::vector<std::uint8_t>> ReadFile(const std::string& path, std::uint64_t maxBytes) {
    // Non-blocking open, so a named pipe or device picked by the user cannot
    // stall the program; only regular files are read.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return Fail("cannot open " + path + ": " + std::strerror(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Fail("not a regular file: " + path);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        ::close(fd);
        return Fail("file too large: " + path);
    }
    std::vector<std::uint8_t> data(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (got < data.size()) {
        ssize_t n = ::read(fd, data.data() + got, data.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    data.resize(got); // a file that shrank meanwhile is read as it is now
    return data;
}

Result<void> WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    namespace fs = std::filesystem;
    fs::path target(path);
    // A file the user made read-only is not replaced behind their back, even
    // where the system would let this user replace it.
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0 && (existing.st_mode & 0222) == 0)
        return Fail("read-only: " + path);
    fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string hidden = ".";
    hidden += target.filename().string();
    hidden += ".XXXXXX";
    std::string tmpl = (dir / hidden).string();
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());
    if (fd < 0) return Fail("cannot create temporary file in " + dir.string());
    std::string tmp(name.data());

    auto failWith = [&](const std::string& why) -> Result<void> {
        ::close(fd);
        ::unlink(tmp.c_str());
        return Fail(why);
    };
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return failWith("write failed: " + tmp);
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) return failWith("fsync failed: " + tmp);
    // Keep the permissions of a file we replace; a new file gets the usual ones.
    struct stat st {};
    mode_t mode = 0666;
    if (::stat(path.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    ::fchmod(fd, mode);
    if (::close(fd) != 0) {
        ::unlink(tmp.c_str());
        return Fail("close failed: " + tmp);
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return Fail("cannot replace " + path + ": " + std::strerror(errno));
    }
    return {};
}

} // namespace base
