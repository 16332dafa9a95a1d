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
    if (!r.defaultExt.isEmpty()) {
        dialog.setDefaultSuffix(r.defaultExt);
        // A file type the user picks gives its own extension to a name typed without one.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, r](const QString& chosen) {
            const QString ext = nameFilterExtension(chosen);
            dialog.setDefaultSuffix(ext.isEmpty() ? r.defaultExt : ext);
        });
    }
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

namespace {
// A line wider than the page goes on over the next printed lines, broken after a blank where
// one fits, so that nothing of it falls off the paper's edge.
QStringList fitToWidth(const QString& line, const QFontMetrics& metrics, int width) {
    QStringList pieces;
    QString rest = line;
    while (metrics.horizontalAdvance(rest) > width) {
        qsizetype fits = 1;
        while (fits < rest.size() && metrics.horizontalAdvance(rest.left(fits + 1)) <= width) ++fits;
        const qsizetype blank = rest.lastIndexOf(' ', fits);
        const qsizetype cut = blank > 0 ? blank + 1 : fits;
        pieces << rest.left(cut);
        rest = rest.mid(cut);
    }
    pieces << rest;
    return pieces;
}
}  // namespace

bool Services::printText(const QStringList& lines) {
    QPrinter& out = printer();
    QPainter painter;
    if (!painter.begin(&out)) return false;
    painter.setFont(QFont("Monospace", 10));
    const int lineHeight = painter.fontMetrics().height();
    const QRect page = out.pageLayout().paintRectPixels(out.resolution());
    int y = lineHeight;
    for (const QString& line : lines) {
        for (const QString& piece : fitToWidth(line, painter.fontMetrics(), page.width())) {
            if (y > page.height() - lineHeight) {
                if (!out.newPage()) return false;
                y = lineHeight;
            }
            painter.drawText(0, y, piece);
            y += lineHeight;
        }
    }
    return painter.end() && out.printerState() != QPrinter::Error;
}

namespace {

std::uint32_t le32(const unsigned char* b) {
    return b[0] | (b[1] << 8) | (b[2] << 16) | (std::uint32_t(b[3]) << 24);
}
std::uint16_t le16(const unsigned char* b) { return std::uint16_t(b[0] | (b[1] << 8)); }

// The format chunk of a plain PCM stream the sound layer plays: any other description (compressed,
// float, an impossible rate or a byte rate that does not follow from the rest) is not played.
bool playablePcm(const unsigned char* fmt) {
    const std::uint16_t format = le16(fmt), channels = le16(fmt + 2), blockAlign = le16(fmt + 12),
                        bits = le16(fmt + 14);
    const std::uint32_t sampleRate = le32(fmt + 4), byteRate = le32(fmt + 8);
    if (format != 1 || channels < 1 || channels > 8) return false;
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
    if (sampleRate < 8000 || sampleRate > 192000) return false;
    return blockAlign == channels * (bits / 8) && byteRate == sampleRate * blockAlign;
}

}  // namespace

std::int64_t wavDurationMs(const std::filesystem::path& wav) {
    std::ifstream in(wav, std::ios::binary);
    if (!in) return 0;
    // The sizes written in the file are not believed beyond the bytes it really holds.
    in.seekg(0, std::ios::end);
    const std::int64_t fileBytes = in.tellg();
    in.seekg(0);
    char header[12];
    if (!in.read(header, 12) || std::string(header, 4) != "RIFF" || std::string(header + 8, 4) != "WAVE") return 0;
    std::uint32_t byteRate = 0;
    std::int64_t at = 12;
    for (int chunks = 0; chunks < 64; ++chunks) {
        unsigned char head[8];
        in.seekg(at);
        if (!in.read(reinterpret_cast<char*>(head), 8)) return 0;
        const std::string tag(reinterpret_cast<const char*>(head), 4);
        const std::int64_t size = le32(head + 4);
        at += 8;
        if (tag == "fmt ") {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16) || !playablePcm(fmt)) return 0;
            byteRate = le32(fmt + 8);
        } else if (tag == "data") {
            if (byteRate == 0) return 0;  // no format before the samples
            const std::int64_t held = std::min(size, fileBytes - at);
            return held > 0 ? held * 1000 / byteRate : 0;
        }
        at += size + (size & 1);
        if (at >= fileBytes) return 0;
    }
    return 0;
}

std::int64_t soundWaitMs(const std::filesystem::path& wav) {
    return std::min(wavDurationMs(wav), maxSoundWaitMs);
}

void Services::playSound(const std::filesystem::path& wav) {
    const std::int64_t wait = soundWaitMs(wav);
    if (wait <= 0) return;
    QElapsedTimer timer;
    timer.start();
    if (!QMediaDevices::audioOutputs().isEmpty()) {
        QSoundEffect effect;
        effect.setSource(QUrl::fromLocalFile(QString::fromStdString(wav.string())));
        effect.play();
        // Synchronous: no user input is handled while the sound plays. The device may start late,
        // but never past the bound.
        while (timer.elapsed() < std::min(wait + 2000, maxSoundWaitMs)) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
            if (effect.status() == QSoundEffect::Error) break;
            if (timer.elapsed() > 200 && !effect.isPlaying()) return;
            QThread::msleep(5);
        }
    }
    while (timer.elapsed() < wait) QThread::msleep(std::min<std::int64_t>(20, wait - timer.elapsed()));
}

bool Services::startEditor(const std::filesystem::path& file) {
    return QProcess::startDetached("xdg-open", {QString::fromStdString(file.string())});
}

void Services::showHelp(const std::filesystem::path& file, int /*command*/) {
    // Like the system's help viewer, one window serves every request.
    if (!helpViewer_) {
        helpViewer_ = new QTextBrowser;
        helpViewer_->setAttribute(Qt::WA_DeleteOnClose);
        helpViewer_->resize(700, 500);
    }
    QTextBrowser* viewer = helpViewer_;
    viewer->setWindowTitle(QString::fromStdString(file.filename().string()));
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec))
        viewer->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    else  // the viewer says so rather than showing an empty page
        viewer->setPlainText(QString::fromStdString(file.filename().string()) + " : fichier introuvable");
    viewer->setWindowState(viewer->windowState() & ~Qt::WindowMinimized);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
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
