// The program's one error box. Until the platform's message-box service is in, a plain
// QMessageBox, behind a pointer that tests and headless runs replace.
#include <QApplication>
#include <QMessageBox>
#include <QString>

#include "game/gamefile.h"

namespace {
int qtErrorBox(const std::string& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Erreur"), QString::fromStdString(text),
                    QMessageBox::Ok, QApplication::activeWindow());
    return box.exec();
}

ErrorBoxFunction errorBox = qtErrorBox;
}  // namespace

int showError(const std::string& text) { return errorBox(text); }

ErrorBoxFunction setErrorBox(ErrorBoxFunction box) {
    ErrorBoxFunction before = errorBox;
    errorBox = box ? box : qtErrorBox;
    return before;
}
