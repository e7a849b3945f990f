// Atomic file replacement over POSIX calls (Linux and Android): std has no way to flush to disk.
#include "engine/prefs/atomic_file.h"

#include "engine/prefs/prefs_kill_hook.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace eng {
namespace {

std::string lastSystemError(std::string_view step, const std::filesystem::path& path) {
    return std::string(step) + " " + path.string() + ": " + std::generic_category().message(errno);
}

Failure writeAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return lastSystemError("cannot write", path);
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return {};
}

Failure writeAndFlush(const std::filesystem::path& path, std::string_view bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return lastSystemError("cannot create", path);
    Failure failure = writeAll(fd, bytes, path);
    if (!failure && ::fsync(fd) != 0) failure = lastSystemError("cannot flush", path);
    if (::close(fd) != 0 && !failure) failure = lastSystemError("cannot close", path);
    return failure;
}

// Makes the rename itself durable. Some file systems cannot flush a folder; the
// rename is still atomic there, so that is not a failure.
void flushFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

Failure writeFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    std::error_code ignored;
    prefsDurableStep();
    if (Failure failure = writeAndFlush(temporary, bytes)) {
        std::filesystem::remove(temporary, ignored);
        return failure;
    }
    prefsDurableStep();
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        Failure failure = lastSystemError("cannot replace", path);
        std::filesystem::remove(temporary, ignored);
        return failure;
    }
    flushFolder(path.parent_path());
    return {};
}

}  // namespace eng
