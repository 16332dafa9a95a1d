#include "engine/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>

namespace {

// The file a chain of symbolic links ends at (the path itself when it is no link); none for a
// loop or a chain too long to follow. A relative link is taken from the folder of the link.
std::optional<std::filesystem::path> linkTarget(std::filesystem::path path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st{};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::error_code ec;
        const std::filesystem::path next = std::filesystem::read_symlink(path, ec);
        if (ec) return std::nullopt;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return std::nullopt;
}

}  // namespace

FileWrite writeFileReplacing(const std::filesystem::path& requested, std::span<const std::uint8_t> bytes) {
    const std::optional<std::filesystem::path> target = linkTarget(requested);
    if (!target) return FileWrite::CannotCreate;
    const std::filesystem::path& path = *target;
    struct stat old{};
    const bool exists = ::stat(path.c_str(), &old) == 0;
    if (exists && (old.st_mode & 0222) == 0) return FileWrite::CannotCreate;
    std::filesystem::path dir = path.parent_path();
    if (dir.empty()) dir = ".";
    std::string temp = (dir / (path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return FileWrite::CannotCreate;
    // The new file keeps the permissions of the one it replaces (mkstemp makes it private).
    ::fchmod(fd, exists ? (old.st_mode & 07777) : 0644);
    bool ok = true;
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else done += static_cast<std::size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) ::unlink(temp.c_str());
    return ok ? FileWrite::Ok : FileWrite::WriteFailed;
}
