/*
 * Moves the evaluation tables between memory and their fixed-size file. The fields array ties each
 * live table to its offset, and loading and saving both walk it, in opposite directions, with
 * parameterImage in between. The image also holds the bytes that belong to no table, which is how
 * they survive a load followed by a save. The folder helpers find names whatever their case, for
 * file systems that distinguish it.
 */
#include "engine/parameter_tables.h"

#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/file_replace.h"

std::uint8_t manSquareTables[manTableCount][51];
std::int8_t tempoWeights[manTableCount];
std::int8_t phaseThresholds[3];
std::int8_t variant1WhiteSquares[variantSquareCount];
std::int8_t variant1BlackSquares[variantSquareCount];
std::int8_t variant2WhiteSquares[variantSquareCount];
std::int8_t variant2BlackSquares[variantSquareCount];
ParameterFile parameterImage;

namespace {

using namespace parameterfile;

// The live tables and their places in the file, in file order.
struct Field {
    void* data;
    std::size_t offset;
    std::size_t bytes;
};
// A table missing here would be neither loaded nor saved. The white squares of both variants come
// before the black ones, unlike the order of the declarations above.
const Field fields[] = {
    {manSquareTables, manTablesAt, sizeof manSquareTables},
    {phaseThresholds, thresholdsAt, sizeof phaseThresholds},
    {variant1WhiteSquares, variant1WhiteAt, sizeof variant1WhiteSquares},
    {variant2WhiteSquares, variant2WhiteAt, sizeof variant2WhiteSquares},
    {variant1BlackSquares, variant1BlackAt, sizeof variant1BlackSquares},
    {variant2BlackSquares, variant2BlackAt, sizeof variant2BlackSquares},
    {tempoWeights, tempoWeightsAt, sizeof tempoWeights},
};
// Checks both ends of the layout: 8 tables of 51 bytes end at 408, and 8 weights from 439 end at
// 447.
static_assert(sizeof manSquareTables == thresholdsAt && tempoWeightsAt + sizeof tempoWeights == reservedAt);

// Folds only A to Z, independent of the locale; other bytes, accented letters included, must be
// identical.
bool equalIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x += 'a' - 'A';
        if (y >= 'A' && y <= 'Z') y += 'a' - 'A';
        if (x != y) return false;
    }
    return true;
}

}  // namespace

ParameterFileResult loadParameters(const std::filesystem::path& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return ParameterFileResult::CannotOpen;
    // Read into a local buffer first, so that a failed or short read leaves the image and tables
    // alone. Bytes past the 894th are ignored.
    std::uint8_t bytes[size];
    const std::size_t got = std::fread(bytes, 1, size, f);
    const bool readError = std::ferror(f) != 0;
    std::fclose(f);
    if (readError) return ParameterFileResult::CannotOpen;
    // A truncated file would mix its start with the previous tables: take all of it or nothing.
    if (got < size) return ParameterFileResult::ShortFile;
    std::memcpy(parameterImage, bytes, size);
    for (const Field& fl : fields) std::memcpy(fl.data, parameterImage + fl.offset, fl.bytes);
    return ParameterFileResult::Ok;
}

ParameterFileResult saveParameters(const std::filesystem::path& path) {
    // Only the table ranges are refreshed; bytes 447 to 893 go out as the image holds them.
    for (const Field& fl : fields) std::memcpy(parameterImage + fl.offset, fl.data, fl.bytes);

    switch (writeFileReplacing(path, parameterImage)) {
        case FileWrite::Ok: break;
        case FileWrite::CannotCreate: return ParameterFileResult::CannotOpen;
        case FileWrite::WriteFailed: return ParameterFileResult::WriteFailed;
    }
    return ParameterFileResult::Ok;
}

std::filesystem::path findChildIgnoringCase(const std::filesystem::path& folder, const std::string& name) {
    std::error_code ec;
    const std::filesystem::path exact = folder / name;
    if (std::filesystem::exists(exact, ec)) return exact;
    // The error_code forms do not throw on file system errors: a folder that cannot be read ends
    // the loop and the exact path is returned.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (equalIgnoringCase(it->path().filename().string(), name)) return it->path();
    return exact;
}

std::filesystem::path parameterFolder(const std::filesystem::path& programDir) {
    return findChildIgnoringCase(programDir, "Parametres");
}
