#pragma once
// The components the windows are built of, each a thin wrapper of a Qt widget. Properties are
// plain getters and setters; setting one from code never fires a user-event handler.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/colors.h"
#include "platform/graphics.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QTabWidget;
class QTimer;
class QAbstractButton;
class QGroupBox;

class TObject {
public:
    virtual ~TObject() = default;
};

enum class TMouseButton { mbLeft, mbRight, mbMiddle };
using TNotifyEvent = std::function<void(TObject* sender)>;
using TMouseEvent = std::function<void(TObject* sender, TMouseButton button, int x, int y)>;
using TChangingEvent = std::function<void(TObject* sender, bool& allowChange)>;
using TCloseQueryEvent = std::function<void(TObject* sender, bool& canClose)>;

// Runs a handler; an exception escaping it is shown in a message box and the program goes on.
void invokeHandler(const std::function<void()>& call);

class TComponent : public TObject {
public:
    TComponent(TComponent* owner, std::string name);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    const std::string& Name() const { return name; }
    TComponent* Owner() const { return owner; }
    int Tag = 0;

    // The owned component of that name, searched through the whole tree; nullptr when none.
    TComponent* FindComponent(std::string_view componentName) const;
    // Typed lookup that never fails: a missing name (or wrong kind) is recorded in
    // missingComponents() and a detached stand-in is returned.
    template <class T>
    T* find(std::string_view componentName) const {
        if (auto* c = dynamic_cast<T*>(FindComponent(componentName))) return c;
        noteMissing(componentName);
        if constexpr (std::is_constructible_v<T, TComponent*, std::string>) return standIn<T>();
        else return standInControl();
    }
    const std::vector<std::unique_ptr<TComponent>>& Components() const { return owned; }

    // Destroys an owned component and everything it owns (the class library's Free).
    void Release(TComponent* child);

    // Takes ownership; returns the component for chaining.
    template <class T>
    T* adopt(std::unique_ptr<T> c) {
        T* raw = c.get();
        owned.push_back(std::move(c));
        return raw;
    }

private:
    TComponent* owner;
    std::string name;
    std::vector<std::unique_ptr<TComponent>> owned;
    static void noteMissing(std::string_view componentName);
    static class TControl* standInControl();
    template <class T>
    static T* standIn() {
        static T* dummy = new T(nullptr, "");
        return dummy;
    }
};

// Names looked up that were not found (a test asserts it stays empty).
std::vector<std::string>& missingComponents();

class TControl : public TComponent {
public:
    // `parent` is the control whose widget holds this one (nullptr: a top-level widget).
    TControl(TComponent* owner, std::string name, QWidget* w, TControl* parent);
    ~TControl() override;
    QWidget* widget() const { return w; }
    // Where child controls go (a form's client area, a panel, a page).
    virtual QWidget* clientWidget() const { return w; }
    TControl* Parent() const { return parentControl; }

    bool Visible() const;
    void setVisible(bool v);
    void Show() { setVisible(true); }
    void Hide() { setVisible(false); }
    bool Enabled() const;
    void setEnabled(bool e);
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void setLeft(int v);
    void setTop(int v);
    void setWidth(int v);
    void setHeight(int v);
    void setBounds(int left, int top, int width, int height);
    virtual QString Caption() const { return caption; }
    virtual void setCaption(const QString& text);
    QString Hint() const;
    void setHint(const QString& text);
    TColor Color() const { return color; }
    virtual void setColor(TColor c);
    void setFont(const QString& libraryName, int pointSize, bool bold = false);
    void BringToFront();
    void Repaint();

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;

    // The user's own actions, as the widgets report them.
    void userClick();
    void userDblClick();
    void userMouseDown(TMouseButton b, int x, int y);

protected:
    QString caption;
    TColor color = clSilver;

private:
    QPointer<QWidget> w;
    TControl* parentControl;
};

enum class TAlignment { taLeftJustify, taCenter, taRightJustify };

class TPanel : public TControl {
public:
    TPanel(TComponent* owner, std::string name, TControl* parent = nullptr);
    void setCaption(const QString& text) override;
    void setColor(TColor c) override;
    void setAlignment(TAlignment a);
    void setBevel(bool raised);
};

class TLabel : public TControl {
public:
    TLabel(TComponent* owner, std::string name, TControl* parent = nullptr);
    void setCaption(const QString& text) override;
    void setColor(TColor c) override;
    void setAlignment(TAlignment a);
    void setTransparent(bool t);
    void setFontColor(TColor c);
    QLabel* label() const;
};

class TEdit : public TControl {
public:
    TEdit(TComponent* owner, std::string name, TControl* parent = nullptr);
    QString Text() const;
    void setText(const QString& text);
    QString Caption() const override { return Text(); }
    void setCaption(const QString& text) override { setText(text); }
    TNotifyEvent OnChange;  // the user's typing only
};

class TListBox : public TControl {
public:
    TListBox(TComponent* owner, std::string name, TControl* parent = nullptr);
    int Count() const;
    QString Item(int i) const;  // empty outside 0..Count()-1
    QStringList ItemsList() const;
    void Add(const QString& line);
    void Insert(int i, const QString& line);
    void SetItem(int i, const QString& line);  // appends when i == Count()
    void Delete(int i);
    void Clear();
    void SetItems(const QStringList& lines);
    int ItemIndex() const;
    void setItemIndex(int i);
    void setTopIndex(int i);
    // Whole-file load and save, one item per line (UTF-8; any line ending is read). Load
    // returns false, leaving the items as they were, when the file cannot be read; save writes a
    // temporary file beside the target and renames it over it.
    bool LoadFromFile(const std::filesystem::path& path);
    bool SaveToFile(const std::filesystem::path& path) const;
    QListWidget* list() const;
};

class TButton : public TControl {
public:
    TButton(TComponent* owner, std::string name, TControl* parent = nullptr);
    void setCaption(const QString& text) override;
};

class TBitBtn : public TButton {
public:
    using TButton::TButton;
    void setGlyph(const QImage& glyph);
};

class TSpeedButton : public TControl {
public:
    TSpeedButton(TComponent* owner, std::string name, TControl* parent = nullptr);
    void setCaption(const QString& text) override;
    TBitmap Glyph;  // shown on the button whenever it changes
    bool Down() const;
    void setDown(bool d);
};

class TRadioButton : public TControl {
public:
    TRadioButton(TComponent* owner, std::string name, TControl* parent = nullptr);
    void setCaption(const QString& text) override;
    bool Checked() const;
    void setChecked(bool c);
};

class TGroupBox : public TControl {
public:
    TGroupBox(TComponent* owner, std::string name, TControl* parent = nullptr);
    void setCaption(const QString& text) override;
};

class TRadioGroup : public TControl {
public:
    TRadioGroup(TComponent* owner, std::string name, TControl* parent = nullptr);
    void setCaption(const QString& text) override;
    void setItems(const QStringList& items);
    QStringList Items() const { return items; }
    int ItemIndex() const;
    void setItemIndex(int i);

private:
    QStringList items;
    std::vector<QAbstractButton*> buttons;
};

class TImage : public TControl {
public:
    TImage(TComponent* owner, std::string name, TControl* parent = nullptr);
    // The picture shown; its canvas can be drawn on at any moment.
    TBitmap Picture;
    TCanvas& Canvas() { return Picture.Canvas; }
    // Replaces the picture by a file's; false, picture unchanged, when it cannot be read.
    bool LoadPicture(const std::filesystem::path& path);
};

class TTimer : public TComponent {
public:
    TTimer(TComponent* owner, std::string name);
    ~TTimer() override;
    bool Enabled() const;
    void setEnabled(bool e);
    int Interval() const;
    void setInterval(int ms);
    TNotifyEvent OnTimer;
    void fire();  // what the timer does when it elapses

private:
    QTimer* timer;
};

class TMenuItem : public TComponent {
public:
    TMenuItem(TComponent* owner, std::string name);
    ~TMenuItem() override;
    QString Caption() const { return caption; }
    void setCaption(const QString& text);
    bool Checked() const { return checked; }
    void setChecked(bool c);
    bool Enabled() const;
    void setEnabled(bool e);
    bool Visible() const;
    void setVisible(bool v);
    void setShortCut(const QString& keys);
    TNotifyEvent OnClick;
    // Items of a submenu (an item with items is a submenu).
    TMenuItem* AddItem(std::string itemName, const QString& itemCaption);
    void AddSeparator();
    const std::vector<TMenuItem*>& Items() const { return items; }
    void userClick();
    QAction* action() const { return act; }

private:
    friend class TMainMenu;
    QString caption;
    bool checked = false;
    QAction* act;
    QMenu* menu = nullptr;
    std::vector<TMenuItem*> items;
    TComponent* form;
    QMenu* ensureMenu();
};

class TMainMenu : public TComponent {
public:
    TMainMenu(TComponent* owner, std::string name, QMenuBar* bar);
    TMenuItem* AddMenu(std::string menuName, const QString& caption);
    const std::vector<TMenuItem*>& Items() const { return menus; }

private:
    QMenuBar* bar;
    std::vector<TMenuItem*> menus;
};

class TTabSheet : public TControl {
public:
    TTabSheet(TComponent* owner, std::string name, TControl* parent = nullptr);
    void setCaption(const QString& text) override;
    class TPageControl* PageControl() const { return pages; }

private:
    friend class TPageControl;
    class TPageControl* pages = nullptr;
};

class TPageControl : public TControl {
public:
    TPageControl(TComponent* owner, std::string name, TControl* parent = nullptr);
    TTabSheet* AddPage(std::string pageName, const QString& caption);
    int PageCount() const { return int(pages.size()); }
    TTabSheet* Page(int i) const { return i >= 0 && i < PageCount() ? pages[i] : nullptr; }
    TTabSheet* ActivePage() const;
    int ActivePageIndex() const;
    // Changes the page without running OnChanging or OnChange.
    void setActivePage(TTabSheet* page);
    void setActivePageIndex(int i);
    TNotifyEvent OnChange;
    TChangingEvent OnChanging;
    // The user's click on a tab: OnChanging may refuse, then the page changes and OnChange runs.
    void userSelectPage(int i);
    QTabWidget* tabs() const;

private:
    std::vector<TTabSheet*> pages;
};
