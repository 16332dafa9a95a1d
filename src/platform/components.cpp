/*
 * Wraps Qt widgets, timers and menu actions in named components that carry properties and event
 * handlers. User input arrives as a Qt event or signal, passes through a method such as userClick,
 * and reaches the program's handler inside invokeHandler, which catches ordinary exceptions before
 * they can unwind through Qt. Two trees exist side by side: the owner tree decides lifetime and
 * name lookup, the widget tree decides where things are drawn. Setters called by the program
 * change the widget without running the handlers meant for the user's actions.
 */
#include "platform/components.h"

#include <QAction>
#include <QButtonGroup>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "platform/fonts.h"

namespace {
// Buttons other than right and middle count as left, including the extra side buttons of some
// mice.
TMouseButton buttonOf(Qt::MouseButton b) {
    if (b == Qt::RightButton) return TMouseButton::mbRight;
    if (b == Qt::MiddleButton) return TMouseButton::mbMiddle;
    return TMouseButton::mbLeft;
}

Qt::Alignment qtAlignment(TAlignment a) {
    switch (a) {
        case TAlignment::taLeftJustify: return Qt::AlignLeft | Qt::AlignVCenter;
        case TAlignment::taRightJustify: return Qt::AlignRight | Qt::AlignVCenter;
        default: return Qt::AlignCenter;
    }
}

// A panel: raised bevel, background colour and its caption in the middle.
class PanelWidget : public QWidget {
public:
    TPanel* owner = nullptr;
    QString text;
    TColor color = clSilver;
    Qt::Alignment alignment = Qt::AlignCenter;
    bool raised = true;
    using QWidget::QWidget;

protected:
    // Paints from the widget's own copies of text, colour, alignment and bevel, which the TPanel
    // setters fill in. The right and bottom edges are drawn last, so their colour wins at the
    // top-right and bottom-left corner pixels.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), toQColor(color));
        const QColor light = raised ? QColor(255, 255, 255) : QColor(128, 128, 128);
        const QColor dark = raised ? QColor(128, 128, 128) : QColor(255, 255, 255);
        p.setPen(light);
        p.drawLine(0, 0, width() - 1, 0);
        p.drawLine(0, 0, 0, height() - 1);
        p.setPen(dark);
        p.drawLine(width() - 1, 0, width() - 1, height() - 1);
        p.drawLine(0, height() - 1, width() - 1, height() - 1);
        if (!text.isEmpty()) {
            p.setPen(palette().color(QPalette::WindowText));
            // The inset of 2 pixels at the sides and 1 above and below keeps the text off the
            // bevel lines.
            p.drawText(rect().adjusted(2, 1, -2, -1), int(alignment) | Qt::TextWordWrap, text);
        }
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (owner) owner->userMouseDown(buttonOf(e->button()), int(e->position().x()), int(e->position().y()));
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // Qt sends the release to the widget that was pressed, wherever the pointer is by then.
        // The rectangle test lets the user drag off the panel to call the click off. Other buttons
        // give a mouse-down but no click.
        if (owner && rect().contains(e->position().toPoint()) && e->button() == Qt::LeftButton) owner->userClick();
    }
};

// A picture: shows its bitmap, unscaled, from the top-left corner.
class ImageWidget : public QWidget {
public:
    TImage* owner = nullptr;
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        // The owner is filled in by TImage's constructor after the widget exists, so it can still
        // be null here.
        if (!owner) return;
        QPainter p(this);
        p.drawImage(0, 0, owner->Picture.Image());
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (owner) owner->userMouseDown(buttonOf(e->button()), int(e->position().x()), int(e->position().y()));
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (owner && rect().contains(e->position().toPoint()) && e->button() == Qt::LeftButton) owner->userClick();
    }
};

// QLabel has no click signal of its own, so press and release are passed on by hand, under the
// same rules as for panels and pictures.
class ClickableLabel : public QLabel {
public:
    TLabel* owner = nullptr;
    using QLabel::QLabel;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (owner) owner->userMouseDown(buttonOf(e->button()), int(e->position().x()), int(e->position().y()));
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (owner && rect().contains(e->position().toPoint()) && e->button() == Qt::LeftButton) owner->userClick();
    }
};

std::vector<std::string> missing;

// Children go into the parent's client widget, which need not be the parent's own widget. Without
// a parent the result is null and the new widget is left unparented.
QWidget* parentWidgetOf(TControl* parent) { return parent ? parent->clientWidget() : nullptr; }
}  // namespace

std::vector<std::string>& missingComponents() { return missing; }

// ---- TComponent

TComponent::TComponent(TComponent* o, std::string n) : owner(o), name(std::move(n)) {}
TComponent::~TComponent() {
    // Children first, last created first, so widgets go before their parents.
    while (!owned.empty()) owned.pop_back();
}

// Searches depth first, so a match deep inside an earlier child is found before a later direct
// child of the same name. The component the search starts from is not tested itself, and null
// means no match.
TComponent* TComponent::FindComponent(std::string_view n) const {
    for (const auto& c : owned) {
        if (c->name == n) return c.get();
        if (auto* deeper = c->FindComponent(n)) return deeper;
    }
    return nullptr;
}

void TComponent::noteMissing(std::string_view n) { missing.emplace_back(n); }

// One shared panel without owner or parent, made at the first call and kept for the life of the
// process. Changes made to it through one caller are seen by the next.
TControl* TComponent::standInControl() {
    static TPanel* dummy = new TPanel(nullptr, "");
    return dummy;
}

// Destroys the child at whatever depth it is owned: the direct children are tried first, then each
// subtree. Erasing the entry deletes the component and all it owns, so pointers to any of them are
// dead afterwards.
void TComponent::Release(TComponent* child) {
    for (auto it = owned.begin(); it != owned.end(); ++it)
        if (it->get() == child) {
            owned.erase(it);
            return;
        }
    for (auto& c : owned) c->Release(child);
}

// ---- TControl

TControl::TControl(TComponent* owner, std::string name, QWidget* widget, TControl* parent)
    : TComponent(owner, std::move(name)), w(widget), parentControl(parent) {
    if (QWidget* pw = parentWidgetOf(parent)) w->setParent(pw);
    // The widget must not be null at construction. The later methods do test for null: getters
    // then answer 0, false or an empty text, and setters do nothing.
    w->setFont(libraryFont("MS Sans Serif", 8));
}

TControl::~TControl() {
    if (w) delete w.data();
}

// isHidden() reads the control's own flag, so a control that was not hidden itself still counts as
// visible while its parent is hidden. isVisible() would answer false there.
bool TControl::Visible() const { return w && !w->isHidden(); }
void TControl::setVisible(bool v) {
    if (w) w->setVisible(v);
}
// Unlike Visible(), this does follow the parents, because Qt also marks the children of a disabled
// widget as disabled.
bool TControl::Enabled() const { return w && !w->testAttribute(Qt::WA_Disabled); }
void TControl::setEnabled(bool e) {
    if (w) w->setEnabled(e);
}
int TControl::Left() const { return w ? w->x() : 0; }
int TControl::Top() const { return w ? w->y() : 0; }
int TControl::Width() const { return w ? w->width() : 0; }
int TControl::Height() const { return w ? w->height() : 0; }
void TControl::setLeft(int v) {
    if (w) w->move(v, w->y());
}
void TControl::setTop(int v) {
    if (w) w->move(w->x(), v);
}
void TControl::setWidth(int v) {
    // Negative sizes are raised to 0, here and in setHeight and setBounds.
    if (w) w->resize(std::max(v, 0), w->height());
}
void TControl::setHeight(int v) {
    if (w) w->resize(w->width(), std::max(v, 0));
}
void TControl::setBounds(int l, int t, int wd, int h) {
    if (w) w->setGeometry(l, t, std::max(wd, 0), std::max(h, 0));
}
// Only the text is recorded here. Classes that show a caption override this and must store it as
// well as pass it to their widget.
void TControl::setCaption(const QString& text) { caption = text; }
QString TControl::Hint() const { return w ? w->toolTip() : QString(); }
void TControl::setHint(const QString& text) {
    if (w) w->setToolTip(text);
}
void TControl::setColor(TColor c) { color = c; }
void TControl::setFont(const QString& libraryName, int pointSize, bool bold) {
    if (!w) return;
    QFont f = libraryFont(libraryName, pointSize);
    f.setBold(bold);
    w->setFont(f);
}
void TControl::BringToFront() {
    if (w) w->raise();
}
void TControl::Repaint() {
    // update() queues a paint for the event loop. Nothing is redrawn before events are next
    // handled, and several calls in a row may end in one paint.
    if (w) w->update();
}
void TControl::userClick() {
    if (OnClick) invokeHandler([this] { OnClick(this); });
}
void TControl::userDblClick() {
    if (OnDblClick) invokeHandler([this] { OnDblClick(this); });
}
void TControl::userMouseDown(TMouseButton b, int x, int y) {
    if (OnMouseDown) invokeHandler([this, b, x, y] { OnMouseDown(this, b, x, y); });
}

// ---- TPanel

TPanel::TPanel(TComponent* owner, std::string name, TControl* parent)
    : TControl(owner, std::move(name), new PanelWidget, parent) {
    // Until this link is set, the widget ignores mouse events, since it tests owner before each
    // call.
    static_cast<PanelWidget*>(widget())->owner = this;
}
void TPanel::setCaption(const QString& text) {
    caption = text;
    static_cast<PanelWidget*>(widget())->text = text;
    widget()->update();
}
void TPanel::setColor(TColor c) {
    color = c;
    static_cast<PanelWidget*>(widget())->color = c;
    widget()->update();
}
void TPanel::setAlignment(TAlignment a) {
    static_cast<PanelWidget*>(widget())->alignment = qtAlignment(a);
    widget()->update();
}
void TPanel::setBevel(bool raised) {
    static_cast<PanelWidget*>(widget())->raised = raised;
    widget()->update();
}

// ---- TLabel

TLabel::TLabel(TComponent* owner, std::string name, TControl* parent)
    : TControl(owner, std::move(name), new ClickableLabel, parent) {
    static_cast<ClickableLabel*>(widget())->owner = this;
    // A QLabel centres its text vertically by default; here the text starts in the top-left
    // corner.
    label()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}
QLabel* TLabel::label() const { return static_cast<QLabel*>(widget()); }
void TLabel::setCaption(const QString& text) {
    caption = text;
    label()->setText(text);
}
void TLabel::setColor(TColor c) {
    color = c;
    // Giving a label a colour also makes it opaque, since Qt fills the background only with this
    // flag on. setTransparent(true) turns the fill off again but leaves the colour in the palette.
    label()->setAutoFillBackground(true);
    QPalette p = label()->palette();
    p.setColor(QPalette::Window, toQColor(c));
    label()->setPalette(p);
}
void TLabel::setAlignment(TAlignment a) { label()->setAlignment(qtAlignment(a)); }
void TLabel::setTransparent(bool t) { label()->setAutoFillBackground(!t); }
void TLabel::setFontColor(TColor c) {
    QPalette p = label()->palette();
    p.setColor(QPalette::WindowText, toQColor(c));
    label()->setPalette(p);
}

// ---- TEdit

TEdit::TEdit(TComponent* owner, std::string name, TControl* parent)
    : TControl(owner, std::move(name), new QLineEdit, parent) {
    // textEdited is raised by the user's typing but not by setText, so a program that fills the
    // field does not run its own OnChange.
    QObject::connect(static_cast<QLineEdit*>(widget()), &QLineEdit::textEdited, [this] {
        if (OnChange) invokeHandler([this] { OnChange(this); });
    });
}
QString TEdit::Text() const { return static_cast<QLineEdit*>(widget())->text(); }
void TEdit::setText(const QString& text) { static_cast<QLineEdit*>(widget())->setText(text); }

// ---- TListBox

TListBox::TListBox(TComponent* owner, std::string name, TControl* parent)
    : TControl(owner, std::move(name), new QListWidget, parent) {
    // itemClicked comes from the mouse on an existing line: a click on the empty part of the list
    // gives no event, and neither does a selection changed by the program.
    QObject::connect(list(), &QListWidget::itemClicked, [this] { userClick(); });
    QObject::connect(list(), &QListWidget::itemDoubleClicked, [this] { userDblClick(); });
    list()->setFont(libraryFont("MS Sans Serif", 8));
}
QListWidget* TListBox::list() const { return static_cast<QListWidget*>(widget()); }
int TListBox::Count() const { return list()->count(); }
QString TListBox::Item(int i) const { return i >= 0 && i < Count() ? list()->item(i)->text() : QString(); }
QStringList TListBox::ItemsList() const {
    QStringList out;
    for (int i = 0; i < Count(); ++i) out << list()->item(i)->text();
    return out;
}
void TListBox::Add(const QString& line) {
    // The list's signals are held while the program changes it, here and in the other methods that
    // edit or select lines, so that nothing connected to the list takes the change for the user's.
    const QSignalBlocker block(list());
    list()->addItem(line);
}
void TListBox::Insert(int i, const QString& line) {
    const QSignalBlocker block(list());
    // An index out of range is moved to the nearest end. In a list of 3 lines, 9 becomes 3 and
    // appends, and -1 becomes 0 and puts the line first.
    list()->insertItem(std::clamp(i, 0, Count()), line);
}
void TListBox::SetItem(int i, const QString& line) {
    const QSignalBlocker block(list());
    // An index equal to Count() appends, and any other index outside the list is ignored. With 3
    // lines, SetItem(3) adds a fourth and SetItem(4) does nothing.
    if (i >= 0 && i < Count()) list()->item(i)->setText(line);
    else if (i == Count()) list()->addItem(line);
}
void TListBox::Delete(int i) {
    const QSignalBlocker block(list());
    // takeItem removes the line from the list and hands its ownership over, so it must be deleted
    // here.
    if (i >= 0 && i < Count()) delete list()->takeItem(i);
}
void TListBox::Clear() {
    const QSignalBlocker block(list());
    list()->clear();
}
void TListBox::SetItems(const QStringList& lines) {
    const QSignalBlocker block(list());
    list()->clear();
    list()->addItems(lines);
}
int TListBox::ItemIndex() const { return list()->currentRow(); }
void TListBox::setItemIndex(int i) {
    const QSignalBlocker block(list());
    // Any index outside the list becomes -1, which leaves no current line.
    list()->setCurrentRow(i >= 0 && i < Count() ? i : -1);
}
void TListBox::setTopIndex(int i) {
    if (i >= 0 && i < Count()) list()->scrollToItem(list()->item(i), QAbstractItemView::PositionAtTop);
}
bool TListBox::LoadFromFile(const std::filesystem::path& path) {
    QFile f(QString::fromStdString(path.string()));
    // A file that cannot be opened leaves the present lines untouched, since they are replaced
    // only after the whole file is read.
    if (!f.open(QIODevice::ReadOnly)) return false;
    QString text = QString::fromUtf8(f.readAll());
    // The pairs must go first: replacing single '\r' characters first would turn each "\r\n" into
    // two line ends and add empty lines.
    text.replace("\r\n", "\n").replace('\r', '\n');
    QStringList lines = text.split('\n');
    // The line end that closes the last line would otherwise yield an extra empty line.
    // "a\r\nb\r\n" splits into "a", "b" and "", and two lines remain; an empty file gives an empty
    // list.
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    SetItems(lines);
    return true;
}
bool TListBox::SaveToFile(const std::filesystem::path& path) const {
    // QSaveFile writes to a temporary file and puts it in place at commit(), so a failed save
    // keeps the earlier file whole.
    QSaveFile f(QString::fromStdString(path.string()));
    if (!f.open(QIODevice::WriteOnly)) return false;
    QByteArray out;
    // Each line gets a line end, the last one too, which is the form LoadFromFile undoes.
    for (int i = 0; i < Count(); ++i) out += list()->item(i)->text().toUtf8() + "\r\n";
    if (f.write(out) != out.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

// ---- buttons

TButton::TButton(TComponent* owner, std::string name, TControl* parent)
    : TControl(owner, std::move(name), new QPushButton, parent) {
    QObject::connect(static_cast<QPushButton*>(widget()), &QPushButton::clicked, [this] { userClick(); });
}
void TButton::setCaption(const QString& text) {
    caption = text;
    static_cast<QPushButton*>(widget())->setText(text);
}
void TBitBtn::setGlyph(const QImage& glyph) {
    auto* b = static_cast<QPushButton*>(widget());
    b->setIcon(QIcon(QPixmap::fromImage(glyph)));
    // Without this, Qt would fit the icon to the style's default size instead of showing the glyph
    // at its own.
    b->setIconSize(glyph.size());
}

TSpeedButton::TSpeedButton(TComponent* owner, std::string name, TControl* parent)
    : TControl(owner, std::move(name), new QToolButton, parent) {
    auto* b = static_cast<QToolButton*>(widget());
    b->setAutoRaise(false);
    QObject::connect(b, &QToolButton::clicked, [this] { userClick(); });
    // A change reported by Glyph rebuilds the icon from the whole image, so code that alters the
    // glyph need not touch the button.
    Glyph.OnChange = [this] {
        auto* tb = static_cast<QToolButton*>(widget());
        tb->setIcon(QIcon(QPixmap::fromImage(Glyph.Image())));
        tb->setIconSize(Glyph.Image().size());
    };
}
void TSpeedButton::setCaption(const QString& text) {
    caption = text;
    static_cast<QToolButton*>(widget())->setText(text);
}
bool TSpeedButton::Down() const { return static_cast<QToolButton*>(widget())->isDown(); }
void TSpeedButton::setDown(bool d) {
    auto* b = static_cast<QToolButton*>(widget());
    const QSignalBlocker block(b);
    b->setCheckable(true);
    b->setChecked(d);
}

TRadioButton::TRadioButton(TComponent* owner, std::string name, TControl* parent)
    : TControl(owner, std::move(name), new QRadioButton, parent) {
    QObject::connect(static_cast<QRadioButton*>(widget()), &QRadioButton::clicked, [this] { userClick(); });
}
void TRadioButton::setCaption(const QString& text) {
    caption = text;
    static_cast<QRadioButton*>(widget())->setText(text);
}
bool TRadioButton::Checked() const { return static_cast<QRadioButton*>(widget())->isChecked(); }
void TRadioButton::setChecked(bool c) {
    auto* b = static_cast<QRadioButton*>(widget());
    const QSignalBlocker block(b);
    b->setChecked(c);
}

TGroupBox::TGroupBox(TComponent* owner, std::string name, TControl* parent)
    : TControl(owner, std::move(name), new QGroupBox, parent) {}
void TGroupBox::setCaption(const QString& text) {
    caption = text;
    static_cast<QGroupBox*>(widget())->setTitle(text);
}

TRadioGroup::TRadioGroup(TComponent* owner, std::string name, TControl* parent)
    : TControl(owner, std::move(name), new QGroupBox, parent) {}
void TRadioGroup::setCaption(const QString& text) {
    caption = text;
    static_cast<QGroupBox*>(widget())->setTitle(text);
}
void TRadioGroup::setItems(const QStringList& list) {
    // The buttons are children of the group's widget; deleting them first takes the old ones off
    // the screen before the new list is laid out.
    for (auto* b : buttons) delete b;
    buttons.clear();
    items = list;
    const int rowHeight = 18;
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], widget());
        b->setAutoExclusive(true);
        // Rows follow each other from 16 pixels down: the third button (i = 2) stands at 16 + 2 *
        // 18 = 52. The width is read now and not refitted later, so the group must have its size
        // before its items. A group 100 wide gives buttons of 84, and 40 is the least.
        b->setGeometry(8, 16 + i * rowHeight, std::max(Width() - 16, 40), rowHeight);
        // A widget added to a parent that is already on screen stays hidden until it is shown.
        b->show();
        QObject::connect(b, &QRadioButton::clicked, [this] { userClick(); });
        buttons.push_back(b);
    }
}
int TRadioGroup::ItemIndex() const {
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked()) return int(i);
    return -1;
}
void TRadioGroup::setItemIndex(int i) {
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        const QSignalBlocker block(buttons[k]);
        // Qt refuses to uncheck the checked button of an exclusive set, so exclusivity is lifted
        // around each change. That is what lets an index of -1, or any other without a button,
        // clear the whole group.
        buttons[k]->setAutoExclusive(false);
        buttons[k]->setChecked(int(k) == i);
        buttons[k]->setAutoExclusive(true);
    }
}

// ---- TImage

TImage::TImage(TComponent* owner, std::string name, TControl* parent)
    : TControl(owner, std::move(name), new ImageWidget, parent) {
    static_cast<ImageWidget*>(widget())->owner = this;
    // Changing the picture is enough to have it redrawn; the paint reads it afresh from the owner.
    Picture.OnChange = [this] { widget()->update(); };
}
bool TImage::LoadPicture(const std::filesystem::path& path) { return Picture.LoadFromFile(path); }

// ---- TTimer

TTimer::TTimer(TComponent* owner, std::string name) : TComponent(owner, std::move(name)), timer(new QTimer) {
    // The period is one second until it is set otherwise, and the timer stays stopped until
    // setEnabled(true).
    timer->setInterval(1000);
    QObject::connect(timer, &QTimer::timeout, [this] { fire(); });
}
TTimer::~TTimer() { delete timer; }
bool TTimer::Enabled() const { return timer->isActive(); }
void TTimer::setEnabled(bool e) {
    // Starting a running timer would begin its period again, so enabling it twice leaves the
    // current wait undisturbed.
    if (e && !timer->isActive()) timer->start();
    if (!e) timer->stop();
}
int TTimer::Interval() const { return timer->interval(); }
void TTimer::setInterval(int ms) { timer->setInterval(ms); }
void TTimer::fire() {
    if (OnTimer) invokeHandler([this] { OnTimer(this); });
}

// ---- menus

TMenuItem::TMenuItem(TComponent* owner, std::string name) : TComponent(owner, std::move(name)), act(new QAction), form(owner) {
    QObject::connect(act, &QAction::triggered, [this] { userClick(); });
}
TMenuItem::~TMenuItem() {
    // Once there is a submenu, act is the menu's own action and goes with the menu; a plain item's
    // action is deleted by itself.
    delete menu;
    if (!menu) delete act;
}
// Turns a plain item into a submenu at its first use and returns the same menu afterwards.
// Visibility, enabled state and caption move to the menu's own action, while the click connection
// ends with the old one. A QAction pointer taken earlier is dead after this.
QMenu* TMenuItem::ensureMenu() {
    if (!menu) {
        menu = new QMenu(caption);
        QAction* old = act;
        act = menu->menuAction();
        act->setVisible(old->isVisible());
        act->setEnabled(old->isEnabled());
        // An item that gets its first item becomes a submenu: it must keep its place in its menu.
        for (QObject* o : old->associatedObjects())
            if (auto* w = qobject_cast<QWidget*>(o)) {
                // The old action marks the place, so the new one goes in before it is removed.
                w->insertAction(old, act);
                w->removeAction(old);
            }
        delete old;
    }
    return menu;
}
void TMenuItem::setCaption(const QString& text) {
    caption = text;
    if (menu) menu->setTitle(text);
    act->setText(text);
}
void TMenuItem::setChecked(bool c) {
    // This is the program's own record of the mark, which userClick uses to undo Qt's flip.
    checked = c;
    // Only a checked item is checkable: an unchecked one shows no empty box beside its caption.
    act->setCheckable(c);
    const QSignalBlocker block(act);
    act->setChecked(c);
}
bool TMenuItem::Enabled() const { return act->isEnabled(); }
void TMenuItem::setEnabled(bool e) { act->setEnabled(e); }
bool TMenuItem::Visible() const { return act->isVisible(); }
void TMenuItem::setVisible(bool v) { act->setVisible(v); }
void TMenuItem::setShortCut(const QString& keys) { act->setShortcut(QKeySequence(keys)); }
TMenuItem* TMenuItem::AddItem(std::string itemName, const QString& itemCaption) {
    QMenu* m = ensureMenu();
    // The new item is owned by the form, or by this item when it has no owner, while items keeps
    // only a plain pointer for the menu's order. Names are therefore found from the form whatever
    // the depth of the submenu.
    if (!form) form = this;
    auto* item = form->adopt(std::make_unique<TMenuItem>(form, std::move(itemName)));
    item->setCaption(itemCaption);
    items.push_back(item);
    m->addAction(item->act);
    return item;
}
void TMenuItem::AddSeparator() { ensureMenu()->addSeparator(); }
void TMenuItem::userClick() {
    // Qt flips a checkable action itself; the check mark belongs to the program.
    if (act->isCheckable()) {
        const QSignalBlocker block(act);
        act->setChecked(checked);
    }
    // The mark is restored before the handler runs, so the handler starts from the program's state
    // and its own setChecked is what remains.
    if (OnClick) invokeHandler([this] { OnClick(this); });
}

TMainMenu::TMainMenu(TComponent* owner, std::string name, QMenuBar* b) : TComponent(owner, std::move(name)), bar(b) {}
TMenuItem* TMainMenu::AddMenu(std::string menuName, const QString& caption) {
    TComponent* form = Owner();
    auto* item = form->adopt(std::make_unique<TMenuItem>(form, std::move(menuName)));
    item->setCaption(caption);
    // Forces a menu even while it has no items, because the bar takes menus. With a null bar the
    // menu is still built and recorded but not attached.
    QMenu* m = item->ensureMenu();
    if (bar) bar->addMenu(m);
    menus.push_back(item);
    return item;
}

// ---- pages

TTabSheet::TTabSheet(TComponent* owner, std::string name, TControl* /*parent*/)
    : TControl(owner, std::move(name), new QWidget, nullptr) {}
void TTabSheet::setCaption(const QString& text) {
    caption = text;
    if (pages) {
        // The tab is looked up by its widget, as the page does not store its number. Before the
        // page has been added the result is -1 and only the caption is recorded.
        const int i = pages->tabs()->indexOf(widget());
        if (i >= 0) pages->tabs()->setTabText(i, text);
    }
}

namespace {
// Lets the page control ask OnChanging before a click on a tab changes the page.
class TabClickFilter : public QObject {
public:
    TPageControl* owner;
    explicit TabClickFilter(TPageControl* o) : owner(o) {}
    bool eventFilter(QObject* watched, QEvent* e) override {
        // All presses on the tab bar are swallowed, so Qt does not change the page itself. A press
        // on another tab goes to userSelectPage, and one on the current tab or beside the tabs
        // does nothing.
        if (e->type() == QEvent::MouseButtonPress) {
            auto* bar = static_cast<QTabBar*>(watched);
            const int i = bar->tabAt(static_cast<QMouseEvent*>(e)->position().toPoint());
            if (i >= 0 && i != bar->currentIndex()) owner->userSelectPage(i);
            return true;
        }
        return false;
    }
};
}  // namespace

TPageControl::TPageControl(TComponent* owner, std::string name, TControl* parent)
    : TControl(owner, std::move(name), new QTabWidget, parent) {
    tabs()->tabBar()->installEventFilter(new TabClickFilter(this));
    // With the focus, the tab bar would take the arrow keys and change the page without asking
    // OnChanging.
    tabs()->tabBar()->setFocusPolicy(Qt::NoFocus);
}
QTabWidget* TPageControl::tabs() const { return static_cast<QTabWidget*>(widget()); }
TTabSheet* TPageControl::AddPage(std::string pageName, const QString& caption) {
    TComponent* form = Owner();
    auto* page = form->adopt(std::make_unique<TTabSheet>(form, std::move(pageName)));
    page->pages = this;
    {
        // Qt makes the first page added the current one and signals it. The signal is held, since
        // this is not the user's choice.
        const QSignalBlocker block(tabs());
        tabs()->addTab(page->widget(), caption);
    }
    page->caption = caption;
    pages.push_back(page);
    return page;
}
TTabSheet* TPageControl::ActivePage() const { return Page(ActivePageIndex()); }
int TPageControl::ActivePageIndex() const { return tabs()->currentIndex(); }
// A page that belongs to another control, or null, matches nothing and leaves the current page as
// it is.
void TPageControl::setActivePage(TTabSheet* page) {
    for (int i = 0; i < PageCount(); ++i)
        if (pages[i] == page) setActivePageIndex(i);
}
// The program's way to change the page: neither OnChanging nor OnChange runs, and an index out of
// range is ignored.
void TPageControl::setActivePageIndex(int i) {
    if (i < 0 || i >= PageCount()) return;
    const QSignalBlocker block(tabs());
    tabs()->setCurrentIndex(i);
}
// The user's way to change the page. OnChanging runs while the old page is still current and can
// refuse by clearing allow; OnChange runs after the switch and sees the new page. Disabled tabs
// are refused before any handler runs.
void TPageControl::userSelectPage(int i) {
    if (i < 0 || i >= PageCount() || !tabs()->isTabEnabled(i)) return;
    bool allow = true;
    // allow starts true and is passed by reference. If the handler throws an ordinary exception
    // before clearing it, invokeHandler reports the error and the page still changes.
    if (OnChanging) invokeHandler([this, &allow] { OnChanging(this, allow); });
    if (!allow) return;
    setActivePageIndex(i);
    if (OnChange) invokeHandler([this] { OnChange(this); });
}
