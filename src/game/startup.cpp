/*
 * Takes the program from launch to its main loop. WinMain creates the application and its forms.
 * While the main form's Tag is 0, each activation loads last50.dam with message boxes held back,
 * then runs a language button's handler. An intro button calls Introduction, which sets Tag to 1
 * and puts the default state in place; it then applies a board theme, restores the last game over
 * those defaults and enters the main loop. The engine reaches clocks, lists and the game record
 * through the single gameHost object.
 */
#include "game/startup.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstring>

#include "boardview/board2d.h"
#include "boardview/themes.h"
#include "engine/egdb.h"
#include "engine/enginefiles.h"
#include "engine/hashtable.h"
#include "engine/host.h"
#include "engine/learning.h"
#include "engine/parameter_tables.h"
#include "engine/search.h"
#include "game/clocks.h"
#include "game/engine_start.h"
#include "game/game_files_menu.h"
#include "game/game_generation.h"
#include "game/game_state.h"
#include "game/gamefile.h"
#include "game/handlers.h"
#include "game/levels.h"
#include "game/mainloop.h"
#include "game/record.h"
#include "languages/language_switch.h"
#include "platform/application.h"
#include "platform/services.h"

namespace {
// Set at the first report and not cleared here, so repeated activations do not repeat the message.
bool missingLastGameReported = false;
// Cleared by FormActivate before its quiet load and set by BoxesHeldBack when a box is asked for.
bool lastGameMissing = false;

// The engine's calls back into the program. The form pointers are tested at each use because the
// host is installed before the forms are created.
class GameHost : public EngineHost {
public:
    void pumpMessages() override { services().processMessages(false); }
    int nowSeconds() override { return ::nowSeconds(); }
    double elapsedSeconds() override { return double(services().tickCount()) / 1000.0; }
    void showThinkingClock(int seconds) override {
        if (Form1) ::showThinkingClock(Form1, seconds);
    }
    void clearRootMoveLines() override {
        if (Form1) Form1->find<TListBox>("ListBox5")->Clear();
    }
    void setRootMoveLine(int index, const std::string& text) override {
        if (Form1) Form1->find<TListBox>("ListBox5")->SetItem(index, QString::fromStdString(text));
    }
    void clearInfoLines() override {
        if (Form1) Form1->ListBox2->Clear();
    }
    void addInfoLine(const std::string& text) override {
        if (Form1) addSearchInfoLine(Form1, QString::fromStdString(text));
    }
    int openingLineCount(Side side) override {
        // White's opening lines are in Form2 and Black's in Form3; a missing form or list counts
        // as no lines.
        TListBox* list = side == White ? (Form2 ? Form2->Liste_Ouvertures : nullptr) : (Form3 ? Form3->Liste_Ouvertures : nullptr);
        return list ? list->Count() : 0;
    }
    std::string openingLine(Side side, int index) override {
        TListBox* list = side == White ? (Form2 ? Form2->Liste_Ouvertures : nullptr) : (Form3 ? Form3->Liste_Ouvertures : nullptr);
        return list ? list->Item(index).toStdString() : std::string();
    }
    RecordedMove recordedMove(int ply) override {
        // Entries past maxPly are left over from a longer game that was stepped back and replayed.
        if (ply < 1 || ply > maxPly || ply >= gameRecordEntryCount) return {};
        return {gameRecordArea[ply].from, gameRecordArea[ply].to};
    }
};
GameHost gameHost;

// Holds back the message boxes of a call, passing everything else through.
class BoxesHeldBack : public Services {
public:
    Services& inner;
    QString firstText;
    explicit BoxesHeldBack(Services& s) : inner(s) {}
    // A box raised during the load, whatever its text, marks the last game as missing. The caller
    // gets IDOK at once, as if the person had closed the box.
    int messageBox(const QString& text, const QString&, int) override {
        if (firstText.isEmpty()) firstText = text;
        lastGameMissing = true;
        return IDOK;
    }
    std::optional<std::filesystem::path> fileDialog(const FileDialogRequest& r) override { return inner.fileDialog(r); }
    bool printDialog() override { return inner.printDialog(); }
    bool printText(const QStringList& l) override { return inner.printText(l); }
    void playSound(const std::filesystem::path& p) override { inner.playSound(p); }
    bool startEditor(const std::filesystem::path& p) override { return inner.startEditor(p); }
    void showHelp(const std::filesystem::path& p, int c) override { inner.showHelp(p, c); }
    std::int64_t tickCount() override { return inner.tickCount(); }
    std::time_t calendarTime() override { return inner.calendarTime(); }
    void processMessages(bool wait) override { inner.processMessages(wait); }
    [[noreturn]] void exitProcess(int status) override { inner.exitProcess(status); }
};

// The intro buttons: initialise, apply the choice, drop the panel, reload the last game and
// hand over to the main loop.
void introButton(TForm1* form, TObject* sender, int theme) {
    // The order matters: Introduction sets boardTheme to 0 and, through remplir, puts the initial
    // position into entry 0, so both the theme and the last game have to come after it.
    Introduction(form, sender);
    if (theme == 0) {
        loadPictureSet(form, 1);
        Damier2D1Click(form, sender);
    } else if (theme <= 2) {
        loadPictureSet(form, 1);
        chooseTheme(form, theme);
    } else if (!form->item(themeItems[theme])->Enabled()) {
        // Themes 3 to 8 need their menu item enabled; otherwise picture set 1 is loaded and theme
        // 1 is used in their place.
        loadPictureSet(form, 1);
        chooseTheme(form, 1);
    } else {
        chooseTheme(form, theme);
    }
    releaseLater(form, "Intro");
    reloadLastGame(form, sender);
    enterMainLoop(form);
}

// The last game could not be read during an activation: say so once, after the activation.
void reportMissingLastGameOnce() {
    if (missingLastGameReported) return;
    missingLastGameReported = true;
    // The zero delay puts the box off until control is back in the event loop, after the
    // activation handler has returned.
    QTimer::singleShot(0, [] { showError(std::string(cannotOpenFileText) + " : last50.dam"); });
}

void loadOpeningLines(TListBox* list, const char* name) {
    // A missing file is an empty list.
    if (!list->LoadFromFile(programFile(name))) list->Clear();
}
}  // namespace

bool lastGameMissingReported() { return missingLastGameReported; }

void installGameHost() { setHost(&gameHost); }

void releaseLater(TForm1* form, const std::string& name) {
    // Hidden at once so that it leaves the screen before its release; a component that is not a
    // control is just released.
    if (TControl* c = dynamic_cast<TControl*>(form->FindComponent(name))) c->Hide();
    // The name is copied and looked up again when the timer fires, so two requests for the same
    // component do not release it twice. The form is held as a plain pointer and must still exist
    // then.
    QTimer::singleShot(0, [form, name] {
        if (TComponent* c = form->FindComponent(name)) form->Release(c);
    });
}

void createApplication(const std::filesystem::path& programFolder) {
    // Made absolute so that paths built on it do not depend on the working directory later on.
    savedDir = std::filesystem::absolute(programFolder).lexically_normal();
    engineFolder = savedDir;
    // Done before the forms are created, so a host is in place for whatever their construction
    // calls.
    installGameHost();
    if (!Application) Application = new TApplication;
    Application->Title = "Solvagen";
    Application->HelpFile = "Solvagen.hlp";
    Application->CreateForm<TForm1>();
    Application->CreateForm<TForm2>();
    Application->CreateForm<TForm3>();
    Application->CreateForm<TForm4>();
    Application->CreateForm<TForm5>();
    Application->CreateForm<TForm6>();
    Application->CreateForm<TForm7>();
}

int WinMain() {
    try {
        createApplication(QCoreApplication::applicationDirPath().toStdString());
        Form1->ShowMaximized();
        Application->Run();
    } catch (const ProcessExit& e) {
        // The status carried by ProcessExit becomes the program's return value. Other standard
        // exceptions are shown and the return value is 0.
        return e.status;
    } catch (const std::exception& e) {
        // The exception may come from createApplication before Application exists.
        if (Application) Application->ShowException(QString::fromUtf8(e.what()));
    }
    return 0;
}

void FormActivate(TForm1* form, TObject* sender) {
    if (form->Tag == 0) {
        // A failed load must not open a box here: closing it would activate the window again.
        lastGameMissing = false;
        // quiet lives only in this block, so the previous services must be put back before it
        // ends; otherwise later calls would reach a destroyed object.
        Services& before = services();
        BoxesHeldBack quiet(before);
        setServices(&quiet);
        loadGame(programFile("last50.dam"));
        setServices(&before);
        if (lastGameMissing) reportMissingLastGameOnce();
    }
    // The three tables run in parallel: one index names a language's menu item, its menu handler
    // and its button handler. languageCode uses the same order, so a change to one table must be
    // made in the others and in reloadLastGame.
    static const char* const items[6] = {"Franais1", "English1", "Nederlands1", "Portugues1", "Espanol1", "Italiano1"};
    static void (*const menuHandlers[6])(TForm1*, TObject*) = {Franais1Click, English1Click, Nederlands1Click,
                                                               Portugues1Click, Espanol1Click, Italiano1Click};
    static void (*const buttonHandlers[6])(TForm1*, TObject*) = {Button5Click, Button6Click, Button7Click,
                                                                 Button2Click, Button8Click, Button1AClick};
    for (const char* n : items) form->item(n)->setChecked(false);
    // With all items unchecked first, the item found checked below comes from this handler. A code
    // above 5 runs none, and the loop then finds nothing unless something else checks an item.
    if (languageCode <= 5) menuHandlers[languageCode](form, sender);
    for (int i = 0; i < 6; ++i)
        if (form->item(items[i])->Checked()) {
            buttonHandlers[i](form, sender);
            return;
        }
    // No language checked: Button5Click is the default, the same handler that index 0 uses.
    Button5Click(form, sender);
}

void Introduction(TForm1* form, TObject* sender) {
    // From here on FormActivate no longer loads last50.dam, which would overwrite the game in
    // progress.
    form->Tag = 1;
    form->label("Label5")->setCaption("SOLVAGEN 3D");
    // The language buttons wrote the version in the language chosen; the about panel keeps it.
    const QString version = versionText(checkedLanguage(form));
    form->label("Label4")->setCaption(version);
    form->label("Label6")->setCaption(version);
    form->panel("Panel10")->Show();
    auto* nouvelle = form->find<TPageControl>("Nouvelle_partie");
    nouvelle->setActivePage(form->find<TTabSheet>("Entrainement"));
    testThemeAvailability(form);
    quitRequested = 0;
    lastResult = 3;
    form->panel("Intro")->Hide();
    // The click being handled may come from one of these very buttons, so they are released later
    // and not destroyed under their own handler.
    for (const char* n : {"SpeedButton6", "SpeedButton7", "SpeedButton8", "SpeedButton9", "Label3", "Label4", "Label8",
                          "Label10", "Label21", "Label22", "Label23", "Label24", "Label25"})
        releaseLater(form, n);
    setDefaultHashTableSize();
    allocEngineTablesOrQuit();
    loadOpeningLines(Form2->Liste_Ouvertures, "ouvert_b.ouv");
    loadOpeningLines(Form3->Liste_Ouvertures, "ouvert_n.ouv");
    loadLearning();
    // Seeding from the calendar time makes the random sequence differ from one run to the next.
    host().seedRandom(std::uint32_t(services().calendarTime()));
    sideToMove = White;
    replaySameGame = 0;
    // A failure is reported but does not stop the start.
    if (loadParameters(parameterFolder(savedDir) / "defaut_dam.par") != ParameterFileResult::Ok)
        showError(parameterFileErrorText);
    loadPieceBitmaps2d();
    boardTheme = 0;
    for (const char* n : {"Panel6", "Panel7", "ListBox1", "ListBox2", "Joue", "Onglet"}) form->control(n)->Show();
    for (const char* n : {"Fichier1", "Edition1", "Affichage1", "Joueurs1", "Niveau1", "Ouvertures1", "Analyse2",
                          "Apprentissage1", "Options1"})
        form->item(n)->setVisible(true);
    for (const char* n : {"XSpecial1", "Crerunfichiertexte1", "Ouvrirunfichiertexte1", "Sauverlesparamtres1"})
        form->item(n)->setEnabled(true);
    for (const char* n : {"Ouverturespourlesblancs1", "Ouverturespourlesnoirs1", "Changerlesparamtres1", "Sauverlesparamtres1"})
        form->item(n)->setVisible(true);
    form->control("Joue")->Show();
    // Resets the board, the clocks, moveNumber and maxPly, and writes entry 0. It also sets
    // endgameLoaded to false, which is why the endgame tables are dealt with after it.
    remplir(form, sender);
    whiteTurnStart = blackTurnStart = nowSeconds();
    whiteClock = blackClock = 0;
    clearLevelChecks(form);
    // The checked item, levelTime, periodTime and the Nbminutes text are set together; another
    // starting level means changing all four.
    form->item("Niveau05")->setChecked(true);
    levelTime = 160;
    periodTime = 178;
    form->find<TEdit>("Nbminutes")->setText("3");
    computersTurn = 0;
    againstComputer = 1;
    computerIsBlack = 1;
    bookEnabled = 1;
    // Change_couleur reads this caption to decide which way to switch, so it has to agree with
    // computerIsBlack = 1 above.
    form->panel("Couleurordi")->setCaption("Ordinateur noir");
    // Each name is written to its variable, a label and a 3D panel; a change to one needs the
    // others.
    whiteName = "Inconnu";
    blackName = "Solvagen";
    form->label("Nom_noir")->setCaption("Solvagen");
    form->panel("N3D")->setCaption("Solvagen : ");
    form->label("Nom_blanc")->setCaption("Inconnu");
    form->panel("B3D")->setCaption("Inconnu : ");
    form->Onglet->setActivePage(form->find<TTabSheet>("Liste"));
    positionSetupMode = 0;
    infiniteThink = 0;
    clearHashTable();
    // The tables are loaded right here, so the flag that remplir cleared is set again and a search
    // need not read them a second time.
    endgameLoaded = true;
    loadEndgameDatabases();
}

void reloadLastGame(TForm1* form, TObject* sender) {
    stopSearch = 1;
    std::vector<std::string> listing;
    // On failure nothing below runs, so neither the language handler nor the display of a restored
    // game is called.
    if (!reloadLastGameRecord(listing)) return;  // keeps the language in force
    noteGameChanged();
    static void (*const menuHandlers[6])(TForm1*, TObject*) = {Franais1Click, English1Click, Nederlands1Click,
                                                               Portugues1Click, Espanol1Click, Italiano1Click};
    // The language handler runs before showRestoredGame, so what it writes cannot replace the
    // captions of the restored game.
    if (languageCode <= 5) menuHandlers[languageCode](form, sender);
    // The players of the restored entry, not those the initialisation wrote.
    showRestoredGame(form, listing);
}

void SpeedButton6Click(TForm1* form, TObject* sender) { introButton(form, sender, 0); }
void SpeedButton7Click(TForm1* form, TObject* sender) { introButton(form, sender, 1); }
void SpeedButton8Click(TForm1* form, TObject* sender) { introButton(form, sender, 2); }
void SpeedButton9Click(TForm1* form, TObject* sender) { introButton(form, sender, 3); }
// The button numbers jump from 9 to 15 but the themes run on: buttons 6 to 9 are themes 0 to 3,
// and 15 to 19 are themes 4 to 8.
void SpeedButton15Click(TForm1* form, TObject* sender) { introButton(form, sender, 4); }
void SpeedButton16Click(TForm1* form, TObject* sender) { introButton(form, sender, 5); }
void SpeedButton17Click(TForm1* form, TObject* sender) { introButton(form, sender, 6); }
void SpeedButton18Click(TForm1* form, TObject* sender) { introButton(form, sender, 7); }
void SpeedButton19Click(TForm1* form, TObject* sender) { introButton(form, sender, 8); }
