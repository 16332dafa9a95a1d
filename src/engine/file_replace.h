#pragma once
// Writing a file so that a failure never leaves a damaged one: the bytes go to a temporary file
// beside it, every write, the flush to disk and the close are checked, and only then does the
// temporary file take the old one's name. On failure the old file stays as it was.
#include <cstdint>
#include <filesystem>
#include <span>

enum class FileWrite {
    Ok,
    CannotCreate,  // no temporary file could be made in the folder (missing or read-only folder)
    WriteFailed,   // a write, the flush, the close or the rename failed
};

FileWrite writeFileReplacing(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
