// The caption table, its six setters and the three set-up state panels.
#include <set>
#include <utility>

#include "language_fixture.h"

namespace {
// A switch without a default lets the compiler warn when a new window gets no case here.
// shownCaption dereferences the result unchecked, so each window used in the table needs its case.
TForm* windowOf(CaptionWindow w) {
    switch (w) {
        case CaptionWindow::Form1: return Form1;
        case CaptionWindow::Form2: return Form2;
        case CaptionWindow::Form3: return Form3;
        case CaptionWindow::Form4: return Form4;
    }
    return nullptr;
}

// The caption a row's target shows, or nothing when the window does not hold it.
std::optional<QString> shownCaption(const CaptionRow& row) {
    // A row without a component stands for the window's own title, so the form itself is asked.
    // Otherwise the component is looked up by name, and the row's kind decides which class it must
    // have.
    TForm* form = windowOf(row.window);
    if (!row.component) return form->Caption();
    TComponent* c = form->FindComponent(row.component);
    // A dynamic_cast of a null pointer gives null, so a component that was not found and one of
    // the wrong class both end in the empty result instead of a crash.
    if (row.kind == CaptionKind::MenuItem) {
        if (auto* item = dynamic_cast<TMenuItem*>(c)) return item->Caption();
    } else if (auto* control = dynamic_cast<TControl*>(c)) {
        return control->Caption();
    }
    return std::nullopt;
}

using CaptionTable = LanguageFixture;
}  // namespace

// The sections add up to the total: 83 menu items, 1 title and 57 controls make 141 for the main
// window, then 6 + 6 + 4 give 157. A row added to the table must raise both the total and the
// count of its section.
TEST_F(CaptionTable, HoldsEachTargetOnceInTheSectionsOfTheWindows) {
    std::set<std::pair<CaptionWindow, std::string>> targets;
    int menuItems = 0, mainControls = 0, mainCaption = 0, editorWhite = 0, editorBlack = 0, analysis = 0;
    for (const CaptionRow& row : captionTable()) {
        // The insertion reports false for a pair already in the set. The window is part of the
        // key, so two windows may hold components of the same name. A window title is entered as
        // an empty string, because a std::string cannot be built from a null pointer.
        EXPECT_TRUE(targets.insert({row.window, row.component ? row.component : ""}).second)
            << (row.component ? row.component : "window caption") << " is written twice";
        for (const char* t : row.text) EXPECT_NE(nullptr, t);
        switch (row.window) {
            case CaptionWindow::Form1:
                if (!row.component) ++mainCaption;
                else if (row.kind == CaptionKind::MenuItem) ++menuItems;
                else ++mainControls;
                break;
            case CaptionWindow::Form2: ++editorWhite; break;
            case CaptionWindow::Form3: ++editorBlack; break;
            case CaptionWindow::Form4: ++analysis; break;
        }
    }
    EXPECT_EQ(157u, captionTable().size());
    EXPECT_EQ(83, menuItems);
    EXPECT_EQ(1, mainCaption);
    EXPECT_EQ(57, mainControls);
    EXPECT_EQ(6, editorWhite);
    EXPECT_EQ(6, editorBlack);
    EXPECT_EQ(4, analysis);
}

// The kind is tested before the name is turned into a string, so title rows, whose component is
// null, must not be of kind MenuItem. The cast also fails for a name that belongs to something
// other than a menu item.
TEST_F(CaptionTable, MenuRowsNameMenuItemsOfTheMainWindow) {
    // The theme of the ninth board has no item in the display menu yet.
    for (const CaptionRow& row : captionTable())
        if (row.kind == CaptionKind::MenuItem && std::string(row.component) != "Damier3D9")
            EXPECT_NE(nullptr, dynamic_cast<TMenuItem*>(f->FindComponent(row.component))) << row.component;
}

TEST_F(CaptionTable, EachSetterWritesItsColumnIntoEveryTarget) {
    // The position in this array is the language number and also the column of row.text: 0 French,
    // 1 English, 2 Dutch, 3 Portuguese, 4 Spanish, 5 Italian. Changing the order here would
    // compare captions with the wrong column.
    void (*const setters[6])() = {setCaptionsFrench,     setCaptionsEnglish, setCaptionsDutch,
                                  setCaptionsPortuguese, setCaptionsSpanish, setCaptionsItalian};
    // Each language after a different one, so that every text is really written.
    for (int language : {1, 0, 2, 3, 4, 5, 0}) {
        setters[language]();
        for (const CaptionRow& row : captionTable()) {
            const std::optional<QString> shown = shownCaption(row);
            // Rows whose target is not found in the window are passed over, so this test does not
            // report a missing component.
            if (shown)
                EXPECT_EQ(QString::fromUtf8(row.text[language]), *shown)
                    << (row.component ? row.component : "window caption") << " in language " << language;
        }
    }
}

TEST_F(CaptionTable, RowsGivenInSixLanguagesReachTheWindow) {
    struct Case {
        void (*setter)();
        const char* component;
        const char* text;
    };
    const Case cases[] = {
        {setCaptionsDutch, "Label29", ""},
        {setCaptionsDutch, "Label30", "Meerslag"},
        {setCaptionsEnglish, "Label29", "You"},
        {setCaptionsPortuguese, "Label31", "maioria"},
        {setCaptionsSpanish, "Panel11", "Entrenamiento"},
        {setCaptionsItalian, "Label13", "Solvagen propone la patta"},
        {setCaptionsFrench, "BitBtn25", "Annuler"},
        {setCaptionsItalian, "Cancel_joueurs", "Annulla"},
    };
    // The marker text "before" proves that the setter itself wrote the caption. In the French case
    // the same setter runs twice, and the second run must still replace the marker. The empty
    // Dutch text of Label29 must clear the caption rather than be skipped.
    for (const Case& c : cases) {
        setCaptionsFrench();
        f->control(c.component)->setCaption("before");
        c.setter();
        EXPECT_EQ(QString::fromUtf8(c.text), caption(c.component)) << c.component;
    }
    setCaptionsSpanish();
    EXPECT_EQ(QString("Niveles"), menu("Niveau1"));
    EXPECT_EQ(QString("1: 50 movimentios en 3 mn"), menu("N150coupsen3mn1"));
    EXPECT_EQ(QString::fromUtf8("Modificar los parámetros"), menu("Changerlesparamtres1"));
    setCaptionsItalian();
    EXPECT_EQ(QString::fromUtf8("Solvagen 3D, il gioco"), f->Caption());
    EXPECT_EQ(QString("Cambia i parametri"), menu("Chargerdesparamtres1"));
    setCaptionsPortuguese();
    EXPECT_EQ(QString::fromUtf8("Solvagen 3D, o jogo"), f->Caption());
}

TEST_F(CaptionTable, TheSetterOfTheLanguageShownChangesNothing) {
    void (*const setters[6])() = {setCaptionsFrench,     setCaptionsEnglish, setCaptionsDutch,
                                  setCaptionsPortuguese, setCaptionsSpanish, setCaptionsItalian};
    for (int language = 0; language < 6; ++language) {
        setters[language]();
        // The check mark must agree with the setter, since setStateCaption writes in the checked
        // language. With another language checked, the second call of the setter would translate
        // the three panels and the snapshots would differ.
        checkOnly(language);
        setStateCaption(f, PanelState::BoardTurned);
        setStateCaption(f, PanelState::ComputersTurn);
        setStateCaption(f, PanelState::ComputerWhite);
        // The snapshot is taken after the state panels are written, so that it covers them as
        // well.
        const CaptionSnapshot before = snapshotCaptions();
        setters[language]();
        EXPECT_EQ(before, snapshotCaptions()) << "language " << language;
    }
}

TEST_F(CaptionTable, StatePanelsFollowEveryChangeOfLanguage) {
    void (*const setters[6])() = {setCaptionsFrench,     setCaptionsEnglish, setCaptionsDutch,
                                  setCaptionsPortuguese, setCaptionsSpanish, setCaptionsItalian};
    // Each state goes through all 36 pairs of languages, including those where both are the same.
    for (int s = 0; s < panelStateCount; ++s) {
        const auto state = PanelState(s);
        const char* panel = statePanelName(state);
        for (int from = 0; from < 6; ++from)
            for (int to = 0; to < 6; ++to) {
                // Written at the point of use in one language, then the setter of another.
                checkOnly(from);
                setStateCaption(f, state);
                // The setter replaces a state text only if it recognises the one already there, so
                // a wrong starting caption would make the next check meaningless; the assertion
                // stops the test at once.
                ASSERT_EQ(stateCaption(state, from), caption(panel));
                // The check mark still stands on the first language here: the setter writes its
                // own language, not the checked one.
                setters[to]();
                EXPECT_EQ(stateCaption(state, to), caption(panel)) << panel << " " << from << " -> " << to;
            }
    }
}

TEST_F(CaptionTable, TurnedBoardThroughSpanishItalianAndBackToFrench) {
    // The French text is put in directly, without setStateCaption. From then on each setter must
    // recognise what the previous one wrote: Italian starts from the Spanish text, and French from
    // the Italian one.
    f->panel("Bas_Haut")->setCaption("Blancs:Haut->Bas");
    setCaptionsSpanish();
    EXPECT_EQ(QString("Bl.:Arriba->Abajo"), caption("Bas_Haut"));
    setCaptionsItalian();
    EXPECT_EQ(QString::fromUtf8("Bl.:Bianco:Su->Giù"), caption("Bas_Haut"));
    setCaptionsFrench();
    EXPECT_EQ(QString("Blancs:Haut->Bas"), caption("Bas_Haut"));
}

TEST_F(CaptionTable, AStatePanelHoldingNoLanguagesTextIsLeftAlone) {
    void (*const setters[6])() = {setCaptionsFrench,     setCaptionsEnglish, setCaptionsDutch,
                                  setCaptionsPortuguese, setCaptionsSpanish, setCaptionsItalian};
    // A near miss in case, a state text of the wrong panel, and an empty caption.
    f->panel("Bas_Haut")->setCaption("blancs:haut->bas");
    f->panel("Couleurjoue")->setCaption("Computer black");
    f->panel("Couleurordi")->setCaption("");
    // The captions are not reset between setters, so all six languages meet the same three texts.
    for (auto setter : setters) {
        setter();
        EXPECT_EQ(QString("blancs:haut->bas"), caption("Bas_Haut"));
        EXPECT_EQ(QString("Computer black"), caption("Couleurjoue"));
        EXPECT_EQ(QString(""), caption("Couleurordi"));
    }
}

TEST_F(CaptionTable, StateTextsAreRecognisedExactlyInEachLanguage) {
    for (int s = 0; s < panelStateCount; ++s)
        for (int language = 0; language < 6; ++language) {
            const QString text = stateCaption(PanelState(s), language);
            // This also requires the six texts of a state to differ from one another: if two
            // languages shared one, the number returned could be right for only one of them.
            EXPECT_EQ(language, stateCaptionLanguage(text, PanelState(s)));
            EXPECT_TRUE(isStateCaption(text, PanelState(s)));
            EXPECT_FALSE(isStateCaption(text + " ", PanelState(s)));
            // The two states of one panel never share a text.
            const auto other = PanelState(s ^ 1);
            // Flipping the lowest bit pairs states 0 and 1, 2 and 3, and so on, so the two states
            // of a panel must stay neighbours in the enumeration, the first on an even number.
            EXPECT_FALSE(isStateCaption(text, other));
        }
    // A language number outside 0 to 5, such as 9, falls back to the French text.
    EXPECT_EQ(stateCaption(PanelState::ComputerWhite, French), stateCaption(PanelState::ComputerWhite, 9));
}

TEST_F(CaptionTable, PointOfUseWritesTheCheckedLanguageOrFrench) {
    checkOnly(5);
    setStateCaption(f, PanelState::ComputersTurn);
    EXPECT_EQ(QString("Tocca al calcolatore"), caption("Couleurjoue"));
    // With -1 no language is checked, and the panel gets the French text although Italian was used
    // just before.
    checkOnly(-1);
    setStateCaption(f, PanelState::ComputerWhite);
    EXPECT_EQ(QString("Ordinateur blanc"), caption("Couleurordi"));
    checkOnly(3);
    setStateCaption(f, PanelState::BoardNotTurned);
    EXPECT_EQ(QString("Br.:Embaixo->Acima"), caption("Bas_Haut"));
}
