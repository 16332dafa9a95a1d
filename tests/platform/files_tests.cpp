// File filters, the open and save dialogs, list boxes read and written whole, WAV durations.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <memory>

#include "platform/dialogs.h"
#include "platform/file_filters.h"
#include "platform/forms.h"
#include "platform/services.h"

namespace {
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
}  // namespace

TEST(FileFilters, PatternsMatchIgnoringCase) {
    struct Case {
        const char* name;
        QStringList patterns;
        bool matches;
    };
    const Case cases[] = {
        {"x.dam", {"*.DAM"}, true},       {"X.DAM", {"*.dam"}, true},     {"Ouvert_b.OUV", {"*.ouv"}, true},
        {"x.dam.bak", {"*.dam"}, false},  {"x.par", {"*.dam", "*.par"}, true}, {"anything", {"*.*"}, true},
        {"x.txt", {"*.dam"}, false},      {"lesson1.dam", {"lesson?.dam"}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(c.matches, matchesPatterns(c.name, c.patterns)) << c.name;
}

TEST(FileFilters, FilterStringsAreReadTolerantly) {
    struct Case {
        const char* filter;
        std::vector<QStringList> patterns;
    };
    const Case cases[] = {
        {"Parties|*.dam|Tous|*.*", {{"*.dam"}, {"*.*"}}},
        {" Parties | *.dam ; *.DAM ", {{"*.dam", "*.DAM"}}},
        {"Parties (*.dam)", {{"*.dam"}}},                // description only
        {"*.txt", {{"*.txt"}}},                          // patterns only
        {"Textes|*.txt,*.doc", {{"*.txt", "*.doc"}}},    // comma between patterns
        {"Tout", {{"*"}}},
        {"Parties|*.dam|", {{"*.dam"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        const auto filters = parseFileFilter(c.filter);
        ASSERT_EQ(c.patterns.size(), filters.size());
        for (std::size_t i = 0; i < filters.size(); ++i) EXPECT_EQ(c.patterns[i], filters[i].patterns);
    }
    EXPECT_EQ(QStringList({"Parties (*.dam)", "Tous (*.*)"}), qtNameFilters("Parties|*.dam|Tous|*.*"));
}

TEST(FileFilters, ASaveNeverNamesAFileWithAWildcard) {
    EXPECT_EQ(QString(), finishSaveName("*.dam", "dam"));
    EXPECT_EQ(QString(), finishSaveName("/tmp/partie?.dam", "dam"));
    EXPECT_EQ(QString(), finishSaveName("  ", "dam"));
    EXPECT_EQ(QString(), finishSaveName("/tmp/", "dam"));
    EXPECT_EQ(QString("/tmp/partie.dam"), finishSaveName("/tmp/partie", "dam"));
    EXPECT_EQ(QString("/tmp/partie.dam"), finishSaveName("/tmp/partie", ".dam"));
    EXPECT_EQ(QString("/tmp/partie.txt"), finishSaveName("/tmp/partie.txt", "dam"));

    ScopedScriptedServices svc;
    TForm form(nullptr, "Dialogs");
    TSaveDialog save(&form, "SaveDialog1");
    save.DefaultExt = "dam";
    save.Filter = "Parties|*.dam";
    save.FileName = "*.dam";
    svc.dialogAnswers.push_back(std::filesystem::path("/tmp/*.dam"));
    EXPECT_FALSE(save.Execute());
    svc.dialogAnswers.push_back(std::filesystem::path("/tmp/mine"));
    ASSERT_TRUE(save.Execute());
    EXPECT_EQ(QString("/tmp/mine.dam"), save.FileName);
    EXPECT_TRUE(svc.dialogs.back().save);
    EXPECT_EQ(QString("Parties|*.dam"), svc.dialogs.back().filter);
    EXPECT_FALSE(save.Execute());  // cancelled

    TOpenDialog open(&form, "OpenDialog1");
    svc.dialogAnswers.push_back(std::filesystem::path("/tmp/x?.dam"));
    EXPECT_FALSE(open.Execute());
    svc.dialogAnswers.push_back(std::filesystem::path("/tmp/x.DAM"));
    ASSERT_TRUE(open.Execute());
    EXPECT_EQ(QString("/tmp/x.DAM"), open.FileName);
    EXPECT_FALSE(svc.dialogs.back().save);
}

TEST(ListBoxFiles, WholeFileLoadReadsAnyLineEndingAndSaveWritesCrLf) {
    QTemporaryDir dir;
    TForm form(nullptr, "Lists");
    auto* list = form.adopt(std::make_unique<TListBox>(&form, "List", &form));
    const QString in = dir.filePath("in.txt");
    write(in, QByteArray("un\r\ndeux\ntrois\rquatre é\r\n\r\ncinq"));
    ASSERT_TRUE(list->LoadFromFile(in.toStdString()));
    EXPECT_EQ(QStringList({"un", "deux", "trois", QString::fromUtf8("quatre é"), "", "cinq"}), list->ItemsList());

    // A missing file leaves the items as they were.
    EXPECT_FALSE(list->LoadFromFile(dir.filePath("none.txt").toStdString()));
    EXPECT_EQ(6, list->Count());

    const QString out = dir.filePath("out.txt");
    ASSERT_TRUE(list->SaveToFile(out.toStdString()));
    EXPECT_EQ(QByteArray("un\r\ndeux\r\ntrois\r\nquatre \xc3\xa9\r\n\r\ncinq\r\n"), readAll(out));
    auto* again = form.adopt(std::make_unique<TListBox>(&form, "Again", &form));
    ASSERT_TRUE(again->LoadFromFile(out.toStdString()));
    EXPECT_EQ(list->ItemsList(), again->ItemsList());

    // A save that cannot be made keeps the old file.
    write(dir.filePath("keep.txt"), "old\r\n");
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const bool saved = list->SaveToFile(dir.filePath("keep.txt").toStdString());
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!saved) EXPECT_EQ(QByteArray("old\r\n"), readAll(dir.filePath("keep.txt")));
    EXPECT_FALSE(list->SaveToFile(dir.filePath("no/such/folder/x.txt").toStdString()));

    // An empty file is an empty list.
    write(dir.filePath("empty.txt"), "");
    ASSERT_TRUE(list->LoadFromFile(dir.filePath("empty.txt").toStdString()));
    EXPECT_EQ(0, list->Count());
}

TEST(Sounds, TheDurationOfAWavFileComesFromItsHeader) {
    QTemporaryDir dir;
    auto wav = [](std::uint32_t byteRate, std::uint32_t dataBytes, bool extraChunk) {
        QByteArray b;
        auto u32 = [&b](std::uint32_t v) {
            for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xFF));
        };
        auto u16 = [&b](std::uint16_t v) {
            b.append(char(v & 0xFF));
            b.append(char(v >> 8));
        };
        b.append("RIFF");
        u32(0);
        b.append("WAVE");
        if (extraChunk) {
            b.append("LIST");
            u32(3);
            b.append("abc\0", 4);  // odd size, padded
        }
        b.append("fmt ");
        u32(16);
        u16(1);
        u16(1);
        u32(byteRate / 2);
        u32(byteRate);
        u16(2);
        u16(16);
        b.append("data");
        u32(dataBytes);
        b.append(QByteArray(int(dataBytes), '\0'));
        return b;
    };
    write(dir.filePath("a.wav"), wav(44100, 22050, false));
    EXPECT_EQ(500, wavDurationMs(dir.filePath("a.wav").toStdString()));
    write(dir.filePath("b.wav"), wav(8000, 8000, true));
    EXPECT_EQ(1000, wavDurationMs(dir.filePath("b.wav").toStdString()));
    write(dir.filePath("c.wav"), "not a wave file");
    EXPECT_EQ(0, wavDurationMs(dir.filePath("c.wav").toStdString()));
    EXPECT_EQ(0, wavDurationMs(dir.filePath("none.wav").toStdString()));
}

TEST(ScriptedServices, InputIsPlayedOneStepPerPumpAndTheClockIsTheScripts) {
    ScopedScriptedServices svc;
    int steps = 0;
    svc.input.push_back([&] { ++steps; });
    svc.input.push_back([&] { steps += 10; });
    services().processMessages(false);
    EXPECT_EQ(1, steps);
    services().processMessages(true);
    EXPECT_EQ(11, steps);
    EXPECT_EQ(2, svc.pumps);
    EXPECT_EQ(1, svc.waits);
    svc.nowMs = 1234;
    EXPECT_EQ(1234, services().tickCount());
    svc.boxAnswers.push_back(IDNO);
    EXPECT_EQ(IDNO, services().messageBox("?", "Question", MB_YESNO));
    EXPECT_EQ(IDOK, services().messageBox("!", "Info", MB_OK));
    EXPECT_THROW(services().exitProcess(0), ProcessExit);
}
