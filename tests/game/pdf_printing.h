#pragma once
// The real print dialog and printer, with "Print to File (PDF)" chosen: what a person gets who
// prints to a file. The dialog is confirmed as soon as it shows.
#include <QApplication>
#include <QDialog>
#include <QPrinter>
#include <QProcess>
#include <QTimer>
#include <filesystem>
#include <string>

#include "computer_turn_fixture.h"

struct PdfPrintingServices : TickingServices {
    std::filesystem::path pdf;
    int dialogsShown = 0;

    explicit PdfPrintingServices(std::filesystem::path file) : pdf(std::move(file)) {
        printer().setOutputFormat(QPrinter::PdfFormat);
        printer().setOutputFileName(QString::fromStdString(pdf.string()));
    }
    bool printDialog() override {
        QTimer::singleShot(0, [this] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ++dialogsShown;
                dialog->accept();
            }
        });
        return Services::printDialog();
    }
    bool printText(const QStringList& lines) override { return Services::printText(lines); }
};

// The text of a PDF file as pdftotext reads it, one printed line per line.
inline std::string pdfText(const std::filesystem::path& pdf) {
    QProcess p;
    p.start("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
    if (!p.waitForFinished(20000) || p.exitCode() != 0) return "pdftotext failed: " + p.readAllStandardError().toStdString();
    return p.readAllStandardOutput().toStdString();
}
