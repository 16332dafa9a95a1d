// Replacing a file through a temporary one: what counts is the file's own permission, and a link
// is written through.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/file_replace.h"

namespace fs = std::filesystem;

namespace {

// Gives each test its own scratch folder with two subfolders, a and b, so that a link in one can
// lead to a file in the other.
class FileReplace : public ::testing::Test {
protected:
    fs::path dir;
    const std::vector<std::uint8_t> fresh{'n', 'e', 'w'};

    void SetUp() override {
        // Process id and test name keep test programs that run at the same time out of each
        // other's folders.
        dir = fs::temp_directory_path() /
              ("solvagen_replace_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id may have left.
        fs::remove_all(dir);
        fs::create_directories(dir / "a");
        fs::create_directories(dir / "b");
    }
    void TearDown() override { fs::remove_all(dir); }

    static void put(const fs::path& file, const std::string& text, unsigned mode = 0644) {
        // The unnamed stream closes the file at the end of this statement. The mode is set
        // afterwards, so a read-only mode cannot hinder the write and the umask has no say in the
        // result.
        std::ofstream(file, std::ios::binary) << text;
        ::chmod(file.c_str(), mode);
    }
    static std::string text(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static unsigned mode(const fs::path& file) {
        struct stat st{};
        ::stat(file.c_str(), &st);
        // Drops the file type bits that st_mode also carries. stat follows links, so for a link
        // this is the mode of its target.
        return st.st_mode & 07777;
    }
    // A link counts as one entry; the iterator skips the . and .. entries by itself.
    static int entries(const fs::path& folder) {
        return int(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }
};

}  // namespace

// Root can open a file for writing whatever its mode, so the result has to follow from the mode
// bits. 0444 has no write bit at all, while 0420 has the group's and counts as writable.
TEST_F(FileReplace, AFileNoOneMayWriteIsLeftAloneEvenForRoot) {
    struct Case {
        unsigned mode;
        FileWrite result;
    };
    const Case cases[] = {
        {0444, FileWrite::CannotCreate}, {0400, FileWrite::CannotCreate}, {0000, FileWrite::CannotCreate},
        {0644, FileWrite::Ok},           {0600, FileWrite::Ok},
        {0420, FileWrite::Ok},  // someone (the group) may write it
    };
    for (const Case& c : cases) {
        const fs::path file = dir / "a" / "last50.dam";
        put(file, "old", c.mode);
        EXPECT_EQ(writeFileReplacing(file, fresh), c.result) << std::oct << c.mode;
        EXPECT_EQ(text(file), c.result == FileWrite::Ok ? "new" : "old") << std::oct << c.mode;
        // A file renamed into place brings its own mode with it, so the old file's mode has to be
        // carried over.
        EXPECT_EQ(mode(file), c.mode) << "the permissions stay";
        EXPECT_EQ(entries(dir / "a"), 1) << "no temporary file is left";
        // An ordinary user could not open a 0444 file for writing, so the next case needs the name
        // free.
        fs::remove(file);
    }
}

TEST_F(FileReplace, ALinkIsWrittenThroughToTheFileItLeadsTo) {
    put(dir / "b" / "dam.dat", "old", 0640);
    fs::create_symlink("../b/dam.dat", dir / "a" / "dam.dat");  // relative to the link's folder
    fs::create_symlink(dir / "a" / "dam.dat", dir / "a" / "again.dat");  // a chain of two

    ASSERT_EQ(writeFileReplacing(dir / "a" / "again.dat", fresh), FileWrite::Ok);
    // A rename onto the link's own path would have put a plain file where the link was.
    EXPECT_TRUE(fs::is_symlink(dir / "a" / "dam.dat"));
    EXPECT_TRUE(fs::is_symlink(dir / "a" / "again.dat"));
    EXPECT_EQ(text(dir / "b" / "dam.dat"), "new");
    EXPECT_EQ(mode(dir / "b" / "dam.dat"), 0640u);
    EXPECT_EQ(entries(dir / "a"), 2);
    EXPECT_EQ(entries(dir / "b"), 1) << "the temporary file was made beside the real file and renamed";

    // A link to a file that does not exist yet makes that file.
    fs::create_symlink("../b/new.par", dir / "a" / "new.par");
    ASSERT_EQ(writeFileReplacing(dir / "a" / "new.par", fresh), FileWrite::Ok);
    EXPECT_TRUE(fs::is_symlink(dir / "a" / "new.par"));
    EXPECT_EQ(text(dir / "b" / "new.par"), "new");

    // The permission of the file the link leads to counts, not the link's own.
    put(dir / "b" / "locked.dam", "old", 0444);
    fs::create_symlink("../b/locked.dam", dir / "a" / "locked.dam");
    EXPECT_EQ(writeFileReplacing(dir / "a" / "locked.dam", fresh), FileWrite::CannotCreate);
    EXPECT_EQ(text(dir / "b" / "locked.dam"), "old");

    // A loop of links leads nowhere.
    fs::create_symlink("loop2", dir / "a" / "loop1");
    fs::create_symlink("loop1", dir / "a" / "loop2");
    // loop1 leads to loop2 and back, so no real file is ever reached. The check below looks at the
    // link itself and does not follow it.
    EXPECT_EQ(writeFileReplacing(dir / "a" / "loop1", fresh), FileWrite::CannotCreate);
    EXPECT_TRUE(fs::is_symlink(dir / "a" / "loop1"));
}
