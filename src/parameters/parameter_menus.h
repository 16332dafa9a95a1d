#pragma once
// The menus "Sauver les paramètres" and "Charger des paramètres": a file dialog opened in the
// "Parametres" folder, then the parameter file saved or loaded.
#include <filesystem>

// The filter, default extension and suggested name set on the shared dialog at every use.
inline constexpr const char* parameterFileFilter = "parameters (*.par)|*.PAR| ";
inline constexpr const char* parameterFileExt = "par";
inline constexpr const char* parameterFileName = "*.par";

// Where a name handed back by the dialog is read or written: a name without a folder is taken
// in the "Parametres" folder, the working folder while the dialog runs.
std::filesystem::path parameterFilePath(const std::filesystem::path& chosen);
