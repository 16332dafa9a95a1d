#pragma once
// The program folder and the data files in it.
#include <filesystem>
#include <string>

// The program folder: an absolute path taken once at start-up; every data path is built from it.
extern std::filesystem::path savedDir;
// savedDir / name, the name's case resolved against the files on disk.
std::filesystem::path programFile(const std::string& relativeName);
