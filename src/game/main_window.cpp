/*
 * Builds the main window's menus, panels and buttons in code and ties them to their handlers, then
 * does the same on a smaller scale for the secondary windows. The TForm1 constructor publishes
 * itself as Form1 and then runs the build functions in a fixed order. Controls are created under
 * string names, and handlers in other files find them again by those names, so a name is a key and
 * not just a label. Clicks go through bind, which also records the handler in a shared map that
 * boundHandler reads and the destructor clears. Many panels start hidden and wait for a handler to
 * show them.
 */
#include "game/main_window.h"

#include <QMainWindow>
#include <QProxyStyle>
#include <QTabBar>
#include <QTabWidget>
#include <memory>
#include <unordered_map>

#include "boardview/position_setup.h"
#include "game/setup_tab.h"
#include "game/analysis.h"
#include "game/end_game.h"
#include "game/game_state.h"
#include "game/handlers.h"
#include "game/text_import.h"
#include "game/lessons.h"
#include "game/navigation.h"
#include "game/new_game.h"
#include "game/opening_editors.h"
#include "game/options.h"
#include "parameters/parameter_editor.h"

namespace {
// Each binding with the window being built, so that a window's end drops its own.
struct Binding {
    // The value of Form1 at the time of binding; the destructor selects the entries to drop by it.
    const TForm1* form;
    WindowHandler handler;
};
// One map for the whole program, created on first use. Keys are component addresses, so an entry
// must not outlive its component: a later component could be given the same address and would then
// appear to be bound.
std::unordered_map<const TComponent*, Binding>& boundHandlers() {
    static std::unordered_map<const TComponent*, Binding> handlers;
    return handlers;
}
// The closure reads Form1 when the click happens, while the map entry stores the Form1 of this
// moment. Form1 therefore has to be set before anything is bound. Binding an item a second time
// replaces both the click action and the entry.
void bind(TMenuItem* item, WindowHandler handler) {
    item->OnClick = [handler](TObject* sender) { handler(Form1, sender); };
    boundHandlers()[item] = {Form1, handler};
}
// The same for controls. Since it takes any TControl, panels and list boxes can act as buttons, as
// Abandon and Bas_Haut do.
void bind(TControl* control, WindowHandler handler) {
    control->OnClick = [handler](TObject* sender) { handler(Form1, sender); };
    boundHandlers()[control] = {Form1, handler};
}

// Tabs with narrower margins, drawn as usual: the three page names of the page control must fit
// its 281 pixels in every language.
class NarrowTabs : public QProxyStyle {
public:
    // QWidget::setStyle does not take ownership of a style, so the style is made a child of its
    // owner and is deleted along with it.
    explicit NarrowTabs(QObject* owner) { setParent(owner); }
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int m = QProxyStyle::pixelMetric(metric, option, widget);
        // Only the horizontal space around a tab's text is halved, so a base value of 24 becomes
        // 12; other metrics pass through unchanged.
        return metric == PM_TabBarTabHSpace ? m / 2 : m;
    }
};

// Kept by the layout, hidden from the start; its handler has nothing to do.
void Alphabeticalnumber1Click(TForm1*, TObject*) {}

// One menu entry as data. The name is the key for later f->item lookups, and the caption is UTF-8
// text. A row without a handler gets no click action.
struct MenuRow {
    const char* name;
    const char* caption;
    void (*handler)(TForm1*, TObject*);
    // The defaults let an ordinary row stop after its handler. The values are positional, so a
    // disabled item has to spell out checked as well: "pause, false, false" is unchecked and
    // disabled.
    bool checked = false;
    bool enabled = true;
};

// Items in order; a row with a null name is a separator.
void addItems(TMenuItem* menu, std::initializer_list<MenuRow> rows) {
    for (const MenuRow& r : rows) {
        // Tested before anything else in the row is used, because a separator has neither a usable
        // name nor a handler.
        if (!r.name) {
            menu->AddSeparator();
            continue;
        }
        // The captions contain accented letters, so they are converted explicitly from UTF-8.
        TMenuItem* item = menu->AddItem(r.name, QString::fromUtf8(r.caption));
        if (r.handler) bind(item, r.handler);
        if (r.checked) item->setChecked(true);
        item->setEnabled(r.enabled);
    }
}

// Adds the menus from left to right and fills each from a table of rows. The order of the calls is
// the order on screen. An item must have been added before f->item can fetch it, which is why
// shortcuts and visibility are set after the rows.
void buildMenus(TForm1* f) {
    TMainMenu* m = f->Menu();
    TMenuItem* fichier = m->AddMenu("Fichier1", "Fichier");
    // Other files rely on these names: the session handlers check and uncheck Humaincontrehumain1
    // and Ordinateurcontreordinateur1, for example. Renaming a row means changing those lookups
    // too.
    addItems(fichier, {{"Nouveau2", "Nouveau", Nouveau2Click},
                       {"Humaincontrehumain1", "Humain contre humain", Ordinateur},
                       {"Ordinateurcontreordinateur1", "Ordinateur contre ordinateur", Ordinateurcontreordinateur1Click},
                       {nullptr, "", nullptr},
                       {"Sauver1", "Sauver", save},
                       {"Ouvrir1", "Ouvrir", ouvre},
                       {nullptr, "", nullptr},
                       {"Problmes1", "Leçons, exercices et problèmes", Problmes1Click},
                       {"Installeruneposition1", "Installer une position", Installeruneposition1Click},
                       {nullptr, "", nullptr},
                       {"Imprimer1", "Imprimer", Imprimer1Click},
                       {"Crerunfichiertexte1", "Créer un fichier texte", Crerunfichiertexte1Click, false, false},
                       {"Ouvrirunfichiertexte1", "Ouvrir un fichier texte", Ouvrirunfichiertexte1Click, false, false},
                       {"Editerlimagefichierbmp1", "Editer l'image (fichier Bitmap)", Editerlimagefichierbmp1Click},
                       {nullptr, "", nullptr},
                       {"Quitter1", "Quitter", quitter}});
    f->item("Sauver1")->setShortCut("Ctrl+S");
    f->item("Ouvrir1")->setShortCut("Ctrl+O");
    f->item("Crerunfichiertexte1")->setShortCut("Ctrl+T");
    f->item("Imprimer1")->setShortCut("Ctrl+P");
    f->item("Editerlimagefichierbmp1")->setShortCut("Ctrl+E");
    f->item("Ouvrirunfichiertexte1")->setShortCut("Ctrl+F");
    f->item("Problmes1")->setShortCut("Ctrl+L");
    f->item("Installeruneposition1")->setShortCut("Ctrl+I");

    TMenuItem* edition = m->AddMenu("Edition1", "Edition");
    addItems(edition, {{"Reprendrecoups1", "Reprendre coups", reprise},
                       {"Avancercoups1", "Avancer coups", avancer},
                       {"Reveniraudbut1", "Revenir au début", revenir_debut},
                       {"Allerlafin1", "Aller à la fin", Aller_fin}});
    // The plain keys step by one move, and the same keys with Ctrl jump to the two ends of the
    // game.
    f->item("Reprendrecoups1")->setShortCut("F1");
    f->item("Avancercoups1")->setShortCut("F2");
    f->item("Reveniraudbut1")->setShortCut("Ctrl+F1");
    f->item("Allerlafin1")->setShortCut("Ctrl+F2");

    TMenuItem* affichage = m->AddMenu("Affichage1", "Affichage");
    // Classique is the one theme marked at the start.
    addItems(affichage, {{"Damier2D1", "Damier 2D jaune", Damier2D1Click},
                         {"Damier3D1", "Classique", Damier3D1Click, true},
                         {"Damier3D4", "Copacabana", Damier3D4Click},
                         {"Damier3D2", "Nuit", Damier3D2Click},
                         {"Damier3D3", "Luxe", Damier3D3Click},
                         {"Damier3D5", "Ipanema", Damier3D5Click},
                         {"Damier3D6", "Inferno", Damier3D6Click},
                         {"Damier3D7", "Grand luxe", Damier3D7Click},
                         {"Damier3D8", "Salvador da Bahia", Damier3D8Click},
                         {nullptr, "", nullptr},
                         {"Inverserdamier1", "Inverser damier", Inverser}});
    f->item("Inverserdamier1")->setShortCut("F3");

    TMenuItem* joueurs = m->AddMenu("Joueurs1", "Joueurs");
    addItems(joueurs, {{"Match21", "Nouveau joueur", Match21Click},
                       {"Effacerunjoueur1", "Effacer un joueur", Effacerunjoueur1Click},
                       {"Inverserlesjoueurs1", "Inverser les joueurs", inverser_joueurs},
                       {"Changerlesnoms1", "Changer les noms", Changerlesnoms1Click}});

    TMenuItem* niveau = m->AddMenu("Niveau1", "Niveau");
    // These names and those of the submenu below must agree with the table in levels.cpp, since
    // clearLevelChecks fetches every level item by name. The nine here and the eight below make up
    // the seventeen.
    addItems(niveau, {{"Dbutant1", "0 : Néophyte", Dbutant1Click},
                      {"Niveau01", "1 : Débutant", Niveau01Click},
                      {"Niveau02", "2 : Amateur", Niveau02Click},
                      {"Niveau03", "3 : Promotion", Niveau03Click},
                      {"Niveau04", "4 : Honneur", Niveau04Click},
                      {"Niveau05", "5 : Excellence", Niveau05Click},
                      {"Niveau06", "6 : Maître", Niveau06Click},
                      {"Niveau07", "7 : Grand Maître", Niveau07Click},
                      {"Niveau081", "8 : Grand Maître International", Niveau081Click},
                      {nullptr, "", nullptr}});
    // A submenu is made by calling AddItem directly, because addItems hands back no pointer to
    // fill. It starts disabled as a whole, but its items exist from now on, so the level code can
    // already reach them.
    TMenuItem* special = niveau->AddItem("XSpecial1", "X : Spécial");
    special->setEnabled(false);
    addItems(special, {{"N150coupsen3mn1", "1 : 30 coups en 3 mn", niveau1},
                       {"N250coupsen5mn1", "2 : 30 coups en 5 mn", niveau2},
                       {"N350coupsen10mn1", "3 : 30 coups en 10 mn", niveau3},
                       {"N450coupsen30mn1", "4 : 30 coups en 30 mn", niveau4},
                       {"N550coupsen1h1", "5 : 30 coups en 1 h", niveau5},
                       {"N650coupsen2h1", "6 : 30 coups en 2 h", niveau6},
                       {"N7longlong1", "7 : long, long", niveau7},
                       {"N8Autre1", "Autre", N8Autre1Click}});

    TMenuItem* ouvertures = m->AddMenu("Ouvertures1", "Paramétrage");
    addItems(ouvertures,
             {{"Bibliothquesactives1", "Bibliothèques actives", Bibliothquesactives1Click, true},
              {"Changerbibliothqueouvertures1", "Changer bibliothèque ouvertures", Changerbibliothqueouvertures1Click},
              {"Ouverturespourlesblancs1", "Ouvertures pour les blancs", Ouverturespourlesblancs1Click},
              {"Ouverturespourlesnoirs1", "Ouvertures pour les noirs", Ouverturespourlesnoirs1Click},
              {nullptr, "", nullptr},
              {"Changerlesparamtres1", "Modifier les paramètres", Changer1Click},
              {"Sauverlesparamtres1", "Sauver les paramètres", Sauverlesparamtres1Click, false, false},
              {"Chargerdesparamtres1", "Charger des paramètres", Chargerdesparamtres1Click}});
    // Hidden items still exist under their names, so code that looks them up keeps working;
    // leaving the rows out would break those lookups.
    for (const char* n : {"Ouverturespourlesblancs1", "Ouverturespourlesnoirs1", "Changerlesparamtres1", "Sauverlesparamtres1"})
        f->item(n)->setVisible(false);

    TMenuItem* analyse = m->AddMenu("Analyse2", "Analyse");
    // At the start an analysis can only be begun; the entries that stop a phase or end the
    // analysis start disabled.
    addItems(analyse, {{"Dbuteruneanalyse1", "Débuter une analyse", Analyser},
                       {"Arrtercettephase1", "Arrêter cette phase", pause, false, false},
                       {"Terminerlanalyse1", "Terminer l'analyse", Button4Click, false, false}});

    TMenuItem* apprentissage = m->AddMenu("Apprentissage1", "Apprentissage");
    // The two entries start in opposite states, and the session handlers swap them, so that at any
    // time just one of start and stop can be chosen.
    addItems(apprentissage, {{"Lancerunesession1", "Lancer une session", Lancerunesession1Click},
                             {"Arrterlasession1", "Arrêter la session", Arrterlasession1Click, false, false}});

    TMenuItem* options = m->AddMenu("Options1", "Options");
    // The Options menu is filled in several calls because its two submenus sit between plain
    // entries; moving a call moves its entries on screen.
    addItems(options, {{"Numroterlescase1", "Numéroter les cases", numerotation},
                       {"Pause1", "Arrêt du calcul", pause},
                       {"Horlogeszro1", "Horloges à zéro", Horlogeszro1Click},
                       {"Pause2", "Pause", Pause2Click},
                       {nullptr, "", nullptr},
                       {"Rflexionsurtempsadverse1", "Réflexion sur temps adverse", Rflexionsurtempsadverse1Click, true},
                       {"Arretrflexionparclicsouris1", "Arret réflexion par clic souris", Arretrflexionparclicsouris1Click, true},
                       {"Indicationdesmouvements1", "Indication des mouvements", Indicationdesmouvements1Click, true},
                       {"Dcomposerlesprises1", "Décomposer les prises", Dcomposerlesprises1Click, true},
                       {nullptr, "", nullptr}});
    TMenuItem* sons = options->AddItem("Bipchaquecoup1", "Sons");
    addItems(sons, {{"Bipchaquecoup2", "Bip à chaque coup", Bipchaquecoup2Click, true},
                    {"Commentaires1", "Autres", Commentaires1Click, true}});
    addItems(options, {{"Jeuenaveugle1", "Jeu en aveugle", Jeuenaveugle1Click}, {nullptr, "", nullptr}});
    TMenuItem* tailles = options->AddItem("Tailledestablesdetransposition1", "Taille des tables de transposition");
    // The 1,5Mo entry carries the initial check mark; the other sizes start unchecked.
    addItems(tailles, {{"N0Mo1", "0 Mo", N0Mo1Click},
                       {"N07Mo1", "0,7 Mo", N07Mo1Click},
                       {"N15Mo1", "1,5Mo", N15Mo1Click, true},
                       {"N3Mo1", "3Mo", N3Mo1Click},
                       {"N5Mo1", "5Mo", N5Mo1Click},
                       {"N10Mo1", "10Mo", N10Mo1Click},
                       {"N15Mo2", "15Mo", N15Mo2Click},
                       {"N30Mo1", "25Mo", N30Mo1Click}});
    addItems(options, {{"Alphabeticalnumber1", "Alphabetical number", Alphabeticalnumber1Click}});
    f->item("Alphabeticalnumber1")->setVisible(false);

    TMenuItem* aide = m->AddMenu("Aide1", "Aide");
    addItems(aide, {{"Guide1", "Documentation", Guide1Click},
                    {"Rgles1", "Règles", Rgles1Click},
                    {"Apropos1", "A propos...", Apropos1Click},
                    {nullptr, "", nullptr}});
    // The handlers are the same ones the language buttons of the start screen use, so a language
    // added here needs a button in buildIntro as well to be offered in both places.
    TMenuItem* langue = aide->AddItem("Langue1", "Idioma/Langue/Language/Taal");
    addItems(langue, {{"Portugues1", "Portugues", Button2Click},
                      {"Franais1", "Français", Button5Click},
                      {"English1", "English", Button6Click},
                      {"Nederlands1", "Nederlands", Button7Click},
                      {"Espanol1", "Español", Button8Click},
                      {"Italiano1", "Italiano", Button1AClick}});

    // Every menu but the help menu waits for the initialisation.
    for (TMenuItem* menu : m->Items())
        if (menu != aide) menu->setVisible(false);
}

// Builds the large board view: a picture filling the panel, with the clocks, names and action
// buttons laid over it. Positions are relative to p10. Qt stacks later siblings above earlier
// ones, so the picture has to be created before the controls that share its area.
void buildPanel3d(TForm1* f) {
    auto* p10 = makeControl<TPanel>(f, nullptr, "Panel10", 6, 0, 790, 521);
    p10->setBevel(false);
    f->Image5 = makeControl<TImage>(f, p10, "Image5", 2, 0, 785, 521);
    f->Image5->Picture.SetSize(785, 521, clBlack);
    // Set directly and not through bind, because the handler needs the mouse button and the
    // coordinates. boundHandler therefore knows nothing of it.
    f->Image5->OnMouseDown = [](TObject* s, TMouseButton b, int x, int y) { DamierImage1Click(Form1, s, b, x, y); };
    const char* rule[] = {"Prise", "majoritaire", "obligatoire"};
    const char* ruleNames[] = {"Label29", "Label30", "Label31"};
    // Three lines of text 20 pixels apart, at 420, 440 and 460, hidden until the rule has to be
    // shown.
    for (int i = 0; i < 3; ++i) {
        // Above White's name panel, wide enough for "maggioritaria".
        auto* l = makeControl<TLabel>(f, p10, ruleNames[i], 20, 420 + 20 * i, 130, 18, rule[i]);
        l->setFont("MS Sans Serif", 12, true);
        l->setFontColor(clRed);
        l->Hide();
    }
    // The right column is 120 wide: "Empate rechazado" and "Revisar movimiento" fit on one line.
    auto* hn = makeControl<TPanel>(f, p10, "Horlogenoir3d", 664, 56, 120, 25);
    // The minutes are right-justified and end at 31 + 28 = 59, the colon stands at 60 and the
    // seconds begin at 67. One-digit and two-digit values thus both stay close to the colon.
    makeControl<TLabel>(f, hn, "minnoir3d", 31, 5, 28, 16, "0")->setAlignment(TAlignment::taRightJustify);
    makeControl<TLabel>(f, hn, "Label3dn", 60, 5, 6, 16, ":");
    makeControl<TLabel>(f, hn, "secnoir3d", 67, 5, 28, 16, "0");
    // White's clock is at the bottom and Black's at the top, each on the same side as its name
    // panel.
    auto* hb = makeControl<TPanel>(f, p10, "Horlogeblanc3d", 664, 448, 120, 25);
    makeControl<TLabel>(f, hb, "minblanc3d", 31, 5, 28, 16, "0")->setAlignment(TAlignment::taRightJustify);
    makeControl<TLabel>(f, hb, "Label3db", 60, 5, 6, 16, ":");
    makeControl<TLabel>(f, hb, "secblanc3d", 67, 5, 28, 16, "0");
    auto* n3d = makeControl<TPanel>(f, p10, "N3D", 8, 8, 160, 25, "Solvagen : ");
    // The caption is the player's name and starts at the left edge, which leaves the right end,
    // from 130 on, to the piece count label.
    n3d->setAlignment(TAlignment::taLeftJustify);
    makeControl<TLabel>(f, n3d, "Nbn3d", 130, 5, 26, 16, " 20");
    auto* b3d = makeControl<TPanel>(f, p10, "B3D", 8, 488, 160, 25, "Inconnu : ");
    b3d->setAlignment(TAlignment::taLeftJustify);
    makeControl<TLabel>(f, b3d, "Nbb3d", 130, 5, 26, 16, " 20");
    makeControl<TPanel>(f, p10, "Nbcoups3d", 664, 250, 120, 25, "Coups 1");
    makeControl<TPanel>(f, p10, "Panel11", 664, 8, 120, 25, "Entraînement");
    auto* abandon = makeControl<TPanel>(f, p10, "Abandon", 664, 290, 120, 25, "Abandon");
    bind(abandon, AbandonClick);
    abandon->Hide();
    bind(makeControl<TPanel>(f, p10, "Proposernul", 664, 320, 120, 25, "Proposer nul"), ProposernulClick);
    // Runs the same handler as Proposernul, so a click on the refusal is treated like a click on
    // the proposal.
    auto* refus = makeControl<TPanel>(f, p10, "Nulrefus", 664, 350, 120, 25, "Nul refusé");
    bind(refus, ProposernulClick);
    refus->Hide();
    // This button and Panel14 appear once a lesson has been chosen: Problmes1Click shows both.
    // Until then lessonDir is empty and Button1Click returns at once.
    auto* next = makeControl<TPanel>(f, p10, "Panel13", 664, 380, 120, 25, "Suivant ->");
    bind(next, Button1Click);
    next->Hide();
    auto* again = makeControl<TPanel>(f, p10, "Panel14", 664, 410, 120, 25, "Revoir coup");
    bind(again, Panel14Click);
    again->Hide();
    // Hiding the parent leaves the children's own state alone. When p10 is shown, the children
    // hidden above stay hidden until they are shown themselves.
    p10->Hide();
}

void buildSidePanels(TForm1* f) {
    // Builds one player's panel from the names passed in, so both sides share a layout and differ
    // in position, control names and the initial player name.
    auto side = [f](const char* panel, int top, const char* min, const char* sec, const char* count, const char* name,
                    const char* nameText, const char* img1, const char* img2) {
        auto* p = makeControl<TPanel>(f, nullptr, panel, 512, top, 281, 81);
        makeControl<TLabel>(f, p, min, 150, 10, 50, 28, "0")->setFont("MS Sans Serif", 18, true);
        // The separator's name is derived from the panel's, giving Panel6Sep and Panel7Sep, so the
        // two calls do not create the same name twice.
        makeControl<TLabel>(f, p, std::string(panel) + "Sep", 202, 10, 10, 28, ":")->setFont("MS Sans Serif", 18, true);
        makeControl<TLabel>(f, p, sec, 214, 10, 50, 28, "0")->setFont("MS Sans Serif", 18, true);
        makeControl<TLabel>(f, p, count, 70, 14, 40, 20, " 20")->setFont("MS Sans Serif", 12, true);
        makeControl<TLabel>(f, p, name, 10, 54, 260, 18, nameText)->setFont("MS Sans Serif", 10, true);
        makeControl<TImage>(f, p, img1, 10, 8, 50, 40);
        makeControl<TImage>(f, p, img2, 112, 8, 30, 40);
        p->Hide();
    };
    // Black's panel covers 8 to 89 and White's 428 to 509. The page control of buildOnglet fills
    // the gap from 96 to 417, so a change of height in one of the three affects the others.
    side("Panel6", 8, "minnoir", "secnoir", "Nbpionsnoirs", "Nom_noir", "Solvagen", "Image1", "Image4");
    side("Panel7", 428, "minblanc", "secblanc", "Nbpionsblancs", "Nom_blanc", "Inconnu", "Image2", "Image3");
}

// Builds the page control between the side panels: the move list, the calculation page and the
// position set-up page. The page control and two of the lists are also kept in form members, so
// code can reach them without a lookup by name.
void buildOnglet(TForm1* f) {
    auto* onglet = makeControl<TPageControl>(f, nullptr, "Onglet", 512, 96, 281, 321);
    f->Onglet = onglet;
    onglet->tabs()->tabBar()->setStyle(new NarrowTabs(onglet->tabs()->tabBar()));
    onglet->OnChange = [](TObject* s) { OngletChange(Form1, s); };
    // The allow flag is passed on by reference, so OngletChanging can refuse a change of page
    // before it happens; OnChange has no such say.
    onglet->OnChanging = [](TObject* s, bool& allow) { OngletChanging(Form1, s, allow); };
    TTabSheet* liste = onglet->AddPage("Liste", "Coups joués");
    f->ListBox1 = makeControl<TListBox>(f, liste, "ListBox1", 4, 4, 265, 240);
    f->ListBox1->setFont("Courier New", 9);
    f->ListBox1->OnDblClick = [](TObject* s) { revenir_n(Form1, s); };
    f->ListBox1->Hide();  // shown by the initialisation with ListBox2
    // One row per navigation button. Four of the handlers are those of the Edition menu, and the
    // fifth is the one behind Inverserdamier1, so button and menu act alike.
    struct Speed {
        const char* name;
        const char* hint;
        const char* text;
        void (*h)(TForm1*, TObject*);
    };
    const Speed speeds[] = {{"SpeedButton4", "Revenir au début", "|<", revenir_debut},
                            {"SpeedButton1", "Reculer d'un coup", "<", reprise},
                            {"SpeedButton2", "Avancer d'un coup", ">", avancer},
                            {"SpeedButton5", "Aller à la fin", ">|", Aller_fin},
                            {"SpeedButton3", "Inverser le damier", "<>", Inverser}};
    // Five buttons 34 apart start at 8, 42, 76, 110 and 144. The last one ends at 174, clear of
    // Abandon1 at 190; a sixth would run into it.
    int x = 8;
    for (const Speed& s : speeds) {
        auto* b = makeControl<TSpeedButton>(f, liste, s.name, x, 250, 30, 25, QString::fromUtf8(s.text));
        b->setHint(QString::fromUtf8(s.hint));
        bind(b, s.h);
        x += 34;
    }
    // AbandonClick serves three controls, this one, Abandon2 and the Abandon panel of the board
    // view, so a change to it affects all of them.
    auto* ab1 = makeControl<TButton>(f, liste, "Abandon1", 190, 250, 80, 25, "Abandonner");
    bind(ab1, AbandonClick);
    ab1->Hide();

    TTabSheet* calcul = onglet->AddPage("Calcul", "Calcul");
    f->ListBox2 = makeControl<TListBox>(f, calcul, "ListBox2", 4, 4, 265, 130);
    makeControl<TListBox>(f, calcul, "ListBox5", 4, 138, 265, 100);
    f->ListBox2->Hide();
    // Shares the pause handler with two menu entries and with Button10 of Panel17. It is hidden
    // until a handler shows it.
    auto* joue = makeControl<TButton>(f, calcul, "Joue", 4, 244, 120, 25, "Arrêter le calcul");
    bind(joue, pause);
    joue->Hide();
    auto* ab2 = makeControl<TButton>(f, calcul, "Abandon2", 130, 244, 80, 25, "Abandonner");
    bind(ab2, AbandonClick);
    ab2->Hide();
    // As wide as the lists: the caption tables word it "Editer meilleurs coups" and longer.
    bind(makeControl<TButton>(f, calcul, "Button9", 4, 272, 265, 20, "Editer coups"), Best1Click);

    // The page is called Probleme0 and the group box inside it Probleme; lookups go by name, so
    // the two must stay different.
    TTabSheet* probleme0 = onglet->AddPage("Probleme0", "Probleme");
    auto* box = makeControl<TGroupBox>(f, probleme0, "Probleme", 4, 4, 265, 285, "PLACEZ LES PIONS");
    // The five pickers: white man, white king, black man, black king, empty square.
    const char* const pickerPictures[5] = {"b48.Bmp", "bd48.Bmp", "n48.Bmp", "nd48.Bmp", "v48.Bmp"};
    // Paired by index with the pictures above, and the buttons' names follow the same order. For i
    // = 2 the button is SpeedButton12, shows n48.Bmp and runs SpeedButton12Click. Reordering one
    // array alone would make a button show one piece and select another.
    void (*const pickers[5])(TForm1*, TObject*) = {SpeedButton10Click, SpeedButton11Click, SpeedButton12Click,
                                                   SpeedButton13Click, SpeedButton14Click};
    for (int i = 0; i < 5; ++i) {
        // The index is appended to "SpeedButton1", giving SpeedButton10 to SpeedButton14. These
        // lie between SpeedButton1 to 5 of the move list and SpeedButton6 to 9 and 15 to 19 of the
        // start screen, so no name occurs twice. The last picker starts at 8 + 51 * 4 = 212 and
        // ends at 262, inside the 265 wide box.
        auto* picker = makeControl<TSpeedButton>(f, box, "SpeedButton1" + std::to_string(i), 8 + 51 * i, 18, 50, 52);
        picker->Glyph.LoadFromFile(programFile(std::string("Images1d/") + pickerPictures[i]));
        bind(picker, pickers[i]);
    }
    makeControl<TImage>(f, box, "Piontemoin", 10, 74, 50, 50)->setHint("Indique le type pion sélectionné");
    bind(makeControl<TButton>(f, box, "vider1", 70, 74, 130, 22, "Vider le damier"), vider);
    bind(makeControl<TButton>(f, box, "remplir1", 70, 100, 130, 22, "Remplir le damier"), remplir);
    bind(makeControl<TPanel>(f, box, "Bas_Haut", 10, 130, 245, 24, "Blancs:Bas->Haut"), Change_dir);
    bind(makeControl<TPanel>(f, box, "Couleurordi", 10, 158, 245, 24, "Ordinateur noir"), Change_couleur);
    bind(makeControl<TPanel>(f, box, "Couleurjoue", 10, 186, 245, 24, "Joueur joue"), Couleur_joue);
    // Wide enough for "Eval stat blancs:-999" from its first letter.
    makeControl<TEdit>(f, box, "Blancs", 8, 216, 123, 22);
    makeControl<TEdit>(f, box, "Noirs", 134, 216, 123, 22);
    box->Hide();  // shown while the set-up mode is on
    // Hides the pages along with the control; showing it again does not bring back the lists and
    // buttons hidden one by one above.
    onglet->Hide();
}

// Builds the panels that act as dialogs inside the main window. They are ordinary child panels and
// not modal windows, so showing one does not block the caller: the handler returns, and the
// panel's buttons carry on from there. Each is hidden as soon as it is built.
void buildDialogPanels(TForm1* f) {
    auto* p17 = makeControl<TPanel>(f, nullptr, "Panel17", 512, 120, 281, 305);
    // Two rows of buttons: "Fin del análisis" needs more than a quarter of the width.
    bind(makeControl<TListBox>(f, p17, "ListBox6", 4, 4, 273, 214), ListBox4Click);
    // Button10 moves on by way of pause, the handler that elsewhere stops a calculation, while
    // Button11 ends the analysis through fin_analyse.
    bind(makeControl<TButton>(f, p17, "Button10", 4, 222, 135, 25, "Suivant"), pause);
    bind(makeControl<TButton>(f, p17, "Button11", 142, 222, 135, 25, "Fin analyse"), fin_analyse);
    makeControl<TButton>(f, p17, "Button12", 4, 250, 135, 25, "Editer");
    makeControl<TButton>(f, p17, "Button13", 142, 250, 135, 25, "Fin");
    p17->Hide();

    makeControl<TPanel>(f, nullptr, "Zut", 550, 240, 245, 65, "Zut ! ce n'est pas cela que je voulais jouer.")->Hide();

    auto* p8 = makeControl<TPanel>(f, nullptr, "Panel8", 208, 120, 417, 193);
    makeControl<TLabel>(f, p8, "Label5", 150, 16, 200, 24, "SOLVAGEN 3D")->setFont("MS Serif", 14, true);
    makeControl<TLabel>(f, p8, "Label6", 150, 50, 250, 20, "");
    makeControl<TImage>(f, p8, "Image10", 16, 16, 120, 120)->Picture.LoadFromFile(programFile("apropos.bmp"));
    bind(makeControl<TBitBtn>(f, p8, "BitBtn6", 170, 150, 75, 25, "OK"), BitBtn6Click);
    p8->Hide();

    // Only the frame is made here: three named pages and, below, two bare panels.
    auto* np = makeControl<TPageControl>(f, nullptr, "Nouvelle_partie", 248, 120, 385, 345);
    np->AddPage("Entrainement", "Entrainement");
    np->AddPage("Match1", "Match ");
    np->AddPage("Humain", "Humain contre humain");
    np->Hide();

    makeControl<TPanel>(f, nullptr, "Nouveau_joueur", 56, 56, 401, 393)->Hide();
    makeControl<TPanel>(f, nullptr, "Efface_j", 248, 72, 401, 393)->Hide();

    auto* fin = makeControl<TPanel>(f, nullptr, "fin_de_parties", 192, 200, 401, 225);
    makeControl<TLabel>(f, fin, "qui_gagne", 16, 16, 370, 30, "");
    // Nested inside the end-of-game panel, so it appears and disappears with it, and its labels
    // are placed relative to its own corner.
    auto* res = makeControl<TPanel>(f, fin, "Resultat", 16, 60, 370, 100);
    makeControl<TLabel>(f, res, "Resultat_noir", 10, 10, 350, 20, "");
    makeControl<TLabel>(f, res, "Resultat_blanc", 10, 50, 350, 20, "");
    bind(makeControl<TBitBtn>(f, fin, "BitBtn13", 160, 180, 75, 25, "OK"), BitBtn13Click);
    fin->Hide();

    auto* nul = makeControl<TPanel>(f, nullptr, "Match_nul", 560, 232, 225, 89);
    makeControl<TLabel>(f, nul, "Label13", 10, 8, 205, 18, "Solvagen propose match nul");
    makeControl<TLabel>(f, nul, "Label14", 10, 28, 205, 18, "Appuyez sur OK pour accepter");
    bind(makeControl<TBitBtn>(f, nul, "BitBtn14", 20, 56, 75, 25, "OK"), BitBtn14Click);
    bind(makeControl<TBitBtn>(f, nul, "Annul_nul", 120, 56, 75, 25, "Annuler"), Annul_nulClick);
    nul->Hide();

    auto* p9 = makeControl<TPanel>(f, nullptr, "Panel9", 288, 224, 265, 129);
    // Room for "50 movimientos en :".
    makeControl<TLabel>(f, p9, "N50coupsen", 8, 24, 130, 18, "30 coups en : ");
    // The starting value is 3 minutes. chooseLevel overwrites this field with the minutes of the
    // chosen level, and BitBtn24Click reads it when the custom level is confirmed.
    makeControl<TEdit>(f, p9, "Nbminutes", 140, 20, 50, 22)->setText("3");
    makeControl<TLabel>(f, p9, "minutes", 198, 24, 60, 18, "minutes");
    bind(makeControl<TBitBtn>(f, p9, "BitBtn24", 40, 80, 75, 25, "OK"), BitBtn24Click);
    bind(makeControl<TBitBtn>(f, p9, "BitBtn25", 150, 80, 75, 25, "Annuler"), BitBtn25Click);
    p9->Hide();

    auto* j = makeControl<TPanel>(f, nullptr, "Joueurs", 8, 16, 209, 105);
    makeControl<TLabel>(f, j, "Nom_blancs", 8, 12, 50, 18, "Blancs :");
    makeControl<TLabel>(f, j, "Nom_noirs", 8, 40, 50, 18, "Noirs :");
    makeControl<TEdit>(f, j, "Edit2", 64, 8, 136, 22);
    makeControl<TEdit>(f, j, "Edit3", 64, 36, 136, 22);
    makeControl<TBitBtn>(f, j, "OKjoueur", 20, 70, 75, 25, "OK");
    makeControl<TBitBtn>(f, j, "Cancel_joueurs", 110, 70, 75, 25, "Annuler");
    j->Hide();

    auto* p2 = makeControl<TPanel>(f, nullptr, "Panel2", 288, 160, 233, 233);
    // Fixed pitch, so that the column of White's names lines up.
    makeControl<TListBox>(f, p2, "ListBox16", 4, 4, 225, 190)->setFont("Courier New", 8);
    // The choice is handled when OK is pressed: ListBox16Click is bound to this button, and the
    // list itself gets no click action here.
    bind(makeControl<TButton>(f, p2, "ListeOK", 20, 200, 80, 25, "OK"), ListBox16Click);
    bind(makeControl<TButton>(f, p2, "ListeCancel", 130, 200, 80, 25, "Annuler"), ListeCancelClick);
    p2->Hide();

    // The question asked before learning. Both Apprendreposition1Click and Learn_noClick hide it
    // by the name Learn.
    auto* learn = makeControl<TPanel>(f, nullptr, "Learn", 320, 96, 161, 81, "Apprendre ?");
    learn->setAlignment(TAlignment::taCenter);
    makeControl<TButton>(f, learn, "Learn_yes", 10, 50, 65, 22, "Oui");
    makeControl<TButton>(f, learn, "Learn_no", 85, 50, 65, 22, "Non");
    learn->Hide();
}

// Builds the start screen with the title, the theme buttons, the language buttons and the hints.
// It is left visible, unlike the panels the other build functions above make.
void buildIntro(TForm1* f) {
    // The whole client area: the screen hints need a full-width line each below the themes.
    auto* intro = makeControl<TPanel>(f, nullptr, "Intro", 6, 0, 800, 586);
    intro->setBevel(true);
    makeControl<TLabel>(f, intro, "Label3", 240, 8, 300, 36, "SOLVAGEN 3D")->setFont("MS Serif", 24, true);
    makeControl<TLabel>(f, intro, "Label4", 250, 46, 260, 18, "Version 1.0");
    // Nine theme buttons in three rows, each with its name below.
    struct Theme {
        const char* button;
        const char* label;
        const char* name;
        void (*h)(TForm1*, TObject*);
    };
    // Each row has the same index as its picture in the array below, so a theme moved here has to
    // be moved there too. The label names are kept apart from the button names because the
    // captions are separate controls.
    const Theme themes[] = {{"SpeedButton6", "Damier2d", "Damier 2D", SpeedButton6Click},
                            {"SpeedButton7", "Label36", "Classique", SpeedButton7Click},
                            {"SpeedButton8", "Label37", "Nuit", SpeedButton8Click},
                            {"SpeedButton9", "Label38", "Luxe", SpeedButton9Click},
                            {"SpeedButton15", "Label67", "Copacabana", SpeedButton15Click},
                            {"SpeedButton16", "Label68", "Ipanema", SpeedButton16Click},
                            {"SpeedButton17", "Label71", "Inferno", SpeedButton17Click},
                            {"SpeedButton18", "Label72", "Grand luxe", SpeedButton18Click},
                            {"SpeedButton19", "Label73", "Salvador da Bahia", SpeedButton19Click}};
    // The buttons leave a 3-pixel frame around their 160 by 106 pictures.
    const char* const pictures[] = {"mini2dd.bmp",   "miniclassicd.bmp", "mininuitd.bmp",
                                    "minimarbred.bmp", "minicopad.bmp",  "miniverred.bmp",
                                    "minifeud.bmp",  "miniluxed.bmp",    "minigaletsd.bmp"};
    // The bound of 9 has to match the length of both arrays; a new theme needs a row, a picture
    // and a larger bound.
    for (int i = 0; i < 9; ++i) {
        // The grid is filled row by row. For i = 5 the column is 2 and the row 1, so the button
        // stands at x = 376, y = 210. Its right edge at 542 stays clear of the language column at
        // 568. The last row starts at 344 and its labels end at 476, just above Label11 at 478.
        const int col = i % 3, row = i / 3;
        const int x = 24 + 176 * col, y = 76 + 134 * row;
        auto* button = makeControl<TSpeedButton>(f, intro, themes[i].button, x, y, 166, 112);
        bind(button, themes[i].h);
        // A missing picture leaves a plain button; the name below it still says what it opens.
        button->Glyph.LoadFromFile(programFile(pictures[i]));
        makeControl<TLabel>(f, intro, themes[i].label, x, y + 114, 166, 18, QString::fromUtf8(themes[i].name))
            ->setAlignment(TAlignment::taCenter);
    }
    struct Lang {
        const char* name;
        const char* caption;
        void (*h)(TForm1*, TObject*);
    };
    // Names and handlers cross over: Button8 carries Portugues and runs Button2Click, while
    // Button2 carries Español and runs Button8Click. The Langue1 menu pairs captions and handlers
    // in the same way, so go by the caption and not by the number.
    const Lang langs[] = {{"Button5", "Français", Button5Click},  {"Button6", "English", Button6Click},
                          {"Button7", "Nederlands", Button7Click}, {"Button8", "Portugues", Button2Click},
                          {"Button2", "Español", Button8Click},    {"Button1A", "Italiano", Button1AClick}};
    // The step of 16 is one less than the height of 17, so neighbouring buttons share a border
    // line. The column runs from 256 to 353.
    for (int i = 0; i < 6; ++i)
        bind(makeControl<TButton>(f, intro, langs[i].name, 568, 256 + 16 * i, 137, 17, QString::fromUtf8(langs[i].caption)),
             langs[i].h);
    // The credits beside the themes; the third credit line (a rule of dashes in French and
    // English) and the hints across the panel under them.
    makeControl<TLabel>(f, intro, "Label74", 568, 80, 224, 18, "");
    makeControl<TLabel>(f, intro, "Label10", 568, 100, 224, 18, "");
    makeControl<TLabel>(f, intro, "Label11", 10, 478, 780, 22, "");
    const char* hints[] = {"Label8", "Label25", "Label21", "Label22", "Label23", "Label24"};
    // Six lines of 14 pixels start at 500 and end at 584, just inside the panel's height of 586,
    // so there is no room for a seventh. The texts start empty.
    for (int i = 0; i < 6; ++i) makeControl<TLabel>(f, intro, hints[i], 10, 500 + 14 * i, 780, 14, "");
}
}  // namespace

// Gives nullptr for a component that was not bound, including one that reacts only to events set
// directly, such as Image5. It uses find because operator[] would add an empty entry for each
// unknown component.
WindowHandler boundHandler(const TComponent* c) {
    const auto it = boundHandlers().find(c);
    return it == boundHandlers().end() ? nullptr : it->second.handler;
}

TForm1::~TForm1() {
    // The destructor body runs before members and base classes are destroyed, so the entries are
    // gone before the components they point to. Entries made for another main window stay.
    std::erase_if(boundHandlers(), [this](const auto& entry) { return entry.second.form == this; });
}

// Sets up the window in an order that matters: Form1 first, then the timer and the dialogs, the
// menus, the client size that depends on them, and last the panels.
TForm1::TForm1() : TForm(nullptr, "Form1") {
    // Must come before the build functions, since bind stores Form1 with each handler and the
    // closures pass it on.
    Form1 = this;
    setCaption("Corthel 3D, le jeu");
    setColor(clSilver);
    setFont("MS Sans Serif", 8);
    // adopt takes over the ownership through the unique_ptr; the member keeps a plain pointer for
    // access and must not be deleted.
    Timer1 = adopt(std::make_unique<TTimer>(this, "Timer1"));
    // Calls ajouter_temps once a second from the start, before any game is running.
    Timer1->setInterval(1000);
    Timer1->OnTimer = [](TObject* s) { ajouter_temps(Form1, s); };
    Timer1->setEnabled(true);
    OpenDialog1 = adopt(std::make_unique<TOpenDialog>(this, "OpenDialog1"));
    SaveDialog1 = adopt(std::make_unique<TSaveDialog>(this, "SaveDialog1"));
    PrintDialog1 = adopt(std::make_unique<TPrintDialog>(this, "PrintDialog1"));
    buildMenus(this);
    // After the menus: the frame takes the height of the filled menu bar.
    setClientSize(812, 586);
    window()->move(114, 166);
    // Every build function finds its parent controls within itself or at the window, but the start
    // screen comes last so that, by Qt's stacking order, it lies over the controls created before
    // it.
    buildOnglet(this);
    buildSidePanels(this);
    buildDialogPanels(this);
    buildNewGamePanels(this);
    buildPanel3d(this);
    buildIntro(this);
    OnActivate = [](TObject* s) { FormActivate(Form1, s); };
    // placer_pions also runs when BitBtn25Click cancels the custom level, so it has to cope with
    // being called both from painting and from a click.
    OnPaint = [](TObject* s) { placer_pions(Form1, s); };
    // The close request is refused here in each case; whether the program ends is decided inside
    // exiter.
    OnCloseQuery = [](TObject* s, bool& canClose) {
        exiter(Form1, s);
        canClose = false;  // exiter ends the process itself when it accepts
    };
    // Receives clicks on the window itself; clicks on the picture of the board view go to
    // DamierImage1Click.
    OnMouseDown = [](TObject* s, TMouseButton b, int x, int y) { clic(Form1, s, b, x, y); };
}

// The opening editor for White. As with Form1, the global pointer is set before the builder runs,
// so code called from there can already use it.
TForm2::TForm2() : TForm(nullptr, "Form2") {
    Form2 = this;
    Liste_Ouvertures = buildOpeningEditor(this, White);
}
// The same editor for Black; only the side passed to buildOpeningEditor differs.
TForm3::TForm3() : TForm(nullptr, "Form3") {
    Form3 = this;
    Liste_Ouvertures = buildOpeningEditor(this, Black);
}
// The window's contents come entirely from buildAnalysisWindow.
TForm4::TForm4() : TForm(nullptr, "Form4") {
    Form4 = this;
    buildAnalysisWindow(this);
}
// This window and Form6 add no controls in their constructors; they just publish their pointers.
TForm5::TForm5() : TForm(nullptr, "Form5") { Form5 = this; }
TForm6::TForm6() : TForm(nullptr, "Form6") { Form6 = this; }
TForm7::TForm7() : TForm(nullptr, "Form7") {
    Form7 = this;
    setCaption("Paramètres");
    buildParameterEditor(this);
}
