#include "platform/services.h"

#include <QApplication>
#include <QAudioDevice>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QMediaDevices>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QSoundEffect>
#include <QTextBrowser>
#include <QThread>
#include <QUrl>
#include <chrono>
#include <cstdlib>
#include <fstream>

#include "platform/file_filters.h"

namespace {
Services realServices;
Services* current = &realServices;

QWidget* activeWindowOrNull() { return QApplication::activeWindow(); }
}  // namespace

Services& services() { return *current; }
void setServices(Services* s) { current = s ? s : &realServices; }

int Services::messageBox(const QString& text, const QString& caption, int flags) {
    QMessageBox box(activeWindowOrNull());
    box.setText(text);
    box.setWindowTitle(caption);
    switch (flags & 0xF0) {
        case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
        case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
        case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
        case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
        default: break;
    }
    switch (flags & 0x0F) {
        case MB_OKCANCEL: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case MB_YESNOCANCEL: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
        case MB_YESNO: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        default: box.setStandardButtons(QMessageBox::Ok); break;
    }
    switch (box.exec()) {
        case QMessageBox::Ok: return IDOK;
        case QMessageBox::Yes: return IDYES;
        case QMessageBox::No: return IDNO;
        default: return IDCANCEL;
    }
}

std::optional<std::filesystem::path> Services::fileDialog(const FileDialogRequest& r) {
    QFileDialog dialog(activeWindowOrNull(), r.title);
    // Qt's own dialog matches the name filters ignoring case.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(r.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!r.initialDir.empty()) dialog.setDirectory(QString::fromStdString(r.initialDir.string()));
    const QStringList filters = qtNameFilters(r.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        const int i = r.filterIndex - 1;
        if (i >= 0 && i < filters.size()) dialog.selectNameFilter(filters[i]);
    }
    if (!r.fileName.isEmpty() && !containsWildcard(r.fileName)) dialog.selectFile(r.fileName);
    if (!r.defaultExt.isEmpty()) dialog.setDefaultSuffix(r.defaultExt);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return std::filesystem::path(dialog.selectedFiles().first().toStdString());
}

Services::Services() = default;
Services::~Services() = default;

QPrinter& Services::printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>();
    return *printer_;
}

bool Services::printDialog() {
    QPrintDialog dialog(&printer(), activeWindowOrNull());
    return dialog.exec() == QDialog::Accepted;
}

bool Services::printText(const QStringList& lines) {
    QPrinter& out = printer();
    QPainter painter;
    if (!painter.begin(&out)) return false;
    painter.setFont(QFont("Monospace", 10));
    const int lineHeight = painter.fontMetrics().height();
    const int pageHeight = out.pageLayout().paintRectPixels(out.resolution()).height();
    int y = lineHeight;
    for (const QString& line : lines) {
        if (y > pageHeight - lineHeight) {
            if (!out.newPage()) return false;
            y = lineHeight;
        }
        painter.drawText(0, y, line);
        y += lineHeight;
    }
    return painter.end() && out.printerState() != QPrinter::Error;
}

std::int64_t wavDurationMs(const std::filesystem::path& wav) {
    std::ifstream in(wav, std::ios::binary);
    char header[12];
    if (!in.read(header, 12) || std::string(header, 4) != "RIFF" || std::string(header + 8, 4) != "WAVE") return 0;
    std::uint32_t byteRate = 0;
    for (int chunks = 0; chunks < 64; ++chunks) {
        char id[4];
        unsigned char sz[4];
        if (!in.read(id, 4) || !in.read(reinterpret_cast<char*>(sz), 4)) return 0;
        const std::uint32_t size = sz[0] | (sz[1] << 8) | (sz[2] << 16) | (std::uint32_t(sz[3]) << 24);
        const std::string tag(id, 4);
        if (tag == "fmt " && size >= 16) {
            unsigned char fmt[16];
            if (!in.read(reinterpret_cast<char*>(fmt), 16)) return 0;
            byteRate = fmt[8] | (fmt[9] << 8) | (fmt[10] << 16) | (std::uint32_t(fmt[11]) << 24);
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (tag == "data") {
            return byteRate ? std::int64_t(size) * 1000 / byteRate : 0;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return 0;
}

void Services::playSound(const std::filesystem::path& wav) {
    const std::int64_t duration = wavDurationMs(wav);
    if (duration <= 0) return;
    QElapsedTimer timer;
    timer.start();
    if (!QMediaDevices::audioOutputs().isEmpty()) {
        QSoundEffect effect;
        effect.setSource(QUrl::fromLocalFile(QString::fromStdString(wav.string())));
        effect.play();
        // Synchronous: no user input is handled while the sound plays.
        while (timer.elapsed() < duration + 2000) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
            if (effect.status() == QSoundEffect::Error) break;
            if (timer.elapsed() > 200 && !effect.isPlaying()) return;
            QThread::msleep(5);
        }
    }
    while (timer.elapsed() < duration) QThread::msleep(std::min<std::int64_t>(20, duration - timer.elapsed()));
}

bool Services::startEditor(const std::filesystem::path& file) {
    return QProcess::startDetached("xdg-open", {QString::fromStdString(file.string())});
}

void Services::showHelp(const std::filesystem::path& file, int /*command*/) {
    auto* viewer = new QTextBrowser;
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->setWindowTitle(QString::fromStdString(file.filename().string()));
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec))
        viewer->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    else  // the viewer says so rather than showing an empty page
        viewer->setPlainText(QString::fromStdString(file.filename().string()) + " : fichier introuvable");
    viewer->resize(700, 500);
    viewer->show();
}

std::int64_t Services::tickCount() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::time_t Services::calendarTime() { return std::time(nullptr); }

void Services::processMessages(bool wait) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(wait ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
}

void Services::exitProcess(int status) {
    std::fflush(stdout);
    std::exit(status);
}

int ScriptedServices::messageBox(const QString& text, const QString& caption, int flags) {
    boxes.push_back({text, caption, flags});
    if (boxAnswers.empty()) return IDOK;
    const int a = boxAnswers.front();
    boxAnswers.pop_front();
    return a;
}

std::optional<std::filesystem::path> ScriptedServices::fileDialog(const FileDialogRequest& request) {
    dialogs.push_back(request);
    if (dialogAnswers.empty()) return std::nullopt;
    auto a = dialogAnswers.front();
    dialogAnswers.pop_front();
    return a;
}

void ScriptedServices::processMessages(bool wait) {
    ++pumps;
    if (wait) ++waits;
    if (!input.empty()) {
        auto step = std::move(input.front());
        input.pop_front();
        step();
    }
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void ScriptedServices::exitProcess(int status) {
    exits.push_back(status);
    throw ProcessExit(status);
}
