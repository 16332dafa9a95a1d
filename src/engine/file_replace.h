#pragma once
// Writing a file so that a failure never leaves a damaged one: the bytes go to a temporary file
// beside it, every write, the flush to disk and the close are checked, and only then does the
// temporary file take the old one's name. On failure the old file stays as it was.
// A symbolic link is written through: the file it leads to is replaced in its own folder and the
// link stays. An existing file that no one may write (no write bit at all) is left alone, whoever
// runs the program: the rename would otherwise replace it on the folder's permission alone.
#include <cstdint>
#include <filesystem>
#include <span>

enum class FileWrite {
    Ok,
    CannotCreate,  // the file may not be written (no write bit) or no temporary file could be made
                   // in its folder (missing or read-only folder, a link that leads nowhere)
    WriteFailed,   // a write, the flush, the close or the rename failed
};

FileWrite writeFileReplacing(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
