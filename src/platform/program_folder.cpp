#include "platform/program_folder.h"

#include <algorithm>
#include <cctype>
#include <system_error>

std::filesystem::path savedDir;

namespace {
bool equalsIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

std::filesystem::path programFile(const std::string& relativeName) {
    // Each part of the name is matched ignoring case, so "Images1d/1pba.BMP" finds "1pba.bmp".
    std::filesystem::path result = savedDir;
    for (const auto& part : std::filesystem::path(relativeName)) {
        const std::string want = part.string();
        if (want.empty() || want == "/" || want == "\\") continue;
        std::filesystem::path exact = result / part;
        std::error_code ec;
        if (std::filesystem::exists(exact, ec)) {
            result = exact;
            continue;
        }
        std::filesystem::path found;
        for (std::filesystem::directory_iterator it(result, ec), end; !ec && it != end; it.increment(ec))
            if (equalsIgnoringCase(it->path().filename().string(), want)) {
                found = it->path();
                break;
            }
        result = found.empty() ? exact : found;
    }
    return result;
}
