#pragma once
// The application object: title, help file, the windows in creation order, the message pump,
// the standard exception box and the one loop the program runs in.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/forms.h"

class TApplication {
public:
    QString Title;
    QString HelpFile;
    // Takes a window; the first one becomes the main window.
    template <class T>
    T* CreateForm() {
        auto form = std::make_unique<T>();
        T* raw = form.get();
        forms.push_back(std::move(form));
        return raw;
    }
    const std::vector<std::unique_ptr<TForm>>& Forms() const { return forms; }
    TForm* MainForm() const { return forms.empty() ? nullptr : forms.front().get(); }

    // Handles the pending window events without waiting.
    void ProcessMessages();
    // The standard exception box.
    void ShowException(const QString& message);
    // Runs until Terminate: each round runs the installed pass, or waits for events while none.
    void Run();
    void Terminate() { terminated = true; }
    bool Terminated() const { return terminated; }
    // The pass the loop runs from now on (the game's main loop); empty: only events.
    std::function<void()> LoopPass;
    void DestroyForms();

private:
    std::vector<std::unique_ptr<TForm>> forms;
    bool terminated = false;
};

extern TApplication* Application;
