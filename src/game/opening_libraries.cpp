/*
 * Moves opening lines between the two on-screen lists, the two working files and the named
 * libraries on disk. Every read goes through one size-limited reader, and every write through one
 * helper that reports failure. Loading a library reads both colours first, then fills the lists
 * and rewrites the working files; saving takes the edited colour from the screen and the other
 * from its working file. The path of the current library is shared state, set by both operations.
 */
#include "game/opening_libraries.h"

#include <QFile>
#include <algorithm>
#include <cctype>
#include <system_error>
#include <vector>

#include "game/game_state.h"
#include "game/gamefile.h"
#include "game/handlers.h"
#include "game/main_window.h"
#include "game/opening_editors.h"
#include "game/ratings.h"

std::filesystem::path openingLibraryPath;

namespace {
bool equalsIgnoringCase(const std::string& a, const std::string& b) {
    // The sizes must be compared first: this form of std::equal takes no end for b and would read
    // past a shorter one. The casts matter because std::tolower is undefined for negative char
    // values, which accented bytes can be.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool endsWithIgnoringCase(const std::string& text, const std::string& end) {
    // The length test comes first, as the unsigned subtraction would wrap for a text shorter than
    // the ending.
    return text.size() >= end.size() && equalsIgnoringCase(text.substr(text.size() - end.size()), end);
}

void reportUnreadable(const std::filesystem::path& path) {
    showError("Impossible d'ouvrir le fichier " + path.filename().string());
}

bool writeReported(const std::filesystem::path& path, const QStringList& lines) {
    if (writeLineFile(path, lines)) return true;
    showError("Impossible d'écrire le fichier " + path.filename().string());
    return false;
}

// A missing file stands for an empty list, as at start-up; any other failure is reported.
bool readOrEmpty(const std::filesystem::path& path, QStringList& lines) {
    switch (readLineFile(path, lines)) {
        case LineFileRead::Ok: return true;
        // readLineFile leaves lines untouched when the file is missing, so old content has to be
        // cleared here.
        case LineFileRead::Missing: lines.clear(); return true;
        case LineFileRead::Unreadable: break;
    }
    reportUnreadable(path);
    return false;
}
}  // namespace

const char* workingLineFileName(Side colour) { return colour == White ? "Ouvert_b.ouv" : "Ouvert_n.ouv"; }

std::filesystem::path workingLineFile(Side colour) { return programFile(workingLineFileName(colour)); }

LineFileRead readLineFile(const std::filesystem::path& path, QStringList& lines) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return LineFileRead::Missing;
    // A folder, a device or a pipe is no list (and a pipe could keep the read waiting).
    if (!std::filesystem::is_regular_file(path, ec)) return LineFileRead::Unreadable;
    // On failure file_size returns the largest value and sets ec; either test then refuses the
    // file.
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > maxLineFileBytes) return LineFileRead::Unreadable;
    QFile f(QString::fromStdString(path.string()));
    if (!f.open(QIODevice::ReadOnly)) return LineFileRead::Unreadable;
    // Asks for one byte more than the limit (4194305 for 4194304), so a file that grew after the
    // size check is noticed instead of being silently cut short.
    const QByteArray bytes = f.read(qint64(maxLineFileBytes) + 1);
    if (bytes.size() > qint64(maxLineFileBytes) || f.error() != QFileDevice::NoError) return LineFileRead::Unreadable;
    QString text = QString::fromUtf8(bytes);
    // CR LF must be replaced before lone CR, otherwise each Windows line ending would become two
    // breaks and add an empty line.
    text.replace("\r\n", "\n").replace('\r', '\n');
    QStringList read = text.split('\n');
    // A final line break yields one empty last piece: "a\nb\n" splits into "a", "b" and "". Only
    // that piece is dropped, so "a\n\n" still keeps its blank second line, and an empty file gives
    // an empty list.
    if (!read.isEmpty() && read.back().isEmpty()) read.removeLast();
    lines = read;
    return LineFileRead::Ok;
}

bool writeLineFile(const std::filesystem::path& path, const QStringList& lines) {
    std::vector<std::string> text;
    text.reserve(std::size_t(lines.size()));
    for (const QString& l : lines) text.push_back(l.toStdString());
    return writeListFile(path, text);
}

std::filesystem::path fileIgnoringCase(const std::filesystem::path& folder, const std::string& name) {
    const std::filesystem::path exact = folder / name;
    std::error_code ec;
    if (std::filesystem::exists(exact, ec)) return exact;
    // The error_code forms keep a missing or unreadable folder from throwing: the loop just ends
    // and the exact path is returned, which a caller can still use to create the file.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (equalsIgnoringCase(it->path().filename().string(), name)) return it->path();
    return exact;
}

std::filesystem::path libraryMarker(const std::filesystem::path& chosen) {
    std::string name = chosen.filename().string();
    if (!endsWithIgnoringCase(name, ".ovv")) name += ".ovv";
    std::filesystem::path folder = chosen.parent_path();
    // "club" becomes "club.ovv" in the "Parametres" folder; an absolute path keeps its own folder.
    if (chosen.is_relative()) folder = programFile(openingLibraryFolder) / folder;
    return folder / name;
}

std::filesystem::path libraryLineFile(const std::filesystem::path& marker, Side colour) {
    std::string name = marker.filename().string();
    // Drops the four characters of ".ovv" in any case: "Club.OVV" gives "Club_b.ouv" for White.
    if (endsWithIgnoringCase(name, ".ovv")) name.resize(name.size() - 4);
    return fileIgnoringCase(marker.parent_path(), name + (colour == White ? "_b.ouv" : "_n.ouv"));
}

bool loadWorkingLines(Side colour) {
    QStringList lines;
    if (!readOrEmpty(workingLineFile(colour), lines)) return false;
    sortOpeningLines(lines);
    openingList(colour)->SetItems(lines);
    return true;
}

bool saveWorkingLines(Side colour) { return writeReported(workingLineFile(colour), openingList(colour)->ItemsList()); }

bool saveOpeningLibrary(TForm1* form, const std::filesystem::path& marker, Side edited) {
    const Side other = edited == White ? Black : White;
    QStringList otherLines;
    // The other colour comes from disk, so changes to its on-screen list that were not saved do
    // not enter the library.
    if (!readOrEmpty(workingLineFile(other), otherLines)) return false;
    const QStringList editedLines = openingList(edited)->ItemsList();
    openingLibraryPath = marker;
    // The && chain fixes the order and stops at the first failure. The working file comes last, so
    // it changes only once the whole library is written; files written before a failure keep their
    // new content.
    return writeReported(marker, form->find<TListBox>("ListBox6")->ItemsList()) &&
           writeReported(libraryLineFile(marker, edited), editedLines) &&
           writeReported(libraryLineFile(marker, other), otherLines) &&
           writeReported(workingLineFile(edited), editedLines);
}

bool loadOpeningLibrary(const std::filesystem::path& marker) {
    QStringList white, black;
    for (auto [colour, lines] : {std::pair{White, &white}, std::pair{Black, &black}}) {
        const std::filesystem::path file = libraryLineFile(marker, colour);
        // Unlike a working file, a missing library file counts as a failure here, not as an empty
        // list.
        if (readLineFile(file, *lines) != LineFileRead::Ok) {
            reportUnreadable(file);
            return false;
        }
        sortOpeningLines(*lines);
    }
    openingLibraryPath = marker;
    openingList(White)->SetItems(white);
    openingList(Black)->SetItems(black);
    // The library becomes the working lists, for this run and the next start.
    return writeReported(workingLineFile(White), white) && writeReported(workingLineFile(Black), black);
}

void Changerbibliothqueouvertures1Click(TForm1* form, TObject*) {
    TOpenDialog& dialog = *form->OpenDialog1;
    dialog.Filter = openingLibraryFilter;
    dialog.FileName = "*.ovv";
    dialog.DefaultExt.clear();
    dialog.InitialDir = programFile(openingLibraryFolder);
    // Stays empty after a cancelled dialog or an unreadable library; loadOpeningLibrary sets it
    // again once both files are read.
    openingLibraryPath.clear();
    if (!dialog.Execute()) return;
    loadOpeningLibrary(std::filesystem::path(dialog.FileName.toStdString()));
}

void Bibliothquesactives1Click(TForm1* form, TObject*) {
    TMenuItem* item = form->item("Bibliothquesactives1");
    item->setChecked(!item->Checked());
    // The check mark and bookEnabled are flipped separately, so they stay in step only if they
    // agreed before. Code that changes one must change the other, as switchOpeningLinesOff does.
    bookEnabled = bookEnabled ? 0 : 1;
}
