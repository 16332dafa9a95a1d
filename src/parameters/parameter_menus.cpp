#include "parameters/parameter_menus.h"

#include <system_error>

#include "engine/parameter_tables.h"
#include "game/game_state.h"
#include "game/gamefile.h"
#include "game/handlers.h"

namespace {

// The working folder is the "Parametres" folder while the dialog and the file operation run,
// and the earlier one again afterwards, however the dialog ends.
class InParameterFolder {
public:
    InParameterFolder() : before(currentDirectory()), folder(parameterFolder(savedDir)) {
        std::error_code ec;
        std::filesystem::current_path(folder, ec);
    }
    ~InParameterFolder() {
        std::error_code ec;
        std::filesystem::current_path(before, ec);
    }
    InParameterFolder(const InParameterFolder&) = delete;
    InParameterFolder& operator=(const InParameterFolder&) = delete;
    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path before, folder;
};

// Runs the shared dialog set up for parameter files; the chosen file, or empty when cancelled.
// The dialog's own folder is put back, since other commands share the dialog.
std::filesystem::path chooseParameterFile(TOpenDialog& dialog, const std::filesystem::path& folder) {
    const std::filesystem::path initialDir = dialog.InitialDir;
    dialog.Filter = parameterFileFilter;
    dialog.DefaultExt = parameterFileExt;
    dialog.FileName = parameterFileName;
    dialog.InitialDir = folder;
    const bool chosen = dialog.Execute();
    dialog.InitialDir = initialDir;
    if (!chosen) return {};
    return parameterFilePath(std::filesystem::path(dialog.FileName.toStdString()));
}

}  // namespace

std::filesystem::path parameterFilePath(const std::filesystem::path& chosen) {
    if (chosen.empty() || chosen.is_absolute()) return chosen;
    return parameterFolder(savedDir) / chosen;
}

void Sauverlesparamtres1Click(TForm1* form, TObject*) {
    InParameterFolder in;
    const std::filesystem::path file = chooseParameterFile(*form->SaveDialog1, in.path());
    if (file.empty()) return;
    // An existing file of that name is replaced without a question.
    if (saveParameters(file) != ParameterFileResult::Ok) showError(parameterFileErrorText);
}

void Chargerdesparamtres1Click(TForm1* form, TObject*) {
    InParameterFolder in;
    const std::filesystem::path file = chooseParameterFile(*form->OpenDialog1, in.path());
    if (file.empty()) return;
    // The editor's fields are left as they are: OK would write them back over the loaded tables.
    if (loadParameters(file) != ParameterFileResult::Ok) showError(parameterFileErrorText);
}
