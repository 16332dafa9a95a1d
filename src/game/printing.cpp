/*
 * Turns the move listing shown on the form into rows of text and hands them to the print service
 * once the print dialog is accepted; an error box follows if the service reports failure.
 */
#include "game/printing.h"

#include "engine/board.h"
#include "game/gamefile.h"
#include "game/text_export.h"
#include "platform/services.h"

QStringList printedMoveList(const std::string& white, const std::string& black,
                            const std::vector<std::string>& listing, int moveNumber) {
    QStringList out{QString::fromStdString(white + "x" + black + " ")};
    const int lines = completeListingLines(moveNumber, static_cast<int>(listing.size()));
    QString line;
    for (int i = 0; i < lines; ++i) {
        line += QString::fromStdString(listing[i]) + " ";
        if (i % 3 == 2) {
            out << line;
            line.clear();
        }
    }
    // Seven complete lines give two rows inside the loop, and the seventh is left over for this
    // shorter row.
    if (!line.isEmpty()) out << line;
    return out;
}

void Imprimer1Click(TForm1* form, TObject*) {
    // Printed on what the dialog chose: a printer or a PDF file.
    if (!form->PrintDialog1->Execute()) return;
    const QStringList lines = printedMoveList(shownWhiteName(form), shownBlackName(form), shownListing(form), moveNumber);
    if (!services().printText(lines)) showError(printFailedText);
}
