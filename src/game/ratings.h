#pragma once
// Ratings: the change after a rated match, and the players and ratings files ("joueurs.dat"
// names, "points.dat" ratings as decimal text), one player a line, line 0 the computer.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TListBox;

// lastResult values.
constexpr int blackWon = 0, drawResult = 1, whiteWon = 2, noResult = 3;

struct RatingPair {
    std::int32_t white;
    std::int32_t black;
};

// New ratings after a rated match. A win moves the winner up and the loser down by
// |L - V| x L / V / 20, scaled by L / V three more times when Black won and twice when White
// won, plus 5 (V the winner's rating, L the loser's, integer divisions in that order); a draw
// moves each a tenth of the gap toward the other. Computed in 64 bits; when either rating is
// not positive a win changes both by 5.
RatingPair ratingsAfterMatch(std::int32_t whiteRating, std::int32_t blackRating, int result);

// A rating as the file holds it: leading blanks, an optional sign, the digits up to the first
// other character; 0 when there are none. Kept within 32 bits.
std::int32_t parseRating(std::string_view text);
// A new player's starting rating: "%4d".
std::string startingRatingText(int rating);

// Lines of a list file; a carriage return, a line feed or both end a line. Nothing when the
// file cannot be read.
std::optional<std::vector<std::string>> readListFile(const std::filesystem::path& path);
// Writes the lines, each ended by CR LF, through a temporary file renamed over the old one.
bool writeListFile(const std::filesystem::path& path, const std::vector<std::string>& lines);

// The ratings list after a match: line whiteIndex takes the white rating and line blackIndex the
// black one, in plain decimal. A negative index, or a line the list does not have, is skipped,
// so a ratings list shorter than the players list is never written past.
void storeMatchRatings(std::vector<std::string>& ratings, int whiteIndex, std::int32_t white,
                       int blackIndex, std::int32_t black);
// The same on the ratings list box (ListBox14), whose lines are then saved as "points.dat".
void storeMatchRatings(TListBox& ratings, int whiteIndex, std::int32_t white, int blackIndex, std::int32_t black);
