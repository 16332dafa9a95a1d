// Parameter files: the 894-byte layout, a byte-identical copy through load and save, and every
// failure leaving the tables and the old file as they were.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include "engine/parameter_tables.h"
#include "../file_size_limit.h"

namespace fs = std::filesystem;

namespace {

// A path that cannot be opened gives an empty vector, not an error, so the tests assert the size
// before they index into the result.
std::vector<std::uint8_t> readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Opening for output truncates whatever was there, so an empty vector leaves a zero-byte file.
void writeAll(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Every live table and the image, to compare before and after an operation.
std::vector<std::uint8_t> liveState() {
    std::vector<std::uint8_t> v;
    // Copies the raw bytes of a table, so signed and unsigned tables land in one flat vector and a
    // single EXPECT_EQ compares them all.
    auto add = [&](const void* p, std::size_t n) {
        const auto* b = static_cast<const std::uint8_t*>(p);
        v.insert(v.end(), b, b + n);
    };
    add(manSquareTables, sizeof manSquareTables);
    add(tempoWeights, sizeof tempoWeights);
    add(phaseThresholds, sizeof phaseThresholds);
    add(variant1WhiteSquares, 7);
    add(variant1BlackSquares, 7);
    add(variant2WhiteSquares, 7);
    add(variant2BlackSquares, 7);
    // With the image in the snapshot, a failed load that altered the image but none of the tables
    // would still show.
    add(parameterImage, sizeof parameterImage);
    return v;
}

// The tables under test are globals, and TearDown removes only the folder: what one test loads
// stays in force for the next. A test that checks table values therefore has to load a file first.
class ParameterFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder.
        // Tests within one process reuse the name in turn, which is why SetUp empties the folder
        // before creating it.
        dir = fs::temp_directory_path() / ("solvagen_par_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The fixed seed gives the same bytes on every run, so a failure can be repeated.
        std::mt19937 rng(5);
        for (auto& b : random) b = std::uint8_t(rng());
    }
    void TearDown() override {
        fs::remove_all(dir);
    }
    fs::path dir;
    std::vector<std::uint8_t> random = std::vector<std::uint8_t>(900);
};

TEST_F(ParameterFiles, LoadThenSaveIsAByteIdenticalCopyOfTheFirst894Bytes) {
    writeAll(dir / "long.par", random);  // 900 bytes: the last six are never read
    ASSERT_EQ(loadParameters(dir / "long.par"), ParameterFileResult::Ok);
    ASSERT_EQ(saveParameters(dir / "copy.par"), ParameterFileResult::Ok);
    const auto copy = readAll(dir / "copy.par");
    ASSERT_EQ(copy.size(), parameterfile::size);
    // The range compared is that of the copy, so the six surplus bytes of the 900 are left out.
    EXPECT_TRUE(std::equal(copy.begin(), copy.end(), random.begin()));
    // Saving goes through a temporary file beside the target; after a success it must have been
    // renamed away.
    EXPECT_FALSE(fs::exists(dir / "copy.par.tmp"));
}

TEST_F(ParameterFiles, FieldsSitAtTheirOffsets) {
    writeAll(dir / "p.par", random);
    ASSERT_EQ(loadParameters(dir / "p.par"), ParameterFileResult::Ok);
    EXPECT_EQ(manSquareTables[0][0], random[0]);  // entry 0 is carried although never read
    // Each table takes 51 bytes, entries 0 to 50: table 3 starts at 153, so its last entry is byte
    // 203. Eight tables fill bytes 0 to 407.
    EXPECT_EQ(manSquareTables[3][50], random[3 * 51 + 50]);
    EXPECT_EQ(manSquareTables[7][50], random[407]);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(phaseThresholds[i], std::int8_t(random[408 + i]));
    // The file holds both white lists before both black ones: variant 1 white at 411, variant 2
    // white at 418, then black at 425 and 432. Random bytes make a swapped pair show up.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(variant1WhiteSquares[i], std::int8_t(random[411 + i]));
        EXPECT_EQ(variant2WhiteSquares[i], std::int8_t(random[418 + i]));
        EXPECT_EQ(variant1BlackSquares[i], std::int8_t(random[425 + i]));
        EXPECT_EQ(variant2BlackSquares[i], std::int8_t(random[432 + i]));
    }
    for (int i = 0; i < 8; ++i) EXPECT_EQ(tempoWeights[i], std::int8_t(random[439 + i]));

    // Bytes of 128..255 read as negative thresholds and weights.
    auto bytes = random;
    // Byte 408 is the first threshold and 446 the last weight (439 + 7). As signed bytes, 200
    // reads as 200 - 256 = -56 and 255 as -1.
    bytes[408] = 200;
    bytes[446] = 255;
    writeAll(dir / "neg.par", bytes);
    ASSERT_EQ(loadParameters(dir / "neg.par"), ParameterFileResult::Ok);
    EXPECT_EQ(phaseThresholds[0], -56);
    EXPECT_EQ(tempoWeights[7], -1);
}

TEST_F(ParameterFiles, SaveWritesTheLiveTablesAndKeepsTheReservedBytes) {
    writeAll(dir / "p.par", random);
    ASSERT_EQ(loadParameters(dir / "p.par"), ParameterFileResult::Ok);
    manSquareTables[2][17] = 99;
    tempoWeights[5] = -7;
    ASSERT_EQ(saveParameters(dir / "q.par"), ParameterFileResult::Ok);
    const auto q = readAll(dir / "q.par");
    ASSERT_EQ(q.size(), parameterfile::size);
    EXPECT_EQ(q[2 * 51 + 17], 99);
    // Weight 5 sits at 439 + 5 = 444, and -7 is stored as 249.
    EXPECT_EQ(q[444], std::uint8_t(-7));
    // The reserved bytes loaded here are random, so a save that wrote zeros in their place would
    // fail.
    EXPECT_TRUE(std::equal(q.begin() + parameterfile::reservedAt, q.end(),
                           random.begin() + parameterfile::reservedAt));
}

TEST_F(ParameterFiles, FailedLoadsChangeNothing) {
    writeAll(dir / "p.par", random);
    ASSERT_EQ(loadParameters(dir / "p.par"), ParameterFileResult::Ok);
    const auto before = liveState();

    EXPECT_EQ(loadParameters(dir / "missing.par"), ParameterFileResult::CannotOpen);
    EXPECT_EQ(liveState(), before);

    // A truncated file is refused whole rather than mixed with the tables in force.
    writeAll(dir / "short.par", std::vector<std::uint8_t>(893, 0x11));
    // One byte short of 894. The filler 0x11 differs from the random tables in force, so even a
    // partial copy would change the snapshot.
    EXPECT_EQ(loadParameters(dir / "short.par"), ParameterFileResult::ShortFile);
    EXPECT_EQ(liveState(), before);
    writeAll(dir / "empty.par", {});
    EXPECT_EQ(loadParameters(dir / "empty.par"), ParameterFileResult::ShortFile);
    EXPECT_EQ(liveState(), before);

    EXPECT_EQ(loadParameters(dir), ParameterFileResult::CannotOpen);  // a folder is no file
    EXPECT_EQ(liveState(), before);
}

TEST_F(ParameterFiles, FailedSavesKeepTheOldFile) {
    writeAll(dir / "old.par", random);
    ASSERT_EQ(loadParameters(dir / "old.par"), ParameterFileResult::Ok);
    // Makes the live tables differ from old.par, so a save that got through would be visible in
    // byte 1. The cast wraps 255 to 0.
    manSquareTables[0][1] = std::uint8_t(random[1] + 1);

    // The folder does not exist: the temporary file cannot be opened.
    EXPECT_EQ(saveParameters(dir / "nowhere" / "x.par"), ParameterFileResult::CannotOpen);

    // A file no one may write is reported as one that cannot be opened, and stays.
    fs::permissions(dir / "old.par", fs::perms::owner_read | fs::perms::group_read);
    // A rename needs write permission on the folder, not on the file it replaces, so this result
    // depends on the save testing the target itself.
    EXPECT_EQ(saveParameters(dir / "old.par"), ParameterFileResult::CannotOpen);
    EXPECT_EQ(readAll(dir / "old.par"), std::vector<std::uint8_t>(random.begin(), random.end()));
    fs::permissions(dir / "old.par", fs::perms::owner_write, fs::perm_options::add);

    // A write that fails part way (the file-size limit stands in for a full disk).
    const auto result = [&] {
        // 500 bytes is less than the 894 to be written, so the file opens but cannot be completed.
        // The limit object lives only inside the lambda and is gone before the checks below.
        const FileSizeLimit limit(500);
        return saveParameters(dir / "old.par");
    }();
    EXPECT_EQ(result, ParameterFileResult::WriteFailed);
    EXPECT_EQ(readAll(dir / "old.par"), std::vector<std::uint8_t>(random.begin(), random.end()));
    EXPECT_FALSE(fs::exists(dir / "old.par.tmp"));

    // The rename fails: the target is a folder, which stays as it was.
    fs::create_directories(dir / "taken.par" / "inside");
    // A file cannot be renamed over a folder, so this failure comes after the temporary file has
    // been written, and that file must still be cleaned up.
    EXPECT_EQ(saveParameters(dir / "taken.par"), ParameterFileResult::WriteFailed);
    EXPECT_TRUE(fs::is_directory(dir / "taken.par" / "inside"));
    EXPECT_FALSE(fs::exists(dir / "taken.par.tmp"));
}

TEST_F(ParameterFiles, ParameterFolderIsFoundIgnoringCase) {
    fs::create_directories(dir / "PARAMETRES");
    EXPECT_EQ(parameterFolder(dir), dir / "PARAMETRES");
    // Nothing matches yet, so the name comes back spelled as asked. Once the file exists in
    // another case, the spelling on disk wins; this check must therefore come before the file is
    // written.
    EXPECT_EQ(findChildIgnoringCase(dir / "PARAMETRES", "Defaut_Dam.par"), dir / "PARAMETRES" / "Defaut_Dam.par");
    writeAll(dir / "PARAMETRES" / "defaut_dam.PAR", random);
    EXPECT_EQ(findChildIgnoringCase(dir / "PARAMETRES", "defaut_dam.par"), dir / "PARAMETRES" / "defaut_dam.PAR");
    EXPECT_EQ(parameterFolder(dir / "missing"), dir / "missing" / "Parametres");
}

// The default file the build makes: its size, the editor's thresholds, zero reserved bytes, and
// values a draughts player recognises.
TEST_F(ParameterFiles, DefaultFile) {
    const fs::path file = parameterFolder(PROGRAM_DIR) / "defaut_dam.par";
    const auto bytes = readAll(file);
    // A missing file reads as empty and stops the test here, before the next line offsets an
    // iterator by reservedAt.
    ASSERT_EQ(bytes.size(), parameterfile::size);
    EXPECT_TRUE(std::all_of(bytes.begin() + parameterfile::reservedAt, bytes.end(), [](auto b) { return b == 0; }));
    ASSERT_EQ(loadParameters(file), ParameterFileResult::Ok);
    EXPECT_EQ(phaseThresholds[0], 31);
    EXPECT_EQ(phaseThresholds[1], 23);
    EXPECT_EQ(phaseThresholds[2], 11);
    // White's squares are mirrored into the table: square 28 reads entry 51 - 28 = 23, and the
    // king row 1 to 5 reads entries 50 to 46.
    auto white = [](int table, int square) { return int(manSquareTables[table][51 - square]); };
    for (int t = 0; t < manTableCount; ++t) {
        EXPECT_GT(white(t, 28), white(t, 26)) << "centre over edge, table " << t;
        EXPECT_GT(white(t, 33), white(t, 35)) << "centre over edge, table " << t;
        for (int s = 1; s <= 5; ++s) EXPECT_EQ(white(t, s), 0) << "no man stands on the king row";
    }
    EXPECT_GT(white(3, 8), white(0, 8)) << "advanced men worth more in the ending";
    EXPECT_GT(white(0, 48), white(0, 46)) << "a back-row guard in the opening";
    EXPECT_LT(tempoWeights[0], tempoWeights[2]);
    EXPECT_LT(tempoWeights[2], tempoWeights[3]);
    // The start position meets neither formation variant.
    int c1 = 0, c2 = 0;
    // Counts how many of a variant's 14 squares are occupied in the start position, where White
    // holds 31 to 50 and Black 1 to 20. Up to 8 matches are accepted.
    for (int i = 0; i < 7; ++i) {
        c1 += variant1WhiteSquares[i] >= 31 ? 1 : 0;
        c1 += variant1BlackSquares[i] >= 1 && variant1BlackSquares[i] <= 20 ? 1 : 0;
        c2 += variant2WhiteSquares[i] >= 31 ? 1 : 0;
        c2 += variant2BlackSquares[i] >= 1 && variant2BlackSquares[i] <= 20 ? 1 : 0;
    }
    EXPECT_LE(c1, 8);
    EXPECT_LE(c2, 8);
}

}  // namespace
