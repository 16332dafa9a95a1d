#pragma once
// The windows of the program with scripted services, a scratch program folder with its
// "parametres" folder, and the parameter tables and image put back after every test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/parameter_tables.h"
#include "engine_state_guard.h"
#include "game/game_state.h"
#include "game/main_window.h"
#include "game/startup.h"
#include "parameters/parameter_editor.h"
#include "platform/services.h"

// Every parameter byte the editor can reach, with entry 0 of each table.
struct ParameterBytes {
    std::uint8_t tables[manTableCount][51];
    std::int8_t tempo[manTableCount], thresholds[3], v1w[7], v1b[7], v2w[7], v2b[7];

    static ParameterBytes live() {
        ParameterBytes p;
        std::memcpy(p.tables, manSquareTables, sizeof p.tables);
        std::memcpy(p.tempo, tempoWeights, sizeof p.tempo);
        std::memcpy(p.thresholds, phaseThresholds, sizeof p.thresholds);
        std::memcpy(p.v1w, variant1WhiteSquares, 7);
        std::memcpy(p.v1b, variant1BlackSquares, 7);
        std::memcpy(p.v2w, variant2WhiteSquares, 7);
        std::memcpy(p.v2b, variant2BlackSquares, 7);
        return p;
    }
    void install() const {
        std::memcpy(manSquareTables, tables, sizeof tables);
        std::memcpy(tempoWeights, tempo, sizeof tempo);
        std::memcpy(phaseThresholds, thresholds, sizeof thresholds);
        std::memcpy(variant1WhiteSquares, v1w, 7);
        std::memcpy(variant1BlackSquares, v1b, 7);
        std::memcpy(variant2WhiteSquares, v2w, 7);
        std::memcpy(variant2BlackSquares, v2b, 7);
    }
    bool operator==(const ParameterBytes& o) const { return std::memcmp(this, &o, sizeof *this) == 0; }
};

// A pattern in which neighbouring bytes differ and the extreme values occur.
inline ParameterBytes patternedParameters(int seed) {
    ParameterBytes p;
    auto* raw = reinterpret_cast<std::uint8_t*>(&p);
    for (std::size_t i = 0; i < sizeof p; ++i) raw[i] = std::uint8_t(seed + 37 * i + (i / 51));
    p.tables[0][1] = 255;
    p.tables[0][50] = 0;
    p.tempo[0] = -128;
    p.tempo[7] = 127;
    p.thresholds[2] = -1;
    return p;
}

// Scripted services that also note the working folder while each file dialog runs.
struct ParameterServices : ScriptedServices {
    std::vector<std::filesystem::path> foldersAtDialog;
    std::optional<std::filesystem::path> fileDialog(const FileDialogRequest& request) override {
        foldersAtDialog.push_back(std::filesystem::current_path());
        return ScriptedServices::fileDialog(request);
    }
};

struct ParametersFixture : ::testing::Test {
    ParameterServices svc;
    std::filesystem::path programDir, dir, startDir;
    std::uint8_t imageBefore[parameterfile::size];
    TForm1* f = nullptr;

    void SetUp() override {
        setServices(&svc);
        static bool created = false;
        if (!created) {
            createApplication(PROGRAM_DIR);
            created = true;
            // The created windows are where every later test starts from.
            if (StateGuard* guard = installedStateGuard()) guard->keepCurrentAsStart();
        }
        f = Form1;
        std::memcpy(imageBefore, parameterImage, sizeof imageBefore);
        startDir = std::filesystem::current_path();
        programDir = savedDir;
        dir = std::filesystem::temp_directory_path() /
              ("solvagen-params-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        // The folder's case differs from the name the menus ask for.
        std::filesystem::create_directories(dir / "parametres");
        savedDir = dir;
    }
    void TearDown() override {
        Form7->Hide();
        std::filesystem::current_path(startDir);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        setServices(nullptr);
    }

    std::filesystem::path folder() const { return dir / "parametres"; }
    TEdit* field(const std::string& name) const { return Form7->find<TEdit>(name); }

    static void writeFile(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(p, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    static std::vector<std::uint8_t> readFile(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};
