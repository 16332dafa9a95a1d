#include "platform/forms.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

class FormSurface : public QWidget {
public:
    TForm* form;
    explicit FormSurface(TForm* f) : form(f) {}

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        p.fillRect(e->rect(), toQColor(form->Color()));
        p.drawImage(0, 0, form->canvasImage);
    }
    void resizeEvent(QResizeEvent*) override {
        if (width() > form->canvasImage.width() || height() > form->canvasImage.height()) {
            form->growCanvas(width(), height());
            QTimer::singleShot(0, this, [this] { form->painted(); });
        }
    }
    void mousePressEvent(QMouseEvent* e) override {
        form->userMouseDown(e->button() == Qt::RightButton ? TMouseButton::mbRight : TMouseButton::mbLeft,
                            int(e->position().x()), int(e->position().y()));
    }
};

namespace {
class FormWindow : public QMainWindow {
public:
    TForm* form;
    explicit FormWindow(TForm* f) : form(f) {}

protected:
    void changeEvent(QEvent* e) override {
        if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
            // After the event, so that a box shown by the handler does not re-enter it.
            QTimer::singleShot(0, this, [this] { form->activated(); });
        }
        QMainWindow::changeEvent(e);
    }
    void closeEvent(QCloseEvent* e) override {
        if (form->closeRequested()) e->accept();
        else e->ignore();
    }
};
}  // namespace

TForm::TForm(TComponent* owner, std::string name)
    : TControl(owner, std::move(name), new FormWindow(this), nullptr),
      canvas(&canvasImage, [this] { clientWidget()->update(); }),
      menu(nullptr) {
    auto* win = window();
    win->setCentralWidget(new FormSurface(this));
    menu = adopt(std::make_unique<TMainMenu>(this, "MainMenu1", win->menuBar()));
    canvas.Brush.Color = clSilver;
    growCanvas(812, 586);
}

TForm::~TForm() {
    // Components go first, while the window that holds their widgets still exists.
    while (!Components().empty()) Release(Components().back().get());
}

QMainWindow* TForm::window() const { return static_cast<QMainWindow*>(widget()); }
QWidget* TForm::clientWidget() const { return window()->centralWidget(); }

void TForm::setCaption(const QString& text) {
    caption = text;
    window()->setWindowTitle(text);
}
void TForm::setColor(TColor c) {
    color = c;
    clientWidget()->update();
}
void TForm::setClientSize(int width, int height) {
    const int menuHeight = window()->menuBar()->sizeHint().height();
    window()->resize(width, height + menuHeight);
    growCanvas(width, height);
}
int TForm::ClientWidth() const { return clientWidget()->width(); }
int TForm::ClientHeight() const { return clientWidget()->height(); }
void TForm::ShowMaximized() { window()->showMaximized(); }

void TForm::growCanvas(int width, int height) {
    width = std::max(width, canvasImage.width());
    height = std::max(height, canvasImage.height());
    if (width == canvasImage.width() && height == canvasImage.height()) return;
    QImage grown(width, height, QImage::Format_RGB32);
    grown.fill(toQColor(color));
    if (!canvasImage.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, canvasImage);
    }
    canvasImage = grown;
}

void TForm::activated() {
    if (OnActivate) invokeHandler([this] { OnActivate(this); });
}
void TForm::painted() {
    if (OnPaint) invokeHandler([this] { OnPaint(this); });
}
bool TForm::closeRequested() {
    bool canClose = true;
    if (OnCloseQuery) invokeHandler([this, &canClose] { OnCloseQuery(this, canClose); });
    if (canClose && OnClose) invokeHandler([this] { OnClose(this); });
    return canClose;
}
