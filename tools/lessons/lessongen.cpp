// lessongen <name.lesson> <comment.damt> <folder>: writes <folder>/<name>.dam from the lesson's
// readable source (lesson_source.h) and copies its comment beside it as <name>.damt, each only
// when absent (the user may have changed them). A lesson file is refused unless its position is
// one the rules allow and every move is legal in turn.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "lesson_source.h"

namespace {
[[noreturn]] void fail(const std::string& source, const std::string& why) {
    std::fprintf(stderr, "lessongen: %s: %s\n", source.c_str(), why.c_str());
    std::exit(1);
}

bool writeIfAbsent(const std::filesystem::path& out, const std::vector<std::uint8_t>& bytes) {
    if (std::filesystem::exists(out)) return true;
    const std::filesystem::path tmp = out.string() + ".tmp";
    std::ofstream f(tmp, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    f.close();
    if (!f) {
        std::filesystem::remove(tmp);
        return false;
    }
    std::filesystem::rename(tmp, out);
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: lessongen <name.lesson> <comment.damt> <folder>\n");
        return 2;
    }
    const std::string source = argv[1];
    std::string error;
    const auto lesson = readLessonSource(source, error);
    if (!lesson) fail(source, error);
    allocMoveLists();
    LessonReplay replay;
    if (!replayLesson(*lesson, replay, error)) fail(source, error);

    const std::filesystem::path folder = argv[3];
    const std::string name = std::filesystem::path(source).stem().string();
    std::filesystem::create_directories(folder);
    if (!writeIfAbsent(folder / (name + ".dam"), lessonGameFile(*lesson, replay))) fail(source, "cannot write the game file");
    std::ifstream comment(argv[2], std::ios::binary);
    if (!comment) fail(argv[2], "cannot be read");
    const std::vector<std::uint8_t> text{std::istreambuf_iterator<char>(comment), std::istreambuf_iterator<char>()};
    if (!writeIfAbsent(folder / (name + ".damt"), text)) fail(argv[2], "cannot write the comment");
    return 0;
}
