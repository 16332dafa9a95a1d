#pragma once
// Everything that blocks or reaches outside the process, behind one interface: the real form on
// Qt and the operating system, and a scripted form for tests.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <ctime>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Message box flags and answers, as the Windows call takes and gives them.
constexpr int MB_OK = 0x00, MB_OKCANCEL = 0x01, MB_YESNOCANCEL = 0x03, MB_YESNO = 0x04;
constexpr int MB_ICONERROR = 0x10, MB_ICONQUESTION = 0x20, MB_ICONWARNING = 0x30, MB_ICONINFORMATION = 0x40;
constexpr int IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7;

struct FileDialogRequest {
    bool save = false;
    QString title;
    QString filter;  // "Description|*.dam;*.DAM|Tous|*.*"
    int filterIndex = 1;
    std::filesystem::path initialDir;
    QString fileName;
    QString defaultExt;
};

class QPrinter;
class QTextBrowser;

class Services {
public:
    Services();
    virtual ~Services();
    virtual int messageBox(const QString& text, const QString& caption, int flags);
    // The chosen path, or nothing when cancelled.
    virtual std::optional<std::filesystem::path> fileDialog(const FileDialogRequest& request);
    // The print dialog sets up printer(): the printer, or a PDF file, with its options.
    virtual bool printDialog();
    // Prints plain text lines on printer(); false when it failed.
    virtual bool printText(const QStringList& lines);
    // The printer as the last print dialog left it (the system's default before any).
    QPrinter& printer();
    // Plays a WAV file to its end; with no audio device it waits the file's duration (both bounded
    // by maxSoundWaitMs).
    virtual void playSound(const std::filesystem::path& wav);
    // Opens the file in the desktop's editor (an argument list, never a shell).
    virtual bool startEditor(const std::filesystem::path& file);
    // Shows the help file in the one help viewer, brought to the front when it is already open.
    virtual void showHelp(const std::filesystem::path& file, int command);
    // Milliseconds of a monotonic clock.
    virtual std::int64_t tickCount();
    // Seconds of the calendar (the random seed).
    virtual std::time_t calendarTime();
    // Handles pending window events; when `wait` is set it first waits for one to arrive.
    virtual void processMessages(bool wait);
    [[noreturn]] virtual void exitProcess(int status);

private:
    std::unique_ptr<QPrinter> printer_;
    QPointer<QTextBrowser> helpViewer_;  // null once the user has closed it
};

Services& services();
// nullptr restores the real services. The services must outlive their use.
void setServices(Services* s);

// Thrown by the scripted services where the real ones would end the process.
struct ProcessExit : std::runtime_error {
    int status;
    explicit ProcessExit(int s) : std::runtime_error("process exit"), status(s) {}
};

// Answers given in advance and a record of what was asked, for tests.
class ScriptedServices : public Services {
public:
    struct Box {
        QString text, caption;
        int flags;
    };
    std::vector<Box> boxes;
    std::deque<int> boxAnswers;  // IDOK when empty
    std::deque<std::optional<std::filesystem::path>> dialogAnswers;  // cancel when empty
    std::vector<FileDialogRequest> dialogs;
    bool printAnswer = true;
    std::vector<QStringList> printed;
    std::vector<std::filesystem::path> sounds, editorFiles, helpFiles;
    std::vector<int> helpCommands;
    std::int64_t nowMs = 0;
    std::time_t calendar = 1000000;
    // Input played by the message pump, one entry per call; the real Qt events are handled too.
    std::deque<std::function<void()>> input;
    int pumps = 0, waits = 0;
    std::vector<int> exits;

    int messageBox(const QString& text, const QString& caption, int flags) override;
    std::optional<std::filesystem::path> fileDialog(const FileDialogRequest& request) override;
    bool printDialog() override { return printAnswer; }
    bool printText(const QStringList& lines) override {
        printed.push_back(lines);
        return printAnswer;
    }
    void playSound(const std::filesystem::path& wav) override { sounds.push_back(wav); }
    bool startEditor(const std::filesystem::path& file) override {
        editorFiles.push_back(file);
        return true;
    }
    void showHelp(const std::filesystem::path& file, int command) override {
        helpFiles.push_back(file);
        helpCommands.push_back(command);
    }
    std::int64_t tickCount() override { return nowMs; }
    std::time_t calendarTime() override { return calendar; }
    void processMessages(bool wait) override;
    [[noreturn]] void exitProcess(int status) override;
};

// Installs scripted services for the lifetime of the object.
class ScopedScriptedServices : public ScriptedServices {
public:
    ScopedScriptedServices() { setServices(this); }
    ~ScopedScriptedServices() override { setServices(nullptr); }
};

// Duration in milliseconds of the samples a PCM WAV file really holds; 0 when it is not a PCM WAV
// the sound layer plays (then it is not played).
std::int64_t wavDurationMs(const std::filesystem::path& wav);
// A sound holds the program at most this long, whatever its file says.
constexpr std::int64_t maxSoundWaitMs = 4000;
// How long playSound waits for the file: its duration, bounded.
std::int64_t soundWaitMs(const std::filesystem::path& wav);
