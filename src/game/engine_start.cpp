/*
 * Sets the default hash table size and allocates the engine's tables, ending the program with a
 * French message when the key file was not read. allocEngineTablesOrQuit passes the fault and the
 * file's size to keyFileFaultText, which only builds the string.
 */
#include "game/engine_start.h"

#include <filesystem>

#include "engine/enginefiles.h"
#include "engine/search.h"
#include "game/gamefile.h"
#include "platform/services.h"

void setDefaultHashTableSize() {
    // The default size item "1,5Mo".
    hashUnits = 100;
    hashPlyOffset = 2;
}

std::string keyFileFaultText(KeyFile fault, std::uintmax_t bytes) {
    const std::string file = "Le fichier hashkey51.dat";
    const std::string end = " : le programme ne peut pas continuer.";
    switch (fault) {
        case KeyFile::Read: return {};
        case KeyFile::Missing: return file + " est absent du dossier du programme" + end;
        case KeyFile::Unreadable: return file + " ne peut pas être lu" + end;
        case KeyFile::Short:
            return file + " est trop court (" + std::to_string(bytes) + " octets au lieu de " +
                   std::to_string(keyFileBytes) + ")" + end;
    }
    return {};
}

void allocEngineTablesOrQuit() {
    const KeyFile keys = allocEngineTablesReadingKeys();
    if (keys == KeyFile::Read) return;
    std::error_code ec;
    // With an error_code, file_size does not throw but returns the largest value; testing ec puts
    // 0 in its place.
    const std::uintmax_t bytes = std::filesystem::file_size(engineFilePath("hashkey51.dat"), ec);
    showError(keyFileFaultText(keys, ec ? 0 : bytes));
    services().exitProcess(1);
}
