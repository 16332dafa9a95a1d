// Components: properties set from code fire no handler, the user's actions do; lookups by name.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <memory>

#include "platform/application.h"
#include "platform/components.h"
#include "platform/forms.h"
#include "platform/services.h"

namespace {
// Members are destroyed in reverse order, so the form and its components go before the scripted
// services they may still call. Keep svc declared first.
struct Components : ::testing::Test {
    ScopedScriptedServices svc;
    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr, "TestForm");
    // Builds a component with the form as owner and, unless a parent is given, as parent too. The
    // form keeps the object; the returned pointer is only borrowed and is valid until the form
    // releases it.
    template <class T>
    T* make(const char* name, TControl* parent = nullptr) {
        return form->adopt(std::make_unique<T>(form.get(), name, parent ? parent : form.get()));
    }
};
}  // namespace

TEST_F(Components, PropertiesSetFromCodeFireNoHandlerButTheUsersActionsDo) {
    int clicks = 0, changes = 0, changing = 0, pageChanges = 0;
    TMenuItem* menu = form->Menu()->AddMenu("Menu1", "Menu");
    TMenuItem* item = menu->AddItem("Item1", "Item");
    item->OnClick = [&](TObject*) { ++clicks; };
    item->setChecked(true);
    item->setChecked(false);
    item->setEnabled(true);
    item->setCaption("Other");
    EXPECT_EQ(0, clicks);
    item->userClick();
    EXPECT_EQ(1, clicks);
    // The check mark stays the program's: a click does not flip it.
    EXPECT_FALSE(item->Checked());
    // Triggering the Qt action takes the path of a real menu click. Qt flips a checkable action by
    // itself on a trigger, so both the item's state and the action's are read afterwards.
    item->action()->trigger();
    EXPECT_EQ(2, clicks);
    EXPECT_FALSE(item->Checked());
    EXPECT_FALSE(item->action()->isChecked());

    auto* edit = make<TEdit>("Edit1");
    edit->OnChange = [&](TObject*) { ++changes; };
    edit->setText("from code");
    EXPECT_EQ(0, changes);
    // Each typed character is a change of its own, so two keys give two calls, and the text is
    // added after what the code had set.
    QTest::keyClicks(static_cast<QLineEdit*>(edit->widget()), "ab");
    EXPECT_EQ(2, changes);
    EXPECT_EQ(QString("from codeab"), edit->Text());

    auto* pages = make<TPageControl>("Pages");
    pages->AddPage("P1", "One");
    TTabSheet* p2 = pages->AddPage("P2", "Two");
    pages->AddPage("P3", "Three");
    bool allow = true;
    // The handler answers through its reference argument: leaving it false keeps the current page,
    // and OnChange is then not called.
    pages->OnChanging = [&](TObject*, bool& a) {
        ++changing;
        a = allow;
    };
    pages->OnChange = [&](TObject*) { ++pageChanges; };
    pages->setActivePage(p2);
    pages->setActivePageIndex(2);
    EXPECT_EQ(0, changing);
    EXPECT_EQ(0, pageChanges);
    EXPECT_EQ(2, pages->ActivePageIndex());
    allow = false;
    // Page indexes start at 0. The refusal is visible in the counters: OnChanging has been asked
    // once, while OnChange is still at 0 and page 2 stays active.
    pages->userSelectPage(0);  // refused
    EXPECT_EQ(2, pages->ActivePageIndex());
    EXPECT_EQ(1, changing);
    EXPECT_EQ(0, pageChanges);
    allow = true;
    pages->userSelectPage(1);
    EXPECT_EQ(p2, pages->ActivePage());
    EXPECT_EQ(1, pageChanges);

    int radioClicks = 0, listClicks = 0;
    auto* radio = make<TRadioButton>("Radio1");
    radio->OnClick = [&](TObject*) { ++radioClicks; };
    radio->setChecked(true);
    auto* list = make<TListBox>("List1");
    list->OnClick = [&](TObject*) { ++listClicks; };
    list->SetItems({"a", "b"});
    list->setItemIndex(1);
    auto* group = make<TRadioGroup>("Group1");
    group->OnClick = [&](TObject*) { ++radioClicks; };
    group->setItems({"x", "y"});
    group->setItemIndex(1);
    EXPECT_EQ(1, group->ItemIndex());
    // The radio button and the radio group share this counter, so one zero covers both.
    EXPECT_EQ(0, radioClicks);
    EXPECT_EQ(0, listClicks);
    EXPECT_EQ(1, list->ItemIndex());
}

TEST_F(Components, ASubmenuKeepsItsPlaceInItsMenuAndShowsItsItems) {
    TMenuItem* menu = form->Menu()->AddMenu("Aide1", "Aide");
    menu->AddItem("Guide1", "Documentation");
    TMenuItem* sub = menu->AddItem("Langue1", "Langue");
    menu->AddItem("After1", "After");
    // The submenu gets its first item only after After1 is in the menu. If turning Langue1 into a
    // submenu added a new entry instead of keeping the old one, it would end up last and the index
    // check below would fail.
    sub->AddItem("English1", "English");
    QMenu* shown = menu->action()->menu();
    ASSERT_NE(nullptr, shown);
    const QList<QAction*> actions = shown->actions();
    ASSERT_EQ(3, actions.size());
    EXPECT_EQ(sub->action(), actions[1]);
    ASSERT_NE(nullptr, actions[1]->menu());
    ASSERT_EQ(1, actions[1]->menu()->actions().size());
    EXPECT_EQ(QString("English"), actions[1]->menu()->actions()[0]->text());
}

TEST_F(Components, AMissingNameNeverCrashesAndIsRecorded) {
    make<TPanel>("Panel1");
    // The record of missing names outlives a single form, so it is emptied before the counts here
    // and again at the end for later tests.
    missingComponents().clear();
    EXPECT_EQ(nullptr, form->FindComponent("NoSuchThing"));
    EXPECT_TRUE(missingComponents().empty());
    // Unknown names and names of another kind give stand-ins that take every call.
    TPanel* p = form->find<TPanel>("NoSuchPanel");
    ASSERT_NE(nullptr, p);
    p->setCaption("x");
    p->Show();
    form->find<TLabel>("Panel1")->setCaption("y");  // a panel, not a label
    form->find<TMenuItem>("NoSuchItem")->setChecked(true);
    form->find<TControl>("NoSuchControl")->setTop(3);
    form->find<TListBox>("NoSuchList")->Add("line");
    // Five lookups failed, one of them because Panel1 exists with another type. They are recorded
    // in the order they were asked.
    ASSERT_EQ(5u, missingComponents().size());
    EXPECT_EQ("NoSuchPanel", missingComponents()[0]);
    EXPECT_EQ("Panel1", missingComponents()[1]);
    EXPECT_EQ(QString(""), form->find<TPanel>("Panel1")->Caption());
    missingComponents().clear();
}

TEST_F(Components, ComponentsAreFoundByNameThroughTheTreeAndReleasedWithTheirChildren) {
    auto* outer = make<TPanel>("Outer");
    // The outer panel is only the parent that shows the inner one; ownership goes to the form
    // through adopt. These two relations are separate, which decides what survives the Release
    // below.
    auto* inner = make<TPanel>("Inner", outer);
    auto* label = form->adopt(std::make_unique<TLabel>(form.get(), "Deep", inner));
    EXPECT_EQ(label, form->find<TLabel>("Deep"));
    EXPECT_EQ(inner, label->Parent());
    form->Release(outer);
    EXPECT_EQ(nullptr, form->FindComponent("Outer"));
    EXPECT_NE(nullptr, form->FindComponent("Inner"));  // owned by the form, not by the panel
}

TEST_F(Components, AnExceptionInAHandlerIsShownAndTheProgramGoesOn) {
    auto* button = make<TButton>("Button1");
    int after = 0;
    button->OnClick = [](TObject*) { throw std::runtime_error("Valeur incorrecte"); };
    // The exception must not leave userClick. It ends in a message box, which the scripted
    // services record instead of showing.
    button->userClick();
    ASSERT_EQ(1u, svc.boxes.size());
    EXPECT_TRUE(svc.boxes[0].text.startsWith("Valeur incorrecte"));
    button->OnClick = [&](TObject*) { ++after; };
    button->userClick();
    EXPECT_EQ(1, after);
    // The scripted end of the process is not swallowed.
    button->OnClick = [this](TObject*) { svc.exitProcess(3); };
    // The scripted exitProcess throws ProcessExit to end the run, so whatever catches handler
    // exceptions has to let this type through.
    EXPECT_THROW(button->userClick(), ProcessExit);
}

TEST_F(Components, ColoursAreTheLibrarysBgrValues) {
    EXPECT_EQ(QColor(255, 0, 0), toQColor(clRed));
    EXPECT_EQ(QColor(0, 0, 255), toQColor(clBlue));
    EXPECT_EQ(QColor(255, 0, 255), toQColor(clFuchsia));
    EXPECT_EQ(QColor(0, 255, 255), toQColor(clAqua));
    // The blue byte is the highest and the red one the lowest: 0xC0 << 16 | 0x80 << 8 | 0x40 gives
    // 0x00C08040.
    EXPECT_EQ(TColor(0x00C08040), rgbColor(0x40, 0x80, 0xC0));
    EXPECT_EQ(clTeal, fromQColor(QColor(0, 128, 128)));
}
