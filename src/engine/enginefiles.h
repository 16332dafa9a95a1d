#pragma once
// Where the engine finds its data files (hashkey51.dat, dam.dat, *.bid).
#include <filesystem>
#include <string_view>

// The program's folder, set once at start-up; empty means the working folder.
extern std::filesystem::path engineFolder;
std::filesystem::path engineFilePath(std::string_view name);
