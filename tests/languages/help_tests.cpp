// The help files: which one each language opens, and the files delivered in the program folder.
#include <QFile>
#include <QTextDocument>

#include "language_fixture.h"
#include "platform/application.h"

namespace {
using Help = LanguageFixture;

// Seven files serve six languages because some share: Dutch and Italian open the English manual
// and rules, while Spanish has its own manual but the English rules.
const char* const helpFiles[] = {"Solvagen.hlp",    "Solvagen_e.hlp",  "Solvagen_p.hlp", "Solvagen_es.hlp",
                                 "Rsolvagen_f.hlp", "Rsolvagen_e.hlp", "Rsolvagen_p.hlp"};
}  // namespace

TEST_F(Help, EachLanguageOpensItsManualAndItsRules) {
    struct Case {
        int checked;  // -1: no language item checked
        const char* manual;
        const char* rules;
    };
    const Case cases[] = {
        {0, "Solvagen.hlp", "Rsolvagen_f.hlp"},   {1, "Solvagen_e.hlp", "Rsolvagen_e.hlp"},
        {2, "Solvagen_e.hlp", "Rsolvagen_e.hlp"}, {3, "Solvagen_p.hlp", "Rsolvagen_p.hlp"},
        {4, "Solvagen_es.hlp", "Rsolvagen_e.hlp"}, {5, "Solvagen_e.hlp", "Rsolvagen_e.hlp"},
        {-1, "Solvagen_e.hlp", "Rsolvagen_e.hlp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.checked);
        checkOnly(c.checked);
        // The check marks decide, not languageCode.
        languageCode = 0;
        // Emptying the records for each case lets the checks below rely on entry 0 being the
        // manual and entry 1 the rules.
        scripted().helpFiles.clear();
        scripted().helpCommands.clear();
        Guide1Click(f, nullptr);
        EXPECT_EQ(QString(c.manual), Application->HelpFile);
        Rgles1Click(f, nullptr);
        EXPECT_EQ(QString(c.rules), Application->HelpFile);
        ASSERT_EQ(2u, scripted().helpFiles.size());
        // HelpFile holds the bare name, while the file recorded as opened carries the full path in
        // the program folder.
        EXPECT_EQ(savedDir / c.manual, scripted().helpFiles[0]);
        EXPECT_EQ(savedDir / c.rules, scripted().helpFiles[1]);
        EXPECT_EQ((std::vector<int>{3, 3}), scripted().helpCommands);
    }
    // Application outlives this test, so the name changed by the handlers is put back for the
    // tests that follow.
    Application->HelpFile = "Solvagen.hlp";
}

TEST_F(Help, TheMenuItemsOfHelpOpenThem) {
    Button8Click(f, nullptr);  // Spanish
    scripted().helpFiles.clear();
    // Going through the menu items also checks that they are connected to the handlers, which the
    // test above calls directly.
    f->item("Guide1")->userClick();
    f->item("Rgles1")->userClick();
    ASSERT_EQ(2u, scripted().helpFiles.size());
    EXPECT_EQ(savedDir / "Solvagen_es.hlp", scripted().helpFiles[0]);
    EXPECT_EQ(savedDir / "Rsolvagen_e.hlp", scripted().helpFiles[1]);
    Application->HelpFile = "Solvagen.hlp";
}

TEST_F(Help, EveryHelpFileIsDeliveredAsReadableHtml) {
    for (const char* name : helpFiles) {
        SCOPED_TRACE(name);
        QFile file(QString::fromStdString((savedDir / name).string()));
        // A file that cannot be opened ends the whole test, so the names after it in the list are
        // not checked in that run.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Decoding replaces invalid sequences, so encoding the text again gives back the same
        // bytes only if they were valid UTF-8. A leading byte order mark would be dropped and fail
        // the comparison too.
        const QString html = QString::fromUtf8(bytes);
        // Valid UTF-8 all through, declared as such for the viewer.
        EXPECT_EQ(bytes, html.toUtf8());
        EXPECT_TRUE(html.contains("charset=\"utf-8\"", Qt::CaseInsensitive));
        QTextDocument doc;
        doc.setHtml(html);
        EXPECT_FALSE(doc.metaInformation(QTextDocument::DocumentTitle).isEmpty());
        // A real page, not a placeholder; its contents list links only to its own sections.
        EXPECT_GT(doc.toPlainText().size(), 2500);
        // The prefix matches both http and https links, but only where the address stands in
        // double quotes.
        EXPECT_FALSE(html.contains("href=\"http", Qt::CaseInsensitive));
    }
}
