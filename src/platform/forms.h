#pragma once
// A window: a client area whose canvas is a backing image, a main menu, and window events.
#include <QImage>
#include <memory>

#include "platform/components.h"

class QMainWindow;

class TForm : public TControl {
public:
    TForm(TComponent* owner, std::string name);
    ~TForm() override;
    QWidget* clientWidget() const override;
    QMainWindow* window() const;

    void setCaption(const QString& text) override;
    void setColor(TColor c) override;
    // Client size; the window frame is added around it.
    void setClientSize(int width, int height);
    int ClientWidth() const;
    int ClientHeight() const;
    void ShowMaximized();

    // The client area's canvas: drawn at any moment, shown by the paint events.
    TCanvas& Canvas() { return canvas; }
    QImage& CanvasImage() { return canvasImage; }

    TMainMenu* Menu() const { return menu; }

    TNotifyEvent OnActivate;
    TNotifyEvent OnPaint;  // run when the client area first shows and when it grows
    TCloseQueryEvent OnCloseQuery;
    TNotifyEvent OnClose;

    // What the window does on these events (tests call them as the user's actions).
    void activated();
    void painted();
    bool closeRequested();

private:
    QImage canvasImage;
    TCanvas canvas;
    TMainMenu* menu;
    friend class FormSurface;
    void growCanvas(int width, int height);
};

// The windows' builder: a named control owned by `form`, inside `parent` (the form itself when
// nullptr), placed at its bounds, with its caption when one is given.
template <class T>
T* makeControl(TForm* form, TControl* parent, std::string name, int left, int top, int width, int height,
               const QString& caption = {}) {
    auto* c = form->adopt(std::make_unique<T>(form, std::move(name), parent ? parent : form));
    c->setBounds(left, top, width, height);
    if (!caption.isNull()) c->setCaption(caption);
    return c;
}
