/*
 * Dispatches the tool's commands and holds the set-up they share. EngineToolCommand objects in the
 * command files add themselves to one table during static initialisation, so main finds it filled,
 * matches argv[1] against the names and passes on the remaining arguments. The move lists are
 * allocated before any command runs. Without a match it prints every usage line and returns 2.
 */
#include "enginetool.h"

#include <cstdio>
#include <cstring>

#include "engine/enginefiles.h"
#include "engine/fen.h"
#include "engine/hashtable.h"
#include "engine/movegen.h"

std::vector<EngineToolEntry>& engineToolCommands() {
    // Being local, the table is built on first use, so it exists whichever file's registration
    // runs first.
    static std::vector<EngineToolEntry> commands;
    return commands;
}

EngineToolCommand::EngineToolCommand(const char* name, const char* usage, EngineToolRun run) {
    engineToolCommands().push_back({name, usage, run});
}

bool loadToolPosition(const std::string& fen, unsigned char& sideOut) {
    const auto side = readFen(fen);
    if (!side) {
        std::fprintf(stderr, "enginetool: not a position: %s\n", fen.c_str());
        return false;
    }
    sideOut = *side;
    // The globals must agree with the side handed back; on bad input none of the three is changed.
    sideToMove = *side;
    rootSide = *side;
    return true;
}

void loadToolKeys() {
    if (std::filesystem::exists(engineFilePath("hashkey51.dat")))
        allocEngineTables();
    else {
        engineFolder = PROGRAM_DIR;
        allocEngineTables();
    }
}

int main(int argc, char** argv) {
    allocMoveLists();
    if (argc >= 2) {
        for (const auto& c : engineToolCommands())
            if (std::strcmp(c.name, argv[1]) == 0) return c.run(std::vector<std::string>(argv + 2, argv + argc));
    }
    std::fprintf(stderr, "usage: enginetool <command> ...\n");
    for (const auto& c : engineToolCommands()) std::fprintf(stderr, "  enginetool %s\n", c.usage);
    return 2;
}
