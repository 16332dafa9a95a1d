#pragma once
// Command table of the engine tool. A command file registers itself:
//   static const EngineToolCommand registered{"perft", "perft FEN N", runPerft};
#include <string>
#include <vector>

using EngineToolRun = int (*)(const std::vector<std::string>& args);  // args after the name

struct EngineToolCommand {
    EngineToolCommand(const char* name, const char* usage, EngineToolRun run);
};

struct EngineToolEntry {
    const char* name;
    const char* usage;
    EngineToolRun run;
};
std::vector<EngineToolEntry>& engineToolCommands();

// Reads FEN into board (and pieceCount); prints an error and returns false on bad input.
bool loadToolPosition(const std::string& fen, unsigned char& sideOut);
// Loads hashkey51.dat (from PROGRAM_DIR or the working folder) when a command needs keys.
void loadToolKeys();
