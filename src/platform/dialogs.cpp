/*
 * Builds a request from the component's properties, hands it to the services and vets the path
 * that comes back. FileName changes only on success, so a cancelled or refused choice keeps the
 * suggested name.
 */
#include "platform/dialogs.h"

#include "platform/file_filters.h"
#include "platform/services.h"

namespace {
FileDialogRequest requestOf(const TOpenDialog& d, bool save) {
    FileDialogRequest r;
    r.save = save;
    r.title = d.Title;
    r.filter = d.Filter;
    r.filterIndex = d.FilterIndex;
    r.initialDir = d.InitialDir;
    r.fileName = d.FileName;
    r.defaultExt = d.DefaultExt;
    return r;
}
}  // namespace

bool TOpenDialog::Execute() {
    const auto chosen = services().fileDialog(requestOf(*this, false));
    if (!chosen || chosen->empty() || containsWildcard(QString::fromStdString(chosen->filename().string())))
        return false;
    FileName = QString::fromStdString(chosen->string());
    return true;
}

bool TSaveDialog::Execute() {
    const auto chosen = services().fileDialog(requestOf(*this, true));
    if (!chosen) return false;
    // DefaultExt is applied to the returned path here, so "notes" with "txt" is stored as
    // "notes.txt".
    const QString name = finishSaveName(QString::fromStdString(chosen->string()), DefaultExt);
    if (name.isEmpty()) return false;
    FileName = name;
    return true;
}

bool TPrintDialog::Execute() { return services().printDialog(); }
