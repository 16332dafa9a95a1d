/*
 * Runs the main loop and reports errors from the code it calls. invokeHandler turns an exception
 * into a message box, so a failing handler or pass does not end the loop. Run goes round until
 * terminated is set, by Terminate or once the main window is no longer visible while no pass is
 * installed.
 */
#include "platform/application.h"

#include <exception>

#include "platform/services.h"

TApplication* Application = nullptr;

void invokeHandler(const std::function<void()>& call) {
    try {
        call();
    } catch (const ProcessExit&) {
        throw;  // a scripted end of the process travels up to the test
    } catch (const std::exception& e) {
        if (Application) Application->ShowException(QString::fromUtf8(e.what()));
        else services().messageBox(QString::fromUtf8(e.what()), "Erreur", MB_OK | MB_ICONERROR);
    } catch (...) {
        if (Application) Application->ShowException("Erreur inconnue");
    }
}

void TApplication::ProcessMessages() { services().processMessages(false); }

void TApplication::ShowException(const QString& message) {
    QString text = message.trimmed();
    if (!text.endsWith('.')) text += '.';
    services().messageBox(text, Title.isEmpty() ? QString("Erreur") : Title, MB_OK | MB_ICONERROR);
}

void TApplication::Run() {
    while (!terminated) {
        if (LoopPass) invokeHandler(LoopPass);
        else services().processMessages(true);
        if (MainForm() && !MainForm()->widget()->isVisible() && !LoopPass) {
            // The last window was closed.
            terminated = true;
        }
    }
}

// The last window made goes first, so the main window outlives the others.
void TApplication::DestroyForms() {
    while (!forms.empty()) forms.pop_back();
}
