// The program's one error box, through the platform's message-box service (scripted in tests).
#include "game/gamefile.h"
#include "platform/services.h"

int showError(const std::string& text) {
    return services().messageBox(QString::fromStdString(text), QStringLiteral("Erreur"), MB_OK | MB_ICONERROR);
}
