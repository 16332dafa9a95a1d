// The real help viewer: one window for every request, as the system's viewer is.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTextBrowser>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/services.h"

namespace {
// Asks the platform's help service for several files in turn and checks that one visible text
// browser serves them all, with the right title and text. The test finds the viewer by scanning
// the application's top-level widgets, so it needs a running QApplication. Hidden browsers are
// left out of the scan, which is why a closed viewer no longer counts.
std::vector<QTextBrowser*> shownViewers() {
    std::vector<QTextBrowser*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<QTextBrowser*>(w); b && b->isVisible()) out.push_back(b);
    return out;
}

void closeViewers() {
    for (QTextBrowser* b : shownViewers()) b->close();
    // No event loop runs between the steps of the test, so a deletion that closing has posted must
    // be delivered here by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
}  // namespace

TEST(HelpViewer, EveryRequestShowsTheOneViewerWithTheFileAskedFor) {
    // The process id in the folder name keeps test processes running at the same time out of each
    // other's files.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("solvagen_help_" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "Solvagen.hlp") << "<html><body>Manuel</body></html>";
    std::ofstream(dir / "Rsolvagen_f.hlp") << "<html><body>Règles</body></html>";
    Services real;
    struct Request {
        const char* file;
        const char* shown;
    };
    // The first file comes back after another one, so going back is covered too. The last file is
    // never written, and its expected text is the message shown in place of a page.
    const Request requests[] = {{"Solvagen.hlp", "Manuel"},
                                {"Rsolvagen_f.hlp", "Règles"},
                                {"Solvagen.hlp", "Manuel"},
                                {"Solvagen_p.hlp", "Solvagen_p.hlp : fichier introuvable"}};
    QTextBrowser* first = nullptr;
    for (const Request& r : requests) {
        SCOPED_TRACE(r.file);
        real.showHelp(dir / r.file, 3);
        const std::vector<QTextBrowser*> viewers = shownViewers();
        EXPECT_EQ(1u, viewers.size());
        // EXPECT_EQ does not stop the test, and back() on an empty vector is undefined.
        if (viewers.empty()) continue;
        QTextBrowser* front = viewers.back();
        if (!first) first = front;
        EXPECT_EQ(first, front);
        EXPECT_EQ(r.file, front->windowTitle().toStdString());
        EXPECT_EQ(r.shown, front->toPlainText().trimmed().toStdString());
    }
    // Once the person has closed it, the next request opens it again.
    closeViewers();
    real.showHelp(dir / "Rsolvagen_f.hlp", 3);
    EXPECT_EQ(1u, shownViewers().size());
    closeViewers();
    std::filesystem::remove_all(dir);
}
