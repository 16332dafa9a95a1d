/*
 * Builds data file paths from one shared folder, without checking they exist.
 */
#include "engine/enginefiles.h"

std::filesystem::path engineFolder;

std::filesystem::path engineFilePath(std::string_view name) {
    return engineFolder.empty() ? std::filesystem::path(name) : engineFolder / name;
}
