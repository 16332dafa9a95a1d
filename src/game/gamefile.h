#pragma once
// Game files (saved games, lessons and the last game "last50.dam"): the whole record as one
// image, then the ply shown and the side to move; the settings ride in entries 253 and 254.
#include "engine/file_replace.h"
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "game/record.h"

constexpr std::size_t gameRecordBytes = sizeof(GameRecordEntry) * gameRecordEntryCount;  // 27,540
constexpr std::size_t gameFileSize = gameRecordBytes + 2;                                 // 27,542
static_assert(gameFileSize == 27542);

// File offsets.
constexpr std::size_t moveNumberOffset = 27540;
constexpr std::size_t sideToMoveOffset = 27541;
constexpr std::size_t periodMinutesOffset = 253 * sizeof(GameRecordEntry) + 56;  // 27,380
constexpr std::size_t languageCodeOffset = 254 * sizeof(GameRecordEntry) + 52;   // 27,484
constexpr std::size_t levelIdOffset = 254 * sizeof(GameRecordEntry) + 53;        // 27,485
constexpr std::size_t levelTimeOffset = 254 * sizeof(GameRecordEntry) + 56;      // 27,488
constexpr std::size_t periodTimeOffset = 254 * sizeof(GameRecordEntry) + 60;     // 27,492
static_assert(periodMinutesOffset == 27380 && languageCodeOffset == 27484 && levelTimeOffset == 27488);

// Byte 0 of entry 0 once a save or a load has taken maxPly out of it.
constexpr std::uint8_t recordHeaderIdle = 10;
constexpr int languageCount = 6;

// Minutes of the time control as shown in Nbminutes; carried by game files.
extern std::int32_t periodMinutes;

inline constexpr const char* cannotOpenFileText = "Impossible d'ouvrir ce fichier";

// The one error message box: title "Erreur", error icon, one OK button; returns the button.
int showError(const std::string& text);

// The current folder as an absolute path.
std::filesystem::path currentDirectory();


// Copies levelTime, periodTime, periodMinutes, levelId and languageCode into entries 253, 254.
void storeSettingsInRecord();
// The file image of the record as it stands, moveNumber and sideToMove.
std::vector<std::uint8_t> gameFileImage();
// Stores the settings in the record and writes the file; reports a failure with showError and
// leaves any old file as it was. The caller has put maxPly into byte 0 of entry 0.
bool saveGame(const std::filesystem::path& path);
// The save of a prepared record: byte 0 of entry 0 takes maxPly for the file and 10 after it.
// The board is left alone: the shown position is already in the record.
bool saveCurrentGame(const std::filesystem::path& path);

// Why an image is no sound game file (nullptr when it is): size, side, plies, piece codes,
// squares, capture counts, names without terminator, computer colour, language.
const char* gameFileFault(std::span<const std::uint8_t> bytes);
// Takes a sound image into the record, moveNumber, sideToMove and the settings (older files
// with zero times get the default settings) and sets sideAfterLastMove. A faulty image changes
// nothing and gives false.
bool loadGameImage(std::span<const std::uint8_t> bytes);
// Reads and takes a game file; a file that cannot be read or is faulty shows the error box
// and changes nothing.
bool loadGame(const std::filesystem::path& path);

// The side to move at ply `ply` of the record, given the side to move at `shown`.
Side sideAtPly(Side sideShown, int shown, int ply);
// The record's part of the steps after a load: maxPly from byte 0 of entry 0 (then 10 again),
// the entry of moveNumber restored and copied to boardSnapshot, maxPly raised to moveNumber
// when asked (not for lessons), sideAfterLastMove from the final maxPly. Returns the rebuilt
// listing for ListBox1 (its last line is the one to select).
std::vector<std::string> installLoadedGame(bool raiseMaxPly);
// The record's part of reloadLastGame: loads "last50.dam" from the program folder keeping the
// language in force and installs it. False when the file could not be taken (already shown).
bool reloadLastGameRecord(std::vector<std::string>& listing);
