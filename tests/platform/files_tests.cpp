// File filters, the open and save dialogs, list boxes read and written whole, WAV durations.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/dialogs.h"
#include "platform/file_filters.h"
#include "platform/forms.h"
#include "platform/services.h"

namespace {
QByteArray readAll(const QString& path) {
    QFile f(path);
    // The marker keeps a file that cannot be opened apart from an empty one in the comparisons.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
// Returns void because ASSERT_TRUE needs it; a failure leaves only this helper, and the calling
// test goes on. The file is closed on return, so the bytes can be read back at once.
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
    // One matching pattern of the list is enough, but it must cover the whole name: "x.dam.bak"
    // fails "*.dam". "*.*" also takes a name without a dot.
    for (const Case& c : cases) EXPECT_EQ(c.matches, matchesPatterns(c.name, c.patterns)) << c.name;
}

TEST(FileFilters, FilterStringsAreReadTolerantly) {
    struct Case {
        const char* filter;
        std::vector<QStringList> patterns;
    };
    // Descriptions and patterns alternate between the bars, so four parts make two filters. With
    // no pattern part, the patterns come from the description's parentheses or from the text
    // itself, and a plain word such as "Tout" accepts everything.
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
        // The sizes must agree before the loop indexes both lists.
        ASSERT_EQ(c.patterns.size(), filters.size());
        for (std::size_t i = 0; i < filters.size(); ++i) EXPECT_EQ(c.patterns[i], filters[i].patterns);
    }
    EXPECT_EQ(QStringList({"Parties (*.dam)", "Tous (*.*)"}), qtNameFilters("Parties|*.dam|Tous|*.*"));
}

TEST(FileFilters, TheExtensionANameFilterGivesItsFiles) {
    // Only a single pattern of the form "*.ext" gives an extension, in lower case. Several
    // patterns, a wildcard extension or a partial name such as "partie*.dam" give an empty string,
    // since no one extension follows from them.
    EXPECT_EQ(QString("damt"), nameFilterExtension("Fichiers commentaires (*.DAMT)"));
    EXPECT_EQ(QString("txt"), nameFilterExtension("Fichiers texte (*.txt)"));
    EXPECT_EQ(QString("bmp"), nameFilterExtension("Picture (*.BMP)"));
    EXPECT_EQ(QString(), nameFilterExtension("Tous (*.*)"));
    EXPECT_EQ(QString(), nameFilterExtension("Textes (*.txt *.doc)"));
    EXPECT_EQ(QString(), nameFilterExtension("Parties (partie*.dam)"));
    EXPECT_EQ(QString(), nameFilterExtension("Tout (*)"));
}

// The real save dialog: a name typed without an extension takes that of the file type picked,
// or the default extension when the type is left as it is.
TEST(FileDialogs, AFileTypePickedInTheSaveDialogGivesItsExtensionToTheName) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Services real;
    FileDialogRequest r;
    r.save = true;
    r.filter = "Fichiers texte (*.txt)|*.TXT|Fichiers commentaires (*.damt)|*.DAMT";
    r.defaultExt = "txt";
    r.fileName = "*.txt";
    r.initialDir = dir.path().toStdString();
    auto typeIn = [&](const QString& name, int type) {
        // The dialog blocks inside fileDialog, so the typing has to be queued beforehand; the zero
        // timer fires once the dialog's own event loop runs.
        QTimer::singleShot(0, [name, type] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            // The object names are those of the widgets in Qt's own file dialog; a native dialog
            // would have no such children.
            auto* combo = d->findChild<QComboBox*>("fileTypeCombo");
            // A type of -1 leaves the file type as the dialog opened with it, so the default
            // extension applies.
            if (combo && type >= 0) {
                // As a click on the list of types does it.
                combo->setCurrentIndex(type);
                // Setting the index from code does not emit the activated signals, which Qt keeps
                // for the user's choice, so they are sent by hand.
                emit combo->activated(type);
                emit combo->textActivated(combo->currentText());
            }
            if (auto* edit = d->findChild<QLineEdit*>("fileNameEdit")) edit->setText(name);
            // accept is protected in QFileDialog, so it is invoked by name through the
            // meta-object.
            QMetaObject::invokeMethod(d, "accept");
        });
        const auto chosen = real.fileDialog(r);
        return chosen ? chosen->filename().string() : std::string("<cancelled>");
    };
    EXPECT_EQ("lecon.damt", typeIn("lecon", 1));
    EXPECT_EQ("lecon.txt", typeIn("lecon", -1));
    EXPECT_EQ("lecon.txt", typeIn("lecon", 0));
    // An extension typed by the user wins over the picked type.
    EXPECT_EQ("notes.text", typeIn("notes.text", 1));
}

TEST(FileFilters, ASaveNeverNamesAFileWithAWildcard) {
    // An empty result means the name is refused: wildcards, blanks, or a folder with no file name.
    // Otherwise the default extension, with or without its dot, is added only to a name that has
    // none.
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
    // Each Execute uses up one scripted answer. The first is refused for its wildcard, the second
    // gets the default extension, and the third call finds no answer left and counts as cancelled.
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
    // The text mixes CR LF, LF and CR endings. The two CR LF in a row give an empty item, and the
    // last line counts without an ending, which makes six items.
    write(in, QByteArray("un\r\ndeux\ntrois\rquatre é\r\n\r\ncinq"));
    ASSERT_TRUE(list->LoadFromFile(in.toStdString()));
    EXPECT_EQ(QStringList({"un", "deux", "trois", QString::fromUtf8("quatre é"), "", "cinq"}), list->ItemsList());

    // A missing file leaves the items as they were.
    EXPECT_FALSE(list->LoadFromFile(dir.filePath("none.txt").toStdString()));
    EXPECT_EQ(6, list->Count());

    const QString out = dir.filePath("out.txt");
    ASSERT_TRUE(list->SaveToFile(out.toStdString()));
    // Every item is closed with CR LF, the last one too, and é is written as its two UTF-8 bytes.
    // Reading this back must not add an empty item after the final ending.
    EXPECT_EQ(QByteArray("un\r\ndeux\r\ntrois\r\nquatre \xc3\xa9\r\n\r\ncinq\r\n"), readAll(out));
    auto* again = form.adopt(std::make_unique<TListBox>(&form, "Again", &form));
    ASSERT_TRUE(again->LoadFromFile(out.toStdString()));
    EXPECT_EQ(list->ItemsList(), again->ItemsList());

    // A save that cannot be made keeps the old file.
    write(dir.filePath("keep.txt"), "old\r\n");
    // Without write permission on the folder, no file can be created or replaced in it.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const bool saved = list->SaveToFile(dir.filePath("keep.txt").toStdString());
    // The permission must come back before the later writes and before QTemporaryDir removes the
    // folder.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The superuser is not held by folder permissions, so the save may succeed there; the old
    // content is only required when it failed.
    if (!saved) EXPECT_EQ(QByteArray("old\r\n"), readAll(dir.filePath("keep.txt")));
    EXPECT_FALSE(list->SaveToFile(dir.filePath("no/such/folder/x.txt").toStdString()));

    // An empty file is an empty list.
    write(dir.filePath("empty.txt"), "");
    ASSERT_TRUE(list->LoadFromFile(dir.filePath("empty.txt").toStdString()));
    EXPECT_EQ(0, list->Count());
}

namespace {

// A WAV file: RIFF header, optional odd-sized chunk, fmt chunk, data chunk claiming `claimed` bytes
// and holding `held`.
struct WavSpec {
    // The defaults agree with each other: 22050 samples a second of 2 bytes make 44100 bytes a
    // second, so 22050 bytes last 500 ms.
    std::uint16_t format = 1, channels = 1, bits = 16;
    std::uint32_t sampleRate = 22050, byteRate = 44100;
    std::uint32_t claimed = 22050, held = 22050;
    bool extraChunk = false, dataBeforeFmt = false;
    const char* riff = "RIFF";
    const char* wave = "WAVE";
};

QByteArray wavBytes(const WavSpec& w) {
    QByteArray b;
    // Numbers are written byte by byte, lowest first, as WAV requires whatever the machine's own
    // byte order.
    auto u32 = [&b](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&b](std::uint16_t v) {
        b.append(char(v & 0xFF));
        b.append(char(v >> 8));
    };
    auto data = [&] {
        b.append("data");
        u32(w.claimed);
        b.append(QByteArray(int(w.held), '\0'));
    };
    b.append(w.riff, 4);
    // 36 counts the WAVE tag (4), the fmt chunk (24) and the data chunk's header (8). With the 4
    // GB claim the sum wraps around in 32 bits, 0xFFFFFFF0 + 36 giving 20.
    u32(36 + w.claimed);
    b.append(w.wave, 4);
    if (w.extraChunk) {
        b.append("LIST");
        u32(3);
        // The chunk's size says 3, but a fourth byte pads it to an even length. A reader that
        // forgets the padding would look for fmt one byte too early. The length is passed because
        // the text contains a zero byte.
        b.append("abc\0", 4);  // odd size, padded
    }
    if (w.dataBeforeFmt) data();
    b.append("fmt ");
    u32(16);
    u16(w.format);
    u16(w.channels);
    u32(w.sampleRate);
    u32(w.byteRate);
    u16(std::uint16_t(w.channels * w.bits / 8));
    u16(w.bits);
    if (!w.dataBeforeFmt) data();
    return b;
}

}  // namespace

TEST(Sounds, TheDurationComesFromTheSamplesTheFileHolds) {
    QTemporaryDir dir;
    // The 60-byte file that froze the program: 1 byte a second, 4 GB claimed, 16 bytes held.
    const QByteArray frozen =
        QByteArray::fromHex("52494646 24000000 57415645 666d7420 10000000 01000100 01000000 01000000 "
                            "01000800 64617461 f0ffffff") +
        QByteArray(16, '\0');
    ASSERT_EQ(frozen.size(), 60);
    struct Case {
        const char* name;
        QByteArray bytes;
        std::int64_t ms;
    };
    // Starts from the valid default file and changes only the named fields, so each case differs
    // from a good file in what it tests.
    auto spec = [](auto change) {
        WavSpec w;
        change(w);
        return wavBytes(w);
    };
    // The duration is the smaller of claimed and held bytes over the byte rate: 11025 / 44100 is
    // 250 ms. The header takes 44 bytes, so left(44 + 4410) keeps 4410 bytes of samples, or 100
    // ms. left(30) stops inside the fmt chunk and left(40) inside the data header. A file that is
    // not consistent PCM gives 0.
    const Case cases[] = {
        {"true", wavBytes({}), 500},
        {"another chunk first", spec([](WavSpec& w) { w.extraChunk = true, w.sampleRate = 8000, w.byteRate = 16000, w.claimed = w.held = 16000; }), 1000},
        {"8-bit stereo", spec([](WavSpec& w) { w.channels = 2, w.bits = 8, w.byteRate = 44100; }), 500},
        {"claims 4 GB, holds half a second", spec([](WavSpec& w) { w.claimed = 0xFFFFFFF0u; }), 500},
        {"claims less than it holds", spec([](WavSpec& w) { w.claimed = 11025; }), 250},
        {"data cut short", wavBytes({}).left(44 + 4410), 100},
        {"no sample held", spec([](WavSpec& w) { w.held = 0; }), 0},
        {"header cut in the fmt chunk", wavBytes({}).left(30), 0},
        {"header cut before data", wavBytes({}).left(40), 0},
        {"zero byte rate", spec([](WavSpec& w) { w.byteRate = 0; }), 0},
        {"byte rate that does not follow from the rest", spec([](WavSpec& w) { w.byteRate = 1; }), 0},
        {"rate of one sample a second", frozen, 0},
        {"not PCM (float)", spec([](WavSpec& w) { w.format = 3; }), 0},
        {"no channel", spec([](WavSpec& w) { w.channels = 0; }), 0},
        {"samples before the format", spec([](WavSpec& w) { w.dataBeforeFmt = true; }), 0},
        {"not RIFF", spec([](WavSpec& w) { w.riff = "RIFX"; }), 0},
        {"RIFF but not WAVE", spec([](WavSpec& w) { w.wave = "AVI "; }), 0},
        {"text", "not a wave file", 0},
        {"empty", "", 0},
    };
    for (const Case& c : cases) {
        const QString file = dir.filePath("sound.wav");
        // Opening for writing truncates the file, so nothing of a longer previous case remains.
        write(file, c.bytes);
        EXPECT_EQ(wavDurationMs(file.toStdString()), c.ms) << c.name;
    }
    EXPECT_EQ(wavDurationMs(dir.filePath("none.wav").toStdString()), 0);

    // The real service does not play it and the program goes on (it used to wait 136 years).
    write(dir.filePath("Perdu.wav"), frozen);
    Services real;
    QElapsedTimer timer;
    timer.start();
    real.playSound(dir.filePath("Perdu.wav").toStdString());
    // The time covers the whole call, so a wait up to the cap would fail the test as well.
    EXPECT_LT(timer.elapsed(), maxSoundWaitMs);

    // However long a true file is, a sound holds the program a few seconds at most.
    write(dir.filePath("long.wav"), spec([](WavSpec& w) { w.sampleRate = 8000, w.byteRate = 16000, w.claimed = w.held = 16000 * 60; }));
    // 960000 bytes at 16000 a second are 60 s. The duration is reported in full; only the wait is
    // capped.
    EXPECT_EQ(wavDurationMs(dir.filePath("long.wav").toStdString()), 60000);
    EXPECT_EQ(soundWaitMs(dir.filePath("long.wav").toStdString()), maxSoundWaitMs);
    EXPECT_LE(maxSoundWaitMs, 5000);
}

TEST(Sounds, TheShippedSoundsArePlayable) {
    for (const char* name : {"son.wav", "gagne.wav", "Perdu.wav"}) {
        const std::int64_t ms = wavDurationMs(std::filesystem::path(PROGRAM_DIR) / name);
        // Zero is also the answer for a missing or unreadable file, so this covers both presence
        // and format.
        EXPECT_GT(ms, 0) << name;
        EXPECT_LT(ms, maxSoundWaitMs) << name << " is played whole";
    }
}

TEST(ScriptedServices, InputIsPlayedOneStepPerPumpAndTheClockIsTheScripts) {
    ScopedScriptedServices svc;
    int steps = 0;
    svc.input.push_back([&] { ++steps; });
    svc.input.push_back([&] { steps += 10; });
    services().processMessages(false);
    // The steps add 1 and 10, so the totals 1 and 11 show both the order and that each call plays
    // a single step.
    EXPECT_EQ(1, steps);
    services().processMessages(true);
    EXPECT_EQ(11, steps);
    EXPECT_EQ(2, svc.pumps);
    // Both calls count as pumps, but only the one passed true counts as a wait.
    EXPECT_EQ(1, svc.waits);
    svc.nowMs = 1234;
    EXPECT_EQ(1234, services().tickCount());
    svc.boxAnswers.push_back(IDNO);
    EXPECT_EQ(IDNO, services().messageBox("?", "Question", MB_YESNO));
    // The queued answer was used by the previous box; with none left, an MB_OK box answers IDOK.
    EXPECT_EQ(IDOK, services().messageBox("!", "Info", MB_OK));
    EXPECT_THROW(services().exitProcess(0), ProcessExit);
}
