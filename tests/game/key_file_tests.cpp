// A key file the engine cannot use is said to the user in the error box before the program ends.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/enginefiles.h"
#include "engine/hashtable.h"
#include "game/engine_start.h"
#include "platform/services.h"

namespace fs = std::filesystem;

TEST(KeyFile, AMissingOrShortFileIsShownInTheErrorBoxThenTheProgramEnds) {
    const fs::path dir = fs::temp_directory_path() / ("solvagen_keyfile_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Kept so that the last lines can put it back. The scripted services are a local object, and
    // the global pointer must not outlive them.
    Services& before = services();
    ScriptedServices scripted;
    setServices(&scripted);
    engineFolder = dir;

    struct Case {
        const char* name;
        // A plain function pointer is enough because none of the lambdas below captures anything.
        void (*make)(const fs::path& file);
        const char* says;
    };
    const Case cases[] = {
        {"missing", [](const fs::path&) {}, "est absent du dossier du programme"},
        {"cut to 100 bytes", [](const fs::path& f) { std::ofstream(f, std::ios::binary) << std::string(100, 'k'); },
         "est trop court (100 octets au lieu de 2040)"},
        {"empty", [](const fs::path& f) { std::ofstream(f, std::ios::binary); }, "est trop court (0 octets au lieu de 2040)"},
        {"a folder", [](const fs::path& f) { fs::create_directories(f); }, "ne peut pas être lu"},
    };
    for (const Case& c : cases) {
        const fs::path file = dir / "hashkey51.dat";
        // Clears what the previous case made, which may be a folder, before the next one is built.
        // For the missing file this removal is the whole setup.
        fs::remove_all(file);
        c.make(file);
        scripted.boxes.clear();
        scripted.exits.clear();
        // Under the scripted services the exit arrives as an exception, so the loop can go on and
        // check the recorded exit code and box.
        EXPECT_THROW(allocEngineTablesOrQuit(), ProcessExit) << c.name;
        EXPECT_EQ(scripted.exits, std::vector<int>{1}) << c.name;
        ASSERT_EQ(scripted.boxes.size(), 1u) << c.name;
        EXPECT_EQ(scripted.boxes[0].caption.toStdString(), "Erreur");
        const std::string text = scripted.boxes[0].text.toStdString();
        EXPECT_NE(text.find("hashkey51.dat"), std::string::npos) << text;
        EXPECT_NE(text.find(c.says), std::string::npos) << c.name << ": " << text;
    }

    // A whole file: no box, the program goes on.
    fs::remove_all(dir / "hashkey51.dat");
    // copy_file refuses an existing target, and the last case left a folder under this name, hence
    // the removal just before.
    fs::copy_file(fs::path(PROGRAM_DIR) / "hashkey51.dat", dir / "hashkey51.dat");
    scripted.boxes.clear();
    EXPECT_NO_THROW(allocEngineTablesOrQuit());
    EXPECT_TRUE(scripted.boxes.empty());

    setServices(&before);
    fs::remove_all(dir);
}
