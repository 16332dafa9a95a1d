#pragma once
// The evaluation parameters: eight man tables, eight tempo weights, three phase thresholds and the
// squares of the two formation variants, with the 894-byte parameter file that carries them.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

constexpr int manTableCount = 8;
constexpr int variantSquareCount = 7;

// Table t, entry e (1..50): the worth of a black man on square e and of a white man on 51-e.
// Entry 0 travels with the file and is never read.
extern std::uint8_t manSquareTables[manTableCount][51];
// Weight t applies to the tempo count while table t's phase and variant hold.
extern std::int8_t tempoWeights[manTableCount];
// Numbers of pieces separating the four phases.
extern std::int8_t phaseThresholds[3];
// Square numbers (1..50; anything else never counts) of the two formation variants.
extern std::int8_t variant1WhiteSquares[variantSquareCount];
extern std::int8_t variant1BlackSquares[variantSquareCount];
extern std::int8_t variant2WhiteSquares[variantSquareCount];
extern std::int8_t variant2BlackSquares[variantSquareCount];

// Layout of a parameter file; everything after the tempo weights is reserved and kept as read.
namespace parameterfile {
constexpr std::size_t size = 894;
constexpr std::size_t manTablesAt = 0;
constexpr std::size_t thresholdsAt = 408;
constexpr std::size_t variant1WhiteAt = 411;
constexpr std::size_t variant2WhiteAt = 418;
constexpr std::size_t variant1BlackAt = 425;
constexpr std::size_t variant2BlackAt = 432;
constexpr std::size_t tempoWeightsAt = 439;
constexpr std::size_t reservedAt = 447;
}  // namespace parameterfile

using ParameterFile = std::uint8_t[parameterfile::size];
// The image of the last file read or written; its reserved bytes go back out with every save.
extern ParameterFile parameterImage;

enum class ParameterFileResult {
    Ok,
    CannotOpen,   // the file (or, when saving, its temporary file) could not be opened
    ShortFile,    // fewer than 894 bytes: nothing was changed
    WriteFailed,  // writing, closing or renaming failed: the old file is untouched
};

// The text of the error box ("Erreur") the program shows for any failed load or save.
inline constexpr const char* parameterFileErrorText = "Impossible d'ouvrir ce fichier";

// Reads the first 894 bytes of the file into the image and the live tables. On any failure the
// tables and the image keep their values.
ParameterFileResult loadParameters(const std::filesystem::path& path);
// Writes the live tables (and the image's reserved bytes) through a temporary file beside the
// target, renamed over it only when every write and the close succeeded.
ParameterFileResult saveParameters(const std::filesystem::path& path);

// The entry of `folder` whose name equals `name` ignoring ASCII case (an exact match first);
// folder / name when there is none, so that a new file can still be created under that name.
std::filesystem::path findChildIgnoringCase(const std::filesystem::path& folder, const std::string& name);
// The "Parametres" folder of the program folder, whatever the case of its name on disk.
std::filesystem::path parameterFolder(const std::filesystem::path& programDir);
