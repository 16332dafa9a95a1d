// The windows' layout as tables: every component with its kind, parent, bounds, caption and
// visibility as the program starts, every menu item with its place, caption, marks, shortcut and
// handler. Checked on windows built afresh, so that no other test's clicks or language switches
// show through.
#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <optional>
#include <set>

#include "boardview/position_setup.h"
#include "game/setup_tab.h"
#include "game/analysis.h"
#include "game/end_game.h"
#include "game/lessons.h"
#include "game/navigation.h"
#include "game/new_game.h"
#include "game/opening_editors.h"
#include "game/options.h"
#include "game/text_import.h"
#include "languages/language_switch.h"
#include "parameters/parameter_editor.h"
#include "startup_fixture.h"

namespace {

enum class Kind { Panel, PageControl, TabSheet, ListBox, Button, BitBtn, SpeedButton, Label, Edit, Image, GroupBox, Radio };
enum Vis { Shown, Hidden, Any };

// A bound left at -1 is free.
struct Box {
    // The order is left, top, width, height, and a short list leaves the rest free: {16, 8} fixes
    // left and top and keeps w and h at -1. Since a negative number counts as free, a control
    // placed at a negative coordinate cannot be pinned by a row.
    int l = -1, t = -1, w = -1, h = -1;
};
constexpr Box none{};

// Handlers bound by another file's builder: the control must have one.
void boundElsewhere(TForm1*, TObject*) {}

// One expected control, filled by position, so the field order is part of the tables: a field
// moved or inserted shifts the meaning of the rows. Controls are looked up by name, so the order
// of these rows does not matter, unlike that of the menu rows further down.
struct ComponentRow {
    const char* name;
    Kind kind;
    const char* parent;
    Box box;
    const char* caption;  // nullptr: not given
    Vis vis;
    // Three cases: nullptr asks nothing, boundElsewhere asks that some handler is bound, and
    // another function must be the very one bound. A control that should have no handler is thus
    // not checked for that.
    WindowHandler handler = nullptr;
};

// Each case turns the result of dynamic_cast into a bool, so a null component gives false and an
// object of a derived class counts as its base kind too. A row's kind is therefore the least the
// control must be, not its exact class.
bool isKind(TComponent* c, Kind k) {
    switch (k) {
        case Kind::Panel: return dynamic_cast<TPanel*>(c);
        case Kind::PageControl: return dynamic_cast<TPageControl*>(c);
        case Kind::TabSheet: return dynamic_cast<TTabSheet*>(c);
        case Kind::ListBox: return dynamic_cast<TListBox*>(c);
        case Kind::Button: return dynamic_cast<TButton*>(c);
        case Kind::BitBtn: return dynamic_cast<TBitBtn*>(c);
        case Kind::SpeedButton: return dynamic_cast<TSpeedButton*>(c);
        case Kind::Label: return dynamic_cast<TLabel*>(c);
        case Kind::Edit: return dynamic_cast<TEdit*>(c);
        case Kind::Image: return dynamic_cast<TImage*>(c);
        case Kind::GroupBox: return dynamic_cast<TGroupBox*>(c);
        case Kind::Radio: return dynamic_cast<TRadioButton*>(c);
    }
    return false;
}

// A page answers with its page control instead of its Parent(), so Liste gives Onglet. Where the
// link is null the result is an empty string, which makes the comparison fail with a readable
// message instead of following a null pointer.
std::string parentName(const TControl* c) {
    if (auto* page = dynamic_cast<const TTabSheet*>(c)) return page->PageControl() ? page->PageControl()->Name() : "";
    return c->Parent() ? c->Parent()->Name() : "";
}

// Looks each row up in the form and compares only what the row gives. It goes from rows to
// controls and not back, so a control that exists without a row passes unnoticed: a new control
// needs a row to be covered.
void checkComponents(const TForm* form, const std::vector<ComponentRow>& rows) {
    for (const ComponentRow& r : rows) {
        SCOPED_TRACE(form->Name() + "." + r.name);
        auto* c = dynamic_cast<TControl*>(form->FindComponent(r.name));
        // Null both for an unknown name and for a component that is not a TControl. The fatal
        // check returns from this function, so the rows after it go unchecked, while the calling
        // test carries on.
        ASSERT_NE(nullptr, c);
        EXPECT_TRUE(isKind(c, r.kind));
        EXPECT_EQ(std::string(r.parent), parentName(c));
        const int given[4] = {r.box.l, r.box.t, r.box.w, r.box.h};
        const int shown[4] = {c->Left(), c->Top(), c->Width(), c->Height()};
        for (int i = 0; i < 4; ++i)
            if (given[i] >= 0) {
                EXPECT_EQ(given[i], shown[i]) << "bound " << i;
            }
        // nullptr and an empty string differ here: Joueur2 gives "" and must really have an empty
        // caption, while a null caption skips the check. For an edit the caption compared is the
        // text in the field, as with Nbminutes and its 3.
        if (r.caption) {
            EXPECT_EQ(std::string(r.caption), c->Caption().toStdString());
        }
        if (r.vis != Any) {
            // Visible() has to be the control's own flag, whatever its parents do: Label5 is Shown
            // in the rows although its parent Panel8 is Hidden.
            EXPECT_EQ(r.vis == Shown, c->Visible());
        }
        if (r.handler) {
            EXPECT_TRUE(bool(c->OnClick));
            if (r.handler != boundElsewhere) {
                EXPECT_EQ(r.handler, boundHandler(c));
            }
        }
    }
}

// A window built as at the program's start; the global pointer the builders set is put back.
template <class W, class G>
std::unique_ptr<W> fresh(G*& global) {
    // The program is brought up first and the pointer copied before the new window is built, since
    // the builder overwrites it. Copied afterwards, kept would hold the new window itself, and the
    // global would point at freed memory once the caller's window is gone.
    program(false);
    G* kept = global;
    auto w = std::make_unique<W>();
    global = kept;
    return w;
}

// Of the controls directly on the window, Intro alone is Shown at the start. Handlers do not
// always follow the control's name: Button8, captioned Portugues, binds Button2Click, and Button2,
// captioned Español, binds Button8Click, which agrees with the language rows of the menu table.
// Pairing them by name would give each button the other's language.
const ComponentRow mainWindowRows[] = {
    // Directly on the window.
    {"Onglet", Kind::PageControl, "Form1", {512, 96, 281, 321}, nullptr, Hidden},
    {"Panel6", Kind::Panel, "Form1", {512, 8, 281, 81}, nullptr, Hidden},
    {"Panel7", Kind::Panel, "Form1", {512, 428, 281, 81}, nullptr, Hidden},
    {"Panel17", Kind::Panel, "Form1", {512, 120, 281, 305}, nullptr, Hidden},
    {"Zut", Kind::Panel, "Form1", {550, 240, 245, 65}, "Zut ! ce n'est pas cela que je voulais jouer.", Hidden},
    {"Panel10", Kind::Panel, "Form1", {6, 0, 790, 521}, nullptr, Hidden},
    {"Panel8", Kind::Panel, "Form1", {208, 120, 417, 193}, nullptr, Hidden},
    {"Nouvelle_partie", Kind::PageControl, "Form1", {248, 120, 385, 345}, nullptr, Hidden},
    {"Nouveau_joueur", Kind::Panel, "Form1", {56, 56, 401, 393}, nullptr, Hidden},
    {"Efface_j", Kind::Panel, "Form1", {248, 72, 401, 393}, nullptr, Hidden},
    {"fin_de_parties", Kind::Panel, "Form1", {192, 200, 401, 225}, nullptr, Hidden},
    {"Match_nul", Kind::Panel, "Form1", {560, 232, 225, 89}, nullptr, Hidden},
    {"Panel9", Kind::Panel, "Form1", {288, 224, 265, 129}, nullptr, Hidden},
    {"Joueurs", Kind::Panel, "Form1", {8, 16, 209, 105}, nullptr, Hidden},
    {"Intro", Kind::Panel, "Form1", {6, 0, 800, 586}, nullptr, Shown},
    {"Panel2", Kind::Panel, "Form1", {288, 160, 233, 233}, nullptr, Hidden},
    {"Learn", Kind::Panel, "Form1", {320, 96, 161, 81}, "Apprendre ?", Hidden},

    // The page control's three pages.
    {"Liste", Kind::TabSheet, "Onglet", none, "Coups joués", Any},
    {"ListBox1", Kind::ListBox, "Liste", none, nullptr, Hidden},
    {"SpeedButton1", Kind::SpeedButton, "Liste", none, nullptr, Shown, reprise},
    {"SpeedButton2", Kind::SpeedButton, "Liste", none, nullptr, Shown, avancer},
    {"SpeedButton4", Kind::SpeedButton, "Liste", none, nullptr, Shown, revenir_debut},
    {"SpeedButton5", Kind::SpeedButton, "Liste", none, nullptr, Shown, Aller_fin},
    {"SpeedButton3", Kind::SpeedButton, "Liste", none, nullptr, Shown, Inverser},
    {"Abandon1", Kind::Button, "Liste", none, "Abandonner", Hidden, AbandonClick},
    {"Calcul", Kind::TabSheet, "Onglet", none, "Calcul", Any},
    {"ListBox2", Kind::ListBox, "Calcul", none, nullptr, Hidden},
    {"ListBox5", Kind::ListBox, "Calcul", none, nullptr, Shown},
    {"Joue", Kind::Button, "Calcul", none, "Arrêter le calcul", Hidden, pause},
    {"Abandon2", Kind::Button, "Calcul", none, "Abandonner", Hidden, AbandonClick},
    {"Button9", Kind::Button, "Calcul", none, "Editer coups", Shown, Best1Click},
    {"Probleme0", Kind::TabSheet, "Onglet", none, "Probleme", Any},
    {"Probleme", Kind::GroupBox, "Probleme0", none, "PLACEZ LES PIONS", Hidden},
    {"SpeedButton10", Kind::SpeedButton, "Probleme", none, nullptr, Shown, SpeedButton10Click},
    {"SpeedButton11", Kind::SpeedButton, "Probleme", none, nullptr, Shown, SpeedButton11Click},
    {"SpeedButton12", Kind::SpeedButton, "Probleme", none, nullptr, Shown, SpeedButton12Click},
    {"SpeedButton13", Kind::SpeedButton, "Probleme", none, nullptr, Shown, SpeedButton13Click},
    {"SpeedButton14", Kind::SpeedButton, "Probleme", none, nullptr, Shown, SpeedButton14Click},
    {"Piontemoin", Kind::Image, "Probleme", none, nullptr, Shown},
    {"vider1", Kind::Button, "Probleme", none, "Vider le damier", Shown, vider},
    {"remplir1", Kind::Button, "Probleme", none, "Remplir le damier", Shown, remplir},
    {"Bas_Haut", Kind::Panel, "Probleme", none, "Blancs:Bas->Haut", Shown, Change_dir},
    {"Couleurordi", Kind::Panel, "Probleme", none, "Ordinateur noir", Shown, Change_couleur},
    {"Couleurjoue", Kind::Panel, "Probleme", none, "Joueur joue", Shown, Couleur_joue},
    {"Blancs", Kind::Edit, "Probleme", none, nullptr, Shown},
    {"Noirs", Kind::Edit, "Probleme", none, nullptr, Shown},

    // The players' panels.
    {"minnoir", Kind::Label, "Panel6", none, nullptr, Shown},
    {"secnoir", Kind::Label, "Panel6", none, nullptr, Shown},
    {"Nbpionsnoirs", Kind::Label, "Panel6", none, nullptr, Shown},
    {"Nom_noir", Kind::Label, "Panel6", none, nullptr, Shown},
    {"Image1", Kind::Image, "Panel6", none, nullptr, Shown},
    {"Image4", Kind::Image, "Panel6", none, nullptr, Shown},
    {"minblanc", Kind::Label, "Panel7", none, nullptr, Shown},
    {"secblanc", Kind::Label, "Panel7", none, nullptr, Shown},
    {"Nbpionsblancs", Kind::Label, "Panel7", none, nullptr, Shown},
    {"Nom_blanc", Kind::Label, "Panel7", none, nullptr, Shown},
    {"Image2", Kind::Image, "Panel7", none, nullptr, Shown},
    {"Image3", Kind::Image, "Panel7", none, nullptr, Shown},

    // The analysis panel (Button12 and Button13 are bound by the analysis window).
    {"ListBox6", Kind::ListBox, "Panel17", none, nullptr, Shown, ListBox4Click},
    {"Button10", Kind::Button, "Panel17", none, "Suivant", Shown, pause},
    {"Button11", Kind::Button, "Panel17", none, "Fin analyse", Shown, fin_analyse},
    {"Button12", Kind::Button, "Panel17", none, "Editer", Shown},
    {"Button13", Kind::Button, "Panel17", none, "Fin", Shown},

    // The 3D board panel.
    {"Image5", Kind::Image, "Panel10", {-1, -1, 785, 521}, nullptr, Shown},
    {"Label29", Kind::Label, "Panel10", none, "Prise", Hidden},
    {"Label30", Kind::Label, "Panel10", none, "majoritaire", Hidden},
    {"Label31", Kind::Label, "Panel10", none, "obligatoire", Hidden},
    {"Horlogenoir3d", Kind::Panel, "Panel10", none, nullptr, Shown},
    {"minnoir3d", Kind::Label, "Horlogenoir3d", none, nullptr, Shown},
    {"secnoir3d", Kind::Label, "Horlogenoir3d", none, nullptr, Shown},
    {"Horlogeblanc3d", Kind::Panel, "Panel10", none, nullptr, Shown},
    {"minblanc3d", Kind::Label, "Horlogeblanc3d", none, nullptr, Shown},
    {"secblanc3d", Kind::Label, "Horlogeblanc3d", none, nullptr, Shown},
    {"N3D", Kind::Panel, "Panel10", none, nullptr, Shown},
    {"Nbn3d", Kind::Label, "N3D", none, nullptr, Shown},
    {"B3D", Kind::Panel, "Panel10", none, nullptr, Shown},
    {"Nbb3d", Kind::Label, "B3D", none, nullptr, Shown},
    {"Nbcoups3d", Kind::Panel, "Panel10", none, "Coups 1", Shown},
    {"Panel11", Kind::Panel, "Panel10", none, "Entraînement", Shown},
    {"Abandon", Kind::Panel, "Panel10", none, "Abandon", Hidden, AbandonClick},
    {"Proposernul", Kind::Panel, "Panel10", none, "Proposer nul", Shown, ProposernulClick},
    {"Nulrefus", Kind::Panel, "Panel10", none, "Nul refusé", Hidden, ProposernulClick},
    {"Panel13", Kind::Panel, "Panel10", none, "Suivant ->", Hidden, Button1Click},
    {"Panel14", Kind::Panel, "Panel10", none, "Revoir coup", Hidden, Panel14Click},

    // The about panel.
    {"Label5", Kind::Label, "Panel8", none, nullptr, Shown},
    {"Label6", Kind::Label, "Panel8", none, nullptr, Shown},
    {"Image10", Kind::Image, "Panel8", none, nullptr, Shown},
    {"BitBtn6", Kind::BitBtn, "Panel8", none, nullptr, Shown, BitBtn6Click},

    // The new-game dialog.
    {"Entrainement", Kind::TabSheet, "Nouvelle_partie", none, "Entrainement", Any},
    {"Match1", Kind::TabSheet, "Nouvelle_partie", none, "Match ", Any},
    {"Humain", Kind::TabSheet, "Nouvelle_partie", none, "Humain contre humain", Any},
    {"Choixcouleur1", Kind::GroupBox, "Entrainement", none, "Couleur de Corthel", Shown},
    {"Solvagen_blanc", Kind::Radio, "Choixcouleur1", none, "blanc", Shown},
    {"Solvagen_noir", Kind::Radio, "Choixcouleur1", none, "noir", Shown},
    {"ListBox8", Kind::ListBox, "Entrainement", none, nullptr, Shown, boundElsewhere},
    {"Joueur0", Kind::Edit, "Entrainement", none, "Mister X", Shown},
    {"BitBtn15", Kind::BitBtn, "Entrainement", none, nullptr, Shown, boundElsewhere},
    {"Annule_nouveau", Kind::BitBtn, "Entrainement", none, nullptr, Shown, boundElsewhere},
    {"RadioGroup2", Kind::GroupBox, "Match1", none, "Couleur de Solvagen", Shown},
    {"Solvagen_blanc1", Kind::Radio, "RadioGroup2", none, nullptr, Shown},
    {"Solvagen_noir1", Kind::Radio, "RadioGroup2", none, "noir", Shown},
    {"ListBox9", Kind::ListBox, "Match1", none, nullptr, Shown, boundElsewhere},
    {"ListBox14", Kind::ListBox, "Match1", none, nullptr, Shown},
    {"Joueur1", Kind::Edit, "Match1", none, "Mister X", Shown},
    {"BitBtn16", Kind::BitBtn, "Match1", none, nullptr, Shown, boundElsewhere},
    {"BitBtn18", Kind::BitBtn, "Match1", none, nullptr, Shown, boundElsewhere},
    {"RamenerSolvagen", Kind::Button, "Match1", none, "Ramener Solvagen à 2050", Shown, boundElsewhere},
    {"Label16", Kind::Label, "Humain", none, "Joueur blanc :", Shown},
    {"Label17", Kind::Label, "Humain", none, "Joueur noir :", Shown},
    {"ListBox10", Kind::ListBox, "Humain", none, nullptr, Shown, boundElsewhere},
    {"ListBox11", Kind::ListBox, "Humain", none, nullptr, Shown, boundElsewhere},
    {"ListBox12", Kind::ListBox, "Humain", none, nullptr, Shown},
    {"ListBox13", Kind::ListBox, "Humain", none, nullptr, Shown},
    {"Joueur2", Kind::Edit, "Humain", none, "", Shown},
    {"Joueur3", Kind::Edit, "Humain", none, "", Shown},
    {"BitBtn17", Kind::BitBtn, "Humain", none, nullptr, Shown, boundElsewhere},
    {"BitBtn19", Kind::BitBtn, "Humain", none, nullptr, Shown, boundElsewhere},

    // The players panels.
    {"Label19", Kind::Label, "Nouveau_joueur", none, "Nom du joueur :", Shown},
    {"Joueur", Kind::Edit, "Nouveau_joueur", none, "", Shown},
    {"RadioGroup3", Kind::GroupBox, "Nouveau_joueur", none, "Capital points", Shown},
    {"K1600", Kind::Radio, "RadioGroup3", none, "1600 (l'ordinateur vous laisse le double de son temps)", Shown},
    {"K1700", Kind::Radio, "RadioGroup3", none, "1700 (l'ordinateur vous laisse voir sa réflexion)", Shown},
    {"K1800", Kind::Radio, "RadioGroup3", none, "1800 (l'ordinateur ne fait pas de cadeau)", Shown},
    {"BitBtn22", Kind::BitBtn, "Nouveau_joueur", none, nullptr, Shown, boundElsewhere},
    {"BitBtn23", Kind::BitBtn, "Nouveau_joueur", none, nullptr, Shown, boundElsewhere},
    {"Label18", Kind::Label, "Efface_j", none, "Joueur à effacer :", Shown},
    {"ListBox15", Kind::ListBox, "Efface_j", none, nullptr, Shown, boundElsewhere},
    {"joueur_efface", Kind::Edit, "Efface_j", none, nullptr, Shown},
    {"BitBtn20", Kind::BitBtn, "Efface_j", none, nullptr, Shown, boundElsewhere},
    {"BitBtn21", Kind::BitBtn, "Efface_j", none, nullptr, Shown, boundElsewhere},

    // End of game and the computer's draw offer.
    {"qui_gagne", Kind::Label, "fin_de_parties", none, nullptr, Shown},
    {"Resultat", Kind::Panel, "fin_de_parties", none, nullptr, Shown},
    {"Resultat_noir", Kind::Label, "Resultat", none, nullptr, Shown},
    {"Resultat_blanc", Kind::Label, "Resultat", none, nullptr, Shown},
    {"BitBtn13", Kind::BitBtn, "fin_de_parties", none, nullptr, Shown, BitBtn13Click},
    {"Label13", Kind::Label, "Match_nul", none, "Solvagen propose match nul", Shown},
    {"Label14", Kind::Label, "Match_nul", none, "Appuyez sur OK pour accepter", Shown},
    {"BitBtn14", Kind::BitBtn, "Match_nul", none, nullptr, Shown, BitBtn14Click},
    {"Annul_nul", Kind::BitBtn, "Match_nul", none, nullptr, Shown, Annul_nulClick},

    // The custom time control.
    {"N50coupsen", Kind::Label, "Panel9", none, "30 coups en : ", Shown},
    {"Nbminutes", Kind::Edit, "Panel9", none, "3", Shown},
    {"minutes", Kind::Label, "Panel9", none, "minutes", Shown},
    {"BitBtn24", Kind::BitBtn, "Panel9", none, nullptr, Shown, BitBtn24Click},
    {"BitBtn25", Kind::BitBtn, "Panel9", none, nullptr, Shown, BitBtn25Click},

    // The players' names.
    {"Nom_blancs", Kind::Label, "Joueurs", none, "Blancs :", Shown},
    {"Nom_noirs", Kind::Label, "Joueurs", none, "Noirs :", Shown},
    {"Edit2", Kind::Edit, "Joueurs", none, nullptr, Shown},
    {"Edit3", Kind::Edit, "Joueurs", none, nullptr, Shown},
    {"OKjoueur", Kind::BitBtn, "Joueurs", none, nullptr, Shown, boundElsewhere},
    {"Cancel_joueurs", Kind::BitBtn, "Joueurs", none, nullptr, Shown, boundElsewhere},

    // The introduction: language buttons in one column, theme buttons.
    {"Button5", Kind::Button, "Intro", {568, 256, 137, 17}, "Français", Shown, Button5Click},
    {"Button6", Kind::Button, "Intro", {568, 272, 137, 17}, "English", Shown, Button6Click},
    {"Button7", Kind::Button, "Intro", {568, 288, 137, 17}, "Nederlands", Shown, Button7Click},
    {"Button8", Kind::Button, "Intro", {568, 304, 137, 17}, "Portugues", Shown, Button2Click},
    {"Button2", Kind::Button, "Intro", {568, 320, 137, 17}, "Español", Shown, Button8Click},
    {"Button1A", Kind::Button, "Intro", {568, 336, 137, 17}, "Italiano", Shown, Button1AClick},
    {"SpeedButton6", Kind::SpeedButton, "Intro", none, nullptr, Shown, SpeedButton6Click},
    {"SpeedButton7", Kind::SpeedButton, "Intro", none, nullptr, Shown, SpeedButton7Click},
    {"SpeedButton8", Kind::SpeedButton, "Intro", none, nullptr, Shown, SpeedButton8Click},
    {"SpeedButton9", Kind::SpeedButton, "Intro", none, nullptr, Shown, SpeedButton9Click},
    {"SpeedButton15", Kind::SpeedButton, "Intro", none, nullptr, Shown, SpeedButton15Click},
    {"SpeedButton16", Kind::SpeedButton, "Intro", none, nullptr, Shown, SpeedButton16Click},
    {"SpeedButton17", Kind::SpeedButton, "Intro", none, nullptr, Shown, SpeedButton17Click},
    {"SpeedButton18", Kind::SpeedButton, "Intro", none, nullptr, Shown, SpeedButton18Click},
    {"SpeedButton19", Kind::SpeedButton, "Intro", none, nullptr, Shown, SpeedButton19Click},

    // The list of games of an imported text.
    {"ListBox16", Kind::ListBox, "Panel2", none, nullptr, Shown},
    {"ListeOK", Kind::Button, "Panel2", none, nullptr, Shown, ListBox16Click},
    {"ListeCancel", Kind::Button, "Panel2", none, nullptr, Shown, ListeCancelClick},

    // The learning question (its buttons are bound by the analysis window).
    {"Learn_yes", Kind::Button, "Learn", none, nullptr, Shown},
    {"Learn_no", Kind::Button, "Learn", none, nullptr, Shown},
};

struct HintRow {
    const char* name;
    const char* hint;
};

// One expected menu entry, in the order parent, name, caption, handler, checked, enabled, visible,
// shortcut. To give a late field, the ones before it must be written out: a shortcut needs false,
// true, true in front. Rows of one parent stand for that menu's entries place by place, separators
// too, so inserting a menu item means inserting its row at the same place.
struct MenuRow {
    const char* parent;  // the menu bar is "MainMenu1"
    const char* name;    // nullptr: a separator
    const char* caption = "";
    WindowHandler handler = nullptr;  // nullptr: a submenu or a menu
    bool checked = false;
    // The item's own state, compared after a hidden item has been shown. Crerunfichiertexte1 with
    // false, off, true is therefore unmarked, disabled and visible.
    bool enabled = true;
    bool visible = true;
    // Written as QKeySequence reads it, such as Ctrl+N; the empty string means that no shortcut
    // may be set, so a stray one is caught.
    const char* shortcut = "";
};
// Stands for false in the enabled and visible columns, so that it is not mistaken at sight for the
// checked column, where rows write false.
constexpr bool off = false;
// Gives the parent so that the separator is counted in that menu, and a null name, by which the
// menu test knows it. The other fields keep their defaults and are not looked at.
#define SEP(menu) {menu, nullptr}

// Rows in menu order; a menu's own row precedes its items.
const MenuRow menuRows[] = {
    {"MainMenu1", "Fichier1", "Fichier", nullptr, false, true, off},
    {"Fichier1", "Nouveau2", "Nouveau", Nouveau2Click, false, true, true, "Ctrl+N"},
    {"Fichier1", "Humaincontrehumain1", "Humain contre humain", Ordinateur},
    {"Fichier1", "Ordinateurcontreordinateur1", "Ordinateur contre ordinateur", Ordinateurcontreordinateur1Click},
    SEP("Fichier1"),
    {"Fichier1", "Sauver1", "Sauver", save, false, true, true, "Ctrl+S"},
    {"Fichier1", "Ouvrir1", "Ouvrir", ouvre, false, true, true, "Ctrl+O"},
    SEP("Fichier1"),
    {"Fichier1", "Problmes1", "Leçons, exercices et problèmes", Problmes1Click, false, true, true, "Ctrl+L"},
    {"Fichier1", "Installeruneposition1", "Installer une position", Installeruneposition1Click, false, true, true,
     "Ctrl+I"},
    SEP("Fichier1"),
    {"Fichier1", "Imprimer1", "Imprimer", Imprimer1Click, false, true, true, "Ctrl+P"},
    {"Fichier1", "Crerunfichiertexte1", "Créer un fichier texte", Crerunfichiertexte1Click, false, off, true, "Ctrl+T"},
    {"Fichier1", "Ouvrirunfichiertexte1", "Ouvrir un fichier texte", Ouvrirunfichiertexte1Click, false, off, true,
     "Ctrl+F"},
    {"Fichier1", "Editerlimagefichierbmp1", "Editer l'image (fichier Bitmap)", Editerlimagefichierbmp1Click, false,
     true, true, "Ctrl+E"},
    SEP("Fichier1"),
    {"Fichier1", "Quitter1", "Quitter", quitter},

    {"MainMenu1", "Edition1", "Edition", nullptr, false, true, off},
    {"Edition1", "Reprendrecoups1", "Reprendre coups", reprise, false, true, true, "F1"},
    {"Edition1", "Avancercoups1", "Avancer coups", avancer, false, true, true, "F2"},
    {"Edition1", "Reveniraudbut1", "Revenir au début", revenir_debut, false, true, true, "Ctrl+F1"},
    {"Edition1", "Allerlafin1", "Aller à la fin", Aller_fin, false, true, true, "Ctrl+F2"},

    {"MainMenu1", "Affichage1", "Affichage", nullptr, false, true, off},
    {"Affichage1", "Damier2D1", "Damier 2D jaune", Damier2D1Click},
    {"Affichage1", "Damier3D1", "Classique", Damier3D1Click, true},
    {"Affichage1", "Damier3D4", "Copacabana", Damier3D4Click},
    {"Affichage1", "Damier3D2", "Nuit", Damier3D2Click},
    {"Affichage1", "Damier3D3", "Luxe", Damier3D3Click},
    {"Affichage1", "Damier3D5", "Ipanema", Damier3D5Click},
    {"Affichage1", "Damier3D6", "Inferno", Damier3D6Click},
    {"Affichage1", "Damier3D7", "Grand luxe", Damier3D7Click},
    {"Affichage1", "Damier3D8", "Salvador da Bahia", Damier3D8Click},
    SEP("Affichage1"),
    {"Affichage1", "Inverserdamier1", "Inverser damier", Inverser, false, true, true, "F3"},

    {"MainMenu1", "Joueurs1", "Joueurs", nullptr, false, true, off},
    {"Joueurs1", "Match21", "Nouveau joueur", Match21Click},
    {"Joueurs1", "Effacerunjoueur1", "Effacer un joueur", Effacerunjoueur1Click},
    {"Joueurs1", "Inverserlesjoueurs1", "Inverser les joueurs", inverser_joueurs},
    {"Joueurs1", "Changerlesnoms1", "Changer les noms", Changerlesnoms1Click},

    {"MainMenu1", "Niveau1", "Niveau", nullptr, false, true, off},
    {"Niveau1", "Dbutant1", "0 : Néophyte", Dbutant1Click},
    {"Niveau1", "Niveau01", "1 : Débutant", Niveau01Click},
    {"Niveau1", "Niveau02", "2 : Amateur", Niveau02Click},
    {"Niveau1", "Niveau03", "3 : Promotion", Niveau03Click},
    {"Niveau1", "Niveau04", "4 : Honneur", Niveau04Click},
    {"Niveau1", "Niveau05", "5 : Excellence", Niveau05Click},
    {"Niveau1", "Niveau06", "6 : Maître", Niveau06Click},
    {"Niveau1", "Niveau07", "7 : Grand Maître", Niveau07Click},
    {"Niveau1", "Niveau081", "8 : Grand Maître International", Niveau081Click},
    SEP("Niveau1"),
    // Enabled by the initialisation.
    {"Niveau1", "XSpecial1", "X : Spécial", nullptr, false, off},
    {"XSpecial1", "N150coupsen3mn1", "1 : 30 coups en 3 mn", niveau1},
    {"XSpecial1", "N250coupsen5mn1", "2 : 30 coups en 5 mn", niveau2},
    {"XSpecial1", "N350coupsen10mn1", "3 : 30 coups en 10 mn", niveau3},
    {"XSpecial1", "N450coupsen30mn1", "4 : 30 coups en 30 mn", niveau4},
    {"XSpecial1", "N550coupsen1h1", "5 : 30 coups en 1 h", niveau5},
    {"XSpecial1", "N650coupsen2h1", "6 : 30 coups en 2 h", niveau6},
    {"XSpecial1", "N7longlong1", "7 : long, long", niveau7},
    {"XSpecial1", "N8Autre1", "Autre", N8Autre1Click},

    {"MainMenu1", "Ouvertures1", "Paramétrage", nullptr, false, true, off},
    {"Ouvertures1", "Bibliothquesactives1", "Bibliothèques actives", Bibliothquesactives1Click, true},
    {"Ouvertures1", "Changerbibliothqueouvertures1", "Changer bibliothèque ouvertures",
     Changerbibliothqueouvertures1Click},
    {"Ouvertures1", "Ouverturespourlesblancs1", "Ouvertures pour les blancs", Ouverturespourlesblancs1Click, false,
     true, off},
    {"Ouvertures1", "Ouverturespourlesnoirs1", "Ouvertures pour les noirs", Ouverturespourlesnoirs1Click, false, true,
     off},
    SEP("Ouvertures1"),
    {"Ouvertures1", "Changerlesparamtres1", "Modifier les paramètres", Changer1Click, false, true, off},
    {"Ouvertures1", "Sauverlesparamtres1", "Sauver les paramètres", Sauverlesparamtres1Click, false, off, off},
    {"Ouvertures1", "Chargerdesparamtres1", "Charger des paramètres", Chargerdesparamtres1Click},

    {"MainMenu1", "Analyse2", "Analyse", nullptr, false, true, off},
    {"Analyse2", "Dbuteruneanalyse1", "Débuter une analyse", Analyser},
    {"Analyse2", "Arrtercettephase1", "Arrêter cette phase", pause, false, off},
    {"Analyse2", "Terminerlanalyse1", "Terminer l'analyse", Button4Click, false, off},

    {"MainMenu1", "Apprentissage1", "Apprentissage", nullptr, false, true, off},
    {"Apprentissage1", "Lancerunesession1", "Lancer une session", Lancerunesession1Click},
    {"Apprentissage1", "Arrterlasession1", "Arrêter la session", Arrterlasession1Click, false, off},

    {"MainMenu1", "Options1", "Options", nullptr, false, true, off},
    {"Options1", "Numroterlescase1", "Numéroter les cases", numerotation},
    {"Options1", "Pause1", "Arrêt du calcul", pause},
    {"Options1", "Horlogeszro1", "Horloges à zéro", Horlogeszro1Click},
    {"Options1", "Pause2", "Pause", Pause2Click},
    SEP("Options1"),
    {"Options1", "Rflexionsurtempsadverse1", "Réflexion sur temps adverse", Rflexionsurtempsadverse1Click, true},
    {"Options1", "Arretrflexionparclicsouris1", "Arret réflexion par clic souris", Arretrflexionparclicsouris1Click,
     true},
    {"Options1", "Indicationdesmouvements1", "Indication des mouvements", Indicationdesmouvements1Click, true},
    {"Options1", "Dcomposerlesprises1", "Décomposer les prises", Dcomposerlesprises1Click, true},
    SEP("Options1"),
    {"Options1", "Bipchaquecoup1", "Sons"},
    {"Bipchaquecoup1", "Bipchaquecoup2", "Bip à chaque coup", Bipchaquecoup2Click, true},
    {"Bipchaquecoup1", "Commentaires1", "Autres", Commentaires1Click, true},
    {"Options1", "Jeuenaveugle1", "Jeu en aveugle", Jeuenaveugle1Click},
    SEP("Options1"),
    {"Options1", "Tailledestablesdetransposition1", "Taille des tables de transposition"},
    {"Tailledestablesdetransposition1", "N0Mo1", "0 Mo", N0Mo1Click},
    {"Tailledestablesdetransposition1", "N07Mo1", "0,7 Mo", N07Mo1Click},
    {"Tailledestablesdetransposition1", "N15Mo1", "1,5Mo", N15Mo1Click, true},
    {"Tailledestablesdetransposition1", "N3Mo1", "3Mo", N3Mo1Click},
    {"Tailledestablesdetransposition1", "N5Mo1", "5Mo", N5Mo1Click},
    {"Tailledestablesdetransposition1", "N10Mo1", "10Mo", N10Mo1Click},
    {"Tailledestablesdetransposition1", "N15Mo2", "15Mo", N15Mo2Click},
    {"Tailledestablesdetransposition1", "N30Mo1", "25Mo", N30Mo1Click},
    // Hidden and idle, kept by the options.
    {"Options1", "Alphabeticalnumber1", "Alphabetical number", nullptr, false, true, off},

    {"MainMenu1", "Aide1", "Aide"},
    {"Aide1", "Guide1", "Documentation", Guide1Click},
    {"Aide1", "Rgles1", "Règles", Rgles1Click},
    {"Aide1", "Apropos1", "A propos...", Apropos1Click},
    SEP("Aide1"),
    {"Aide1", "Langue1", "Idioma/Langue/Language/Taal"},
    {"Langue1", "Portugues1", "Portugues", Button2Click},
    {"Langue1", "Franais1", "Français", Button5Click},
    {"Langue1", "English1", "English", Button6Click},
    {"Langue1", "Nederlands1", "Nederlands", Button7Click},
    {"Langue1", "Espanol1", "Español", Button8Click},
    {"Langue1", "Italiano1", "Italiano", Button1AClick},
};

// GoogleTest builds a new fixture object for each test, so every test here gets its own main
// window. That is what allows a test to alter it, as the menu test does when it shows hidden
// items.
class Layout : public ::testing::Test {
protected:
    std::unique_ptr<TForm1> main = fresh<TForm1>(Form1);
};

}  // namespace

TEST_F(Layout, MainWindowComponentsAsTheProgramStarts) {
    checkComponents(main.get(), {std::begin(mainWindowRows), std::end(mainWindowRows)});

    EXPECT_EQ("Corthel 3D, le jeu", main->Caption().toStdString());
    EXPECT_EQ(clSilver, main->Color());
    // The client area: the window less its menu bar (laid out only when first shown).
    EXPECT_EQ(812, main->window()->width());
    // Both sizes agree with the Intro row: 6 + 800 + 6 = 812 across, and 586 down, so the
    // introduction fills the height of the client area.
    EXPECT_EQ(586, main->window()->height() - main->window()->menuBar()->sizeHint().height());
    EXPECT_TRUE(main->Timer1->Enabled());
    EXPECT_EQ(1000, main->Timer1->Interval());
    for (const char* d : {"SaveDialog1", "OpenDialog1", "PrintDialog1"}) EXPECT_NE(nullptr, main->FindComponent(d)) << d;
    // The counts complement the rows, which cannot notice a page too many: Liste, Calcul and
    // Probleme0 here, Entrainement, Match1 and Humain in the dialog below.
    EXPECT_EQ(3, main->Onglet->PageCount());
    EXPECT_EQ(3, main->find<TPageControl>("Nouvelle_partie")->PageCount());
    // The colour choices start with the computer Black, the new player's capital at 1800.
    for (const char* r : {"Solvagen_noir", "Solvagen_noir1", "K1800"})
        EXPECT_TRUE(main->find<TRadioButton>(r)->Checked()) << r;
    for (const char* r : {"Solvagen_blanc", "Solvagen_blanc1", "K1600", "K1700"})
        EXPECT_FALSE(main->find<TRadioButton>(r)->Checked()) << r;

    const HintRow hints[] = {{"SpeedButton1", "Reculer d'un coup"},  {"SpeedButton2", "Avancer d'un coup"},
                             {"SpeedButton4", "Revenir au début"},   {"SpeedButton5", "Aller à la fin"},
                             {"SpeedButton3", "Inverser le damier"}, {"Piontemoin", "Indique le type pion sélectionné"}};
    for (const HintRow& h : hints) EXPECT_EQ(std::string(h.hint), main->control(h.name)->Hint().toStdString()) << h.name;
}

TEST_F(Layout, AnalysisWindowBindsTheMainWindowsAnalysisAndLearningButtons) {
    // Bound when the analysis window is built after the main window: checked on the program's own.
    TForm1* f = program(false);
    // In the component rows these four have no handler given, because the fixture's window is not
    // the one an analysis window was built after. Here only the presence of a handler is asked,
    // not which one it is.
    for (const char* name : {"Button12", "Button13", "Learn_yes", "Learn_no"})
        EXPECT_TRUE(bool(f->control(name)->OnClick)) << name;
}

// Compares the menus by place and not only by name. The rows are grouped by parent, each group is
// set against the actions Qt holds for that menu, and then each item is looked up by name to
// confirm that the action at that place is its own.
TEST_F(Layout, MenuItemsInOrderWithTheirCaptionsMarksShortcutsAndHandlers) {
    // Walk each menu's actions, separators included, against the rows of that menu.
    std::vector<std::string> parents;
    for (const MenuRow& r : menuRows)
        if (std::find(parents.begin(), parents.end(), r.parent) == parents.end()) parents.push_back(r.parent);
    for (const std::string& parent : parents) {
        SCOPED_TRACE(parent);
        std::vector<const MenuRow*> rows;
        // Filtering keeps the table order, which is the order compared. The rows of a menu need
        // not be neighbours: Options1 continues after the rows of its submenu Bipchaquecoup1.
        for (const MenuRow& r : menuRows)
            if (parent == r.parent) rows.push_back(&r);
        std::vector<QAction*> actions;
        if (parent == "MainMenu1") {
            for (TMenuItem* m : main->Menu()->Items()) actions.push_back(m->action());
        } else {
            QMenu* menu = main->item(parent)->action()->menu();
            // An item without a submenu has no QMenu, as QAction::menu() then returns null; a row
            // naming such an item as its parent ends the test here.
            ASSERT_NE(nullptr, menu);
            // Kept in a local because actions() returns the list by value: begin and end taken
            // from two separate calls would belong to two different lists.
            const QList<QAction*> list = menu->actions();
            actions.assign(list.begin(), list.end());
        }
        // Must be fatal: the loop indexes actions by the row's number, and with fewer actions than
        // rows it would read past the end. It also catches an item or separator that the menu has
        // and the table lacks.
        ASSERT_EQ(rows.size(), actions.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const MenuRow& r = *rows[i];
            if (!r.name) {
                EXPECT_TRUE(actions[i]->isSeparator()) << "place " << i;
                continue;
            }
            SCOPED_TRACE(r.name);
            auto* item = dynamic_cast<TMenuItem*>(main->FindComponent(r.name));
            ASSERT_NE(nullptr, item);
            // Compares the pointers, so an item with the right caption in the wrong place fails.
            // The message shows the text of the action that stands there instead.
            EXPECT_EQ(item->action(), actions[i]) << "place " << i << " holds " << actions[i]->text().toStdString();
            EXPECT_EQ(std::string(r.caption), item->Caption().toStdString());
            EXPECT_EQ(r.checked, item->Checked());
            // Has to come before the item is shown for the enabled check, or a hidden item would
            // read as visible. Fichier1, for instance, is expected hidden but enabled.
            EXPECT_EQ(r.visible, item->Visible());
            // A hidden action reads as disabled: its own state shows once it is shown, as the
            // initialisation shows it.
            if (!item->Visible()) item->setVisible(true);
            // For a hidden item this reads the state it has once shown: Sauverlesparamtres1 is
            // hidden and disabled, Ouverturespourlesblancs1 hidden but enabled, and only now do
            // the two differ.
            EXPECT_EQ(r.enabled, item->Enabled());
            // Both sides pass through QKeySequence::toString(), so a difference of letter case in
            // the table does not count, and an empty string equals an action without a shortcut.
            EXPECT_EQ(QKeySequence(QString(r.shortcut)).toString().toStdString(),
                      item->action()->shortcut().toString().toStdString());
            if (r.handler) {
                EXPECT_TRUE(bool(item->OnClick));
                EXPECT_EQ(r.handler, boundHandler(item));
            }
        }
    }
}

// Checks the geometry of the main window without a table of its own. Every nested control, shown
// or not, must lie within its parent; then visible siblings are compared in pairs. New controls
// are covered as soon as they exist, without a row.
TEST_F(Layout, NoControlOfAPanelOrPageLeavesItOrCoversASibling) {
    // The 3D board's picture lies under its own controls by design.
    const std::set<std::string> underlays = {"Image5"};
    // The area open to children, in the parent's own coordinates, which is why it starts at 0, 0;
    // Left() and Top() of a child are measured from the same corner.
    auto inner = [](const TControl* parent) {
        if (auto* page = dynamic_cast<const TTabSheet*>(parent)) {
            const QTabWidget* tabs = page->PageControl()->tabs();
            // A page's room is worked out from its tab widget: the width less 4, the height less
            // the tab bar and 4. A tab widget 281 wide leaves 277. The tab bar is taken by its
            // size hint, which does not depend on a layout having run.
            return QRect(0, 0, tabs->width() - 4, tabs->height() - tabs->tabBar()->sizeHint().height() - 4);
        }
        return QRect(0, 0, parent->Width(), parent->Height());
    };
    // Controls directly on the window are left out, since they share places: Onglet covers 96 to
    // 416 downwards and Panel17 120 to 424, both from 512 across.
    std::vector<const TControl*> controls;
    for (const auto& c : main->Components())
        if (auto* control = dynamic_cast<const TControl*>(c.get()); control && control->Parent() &&
                                                                     control->Parent() != main.get())
            controls.push_back(control);
    for (const TControl* c : controls) {
        const QRect r(c->Left(), c->Top(), c->Width(), c->Height());
        // Comes before the skip below, so hidden controls and the underlay must stay inside their
        // parent as well. contains() accepts a control that touches the edge.
        EXPECT_TRUE(inner(c->Parent()).contains(r)) << c->Name() << " leaves " << c->Parent()->Name();
        if (underlays.count(c->Name()) || !c->Visible()) continue;
        for (const TControl* d : controls) {
            // The name test lets each pair through once: SpeedButton1 against SpeedButton2 is
            // compared when c is SpeedButton1 and skipped when c is SpeedButton2. Without it each
            // overlap would be reported twice.
            if (d == c || d->Parent() != c->Parent() || underlays.count(d->Name()) || !d->Visible() || d->Name() < c->Name())
                continue;
            // Sharing a border line is allowed: the language buttons stand 17 high in steps of 16.
            const QRect both = r.intersected(QRect(d->Left(), d->Top(), d->Width(), d->Height()));
            // Button5 fills rows 256 to 272 and Button6 starts at 272, so their overlap is 137
            // wide but 1 high and passes. Both measures must exceed 1 for a failure; siblings that
            // lie apart give an empty rectangle of width 0.
            EXPECT_FALSE(both.width() > 1 && both.height() > 1)
                << c->Name() << " covers " << d->Name() << " in " << c->Parent()->Name();
        }
    }
}

// Runs the same row check on windows other than the main one. Each is built afresh, and a set of
// rows concerns one form, so names may recur: BitBtn1 stands in the opening editors and in the
// analysis window with different captions.
TEST(LayoutOfTheOtherWindows, EditorsAnalysisWindowAndParameterEditor) {
    auto white = fresh<TForm2>(Form2);
    auto black = fresh<TForm3>(Form3);
    // The casts give the list one element type, as TForm2 and TForm3 pointers cannot be mixed in a
    // braced list. Both editors go through the same rows; the title and the group's caption
    // differ.
    for (TForm* editor : {static_cast<TForm*>(white.get()), static_cast<TForm*>(black.get())}) {
        const bool isWhite = editor == white.get();
        EXPECT_EQ(QString(isWhite ? "White" : "Black"), editor->Caption());
        // The row for the group box stores the bare pointer from c_str(). The rows exist only as
        // an argument of this call, and a temporary string lives until the call is over, so the
        // pointer stays valid as long as it is read; the same row kept in a variable could outlive
        // its string.
        checkComponents(editor, {
            {"Fiche_Ouvertures", Kind::GroupBox, editor->Name().c_str(), none,
             isWhite ? "Ouvertures (Blancs)" : "Ouvertures (Noirs)", Shown},
            {"Nouvelle_Ouverture", Kind::Edit, "Fiche_Ouvertures", none, "Nouvelle_Ouverture", Shown},
            {"Liste_Ouvertures", Kind::ListBox, "Fiche_Ouvertures", none, nullptr, Shown},
            {"Valide_Ouverture", Kind::Button, "Fiche_Ouvertures", none, "Ajouter", Shown, boundElsewhere},
            {"Effacer", Kind::Button, "Fiche_Ouvertures", none, "Effacer", Shown, boundElsewhere},
            {"BitBtn1", Kind::BitBtn, "Fiche_Ouvertures", none, "Enregistrer", Shown, boundElsewhere},
            {"BitBtn2", Kind::BitBtn, "Fiche_Ouvertures", none, nullptr, Shown, boundElsewhere},
            {"BitBtn3", Kind::BitBtn, "Fiche_Ouvertures", none, "Construire et enregistrer", Hidden},
        });
        EXPECT_EQ(QString("Ajouter l'ouverture ci-dessus dans la liste ci-dessous"), editor->find<TControl>("Valide_Ouverture")->Hint());
        EXPECT_EQ(QString::fromUtf8("Effacer l'ouverture ci-dessus (et la même dessous)"), editor->find<TControl>("Effacer")->Hint());
    }

    auto analysis = fresh<TForm4>(Form4);
    EXPECT_EQ(QString("Analyse"), analysis->Caption());
    checkComponents(analysis.get(), {
        {"ListBox1", Kind::ListBox, "Form4", none, nullptr, Shown},
        {"BitBtn1", Kind::BitBtn, "Form4", none, "Suivant", Shown, boundElsewhere},
        {"BitBtn2", Kind::BitBtn, "Form4", none, "Editer analyse", Shown, boundElsewhere},
        {"BitBtn3", Kind::BitBtn, "Form4", none, "Imprimer analyse", Shown, boundElsewhere},
        {"BitBtn4", Kind::BitBtn, "Form4", none, "Fin analyse", Shown, boundElsewhere},
    });

    auto parameters = fresh<TForm7>(Form7);
    EXPECT_EQ(QString::fromUtf8("Paramètres"), parameters->Caption());
    // The tables checked are laid out like a ten by ten draughts board in steps of 16 from 8.
    // Square 1 is in the second column, 8 + 16 = 24, of the first row, 8; square 50 in the ninth
    // column, 8 + 8 * 16 = 136, of the tenth row, 8 + 9 * 16 = 152. Such a table takes 50
    // consecutive edits, as Edit4 to Edit53 or Edit326 to Edit375. The labels give left and top
    // only, as their size follows text and font.
    checkComponents(parameters.get(), {
        {"parametre0", Kind::Panel, "Form7", {0, 0, 790, 529}, nullptr, Shown},
        {"parmetre1", Kind::Panel, "parametre0", {8, 48, 177, 177}, nullptr, Shown},
        {"parametre2", Kind::Panel, "parametre0", {192, 48, 177, 177}, nullptr, Shown},
        {"parametre3", Kind::Panel, "parametre0", {416, 48, 177, 177}, nullptr, Shown},
        {"parametre4", Kind::Panel, "parametre0", {600, 48, 177, 177}, nullptr, Shown},
        {"parametre5", Kind::Panel, "parametre0", {8, 272, 177, 177}, nullptr, Shown},
        {"parametre6", Kind::Panel, "parametre0", {192, 272, 177, 177}, nullptr, Shown},
        {"parametre7", Kind::Panel, "parametre0", {416, 272, 177, 177}, nullptr, Shown},
        {"parametre8", Kind::Panel, "parametre0", {600, 272, 177, 177}, nullptr, Shown},
        // Square 1 and square 50 of the first, of table 6 and of the last table.
        {"Edit4", Kind::Edit, "parmetre1", {24, 8, 17, 18}, nullptr, Shown},
        {"Edit53", Kind::Edit, "parmetre1", {136, 152, 17, 18}, nullptr, Shown},
        {"Edit326", Kind::Edit, "parametre7", {24, 8, 17, 18}, nullptr, Shown},
        {"Edit375", Kind::Edit, "parametre7", {136, 152, 17, 18}, nullptr, Shown},
        {"Edit376", Kind::Edit, "parametre8", {24, 8, 17, 18}, nullptr, Shown},
        {"Edit425", Kind::Edit, "parametre8", {136, 152, 17, 18}, nullptr, Shown},
        {"phase0_bas", Kind::Edit, "parametre0", {120, 8, 25, 21}, nullptr, Shown},
        {"phase1_bas", Kind::Edit, "parametre0", {304, 8, 25, 21}, nullptr, Shown},
        {"phase2_bas", Kind::Edit, "parametre0", {520, 8, 25, 21}, nullptr, Shown},
        {"Edit320", Kind::Edit, "parametre0", {96, 32, 25, 21}, nullptr, Shown},
        {"Edit323", Kind::Edit, "parametre0", {672, 32, 25, 21}, nullptr, Shown},
        {"Edit324", Kind::Edit, "parametre0", {96, 256, 25, 21}, nullptr, Shown},
        {"Edit325", Kind::Edit, "parametre0", {256, 256, 25, 21}, nullptr, Shown},
        {"Edit438", Kind::Edit, "parametre0", {504, 256, 25, 21}, nullptr, Shown},
        {"Edit439", Kind::Edit, "parametre0", {672, 256, 25, 21}, nullptr, Shown},
        {"Edit304", Kind::Edit, "parametre0", {152, 480, 25, 21}, nullptr, Shown},
        {"Edit317", Kind::Edit, "parametre0", {296, 504, 25, 21}, nullptr, Shown},
        {"Edit318", Kind::Edit, "parametre0", {424, 480, 25, 21}, nullptr, Shown},
        {"Edit426", Kind::Edit, "parametre0", {472, 480, 25, 21}, nullptr, Shown},
        {"Edit437", Kind::Edit, "parametre0", {568, 504, 25, 21}, nullptr, Shown},
        {"Label39", Kind::Label, "parametre0", {16, 8}, "Début de partie : + de", Shown},
        {"Label40", Kind::Label, "parametre0", {152, 8}, "pièces", Shown},
        {"Label42", Kind::Label, "parametre0", {336, 8}, "pièces", Shown},
        {"Label44", Kind::Label, "parametre0", {552, 8}, "pièces", Shown},
        {"Label41", Kind::Label, "parametre0", {192, 8}, "Milieu de parties : + de ", Shown},
        {"Label43", Kind::Label, "parametre0", {440, 8}, "Préfinale : + de ", Shown},
        {"Label45", Kind::Label, "parametre0", {648, 8}, "Finale : (le reste)", Shown},
        {"Label50", Kind::Label, "parametre0", {8, 32}, "Temps d'avance =", Shown},
        {"Label55", Kind::Label, "parametre0", {128, 32}, "/200 de pion", Shown},
        {"Label52", Kind::Label, "parametre0", {272, 32}, "/200 de pion", Shown},
        {"Label53", Kind::Label, "parametre0", {520, 32}, "/200 de pion", Shown},
        {"Label51", Kind::Label, "parametre0", {696, 32}, "/200 de pion", Shown},
        {"Label48", Kind::Label, "parametre0", {48, 224}, "Début par défaut", Shown},
        {"Label61", Kind::Label, "parametre0", {232, 224}, "Milieu par défaut", Shown},
        {"Label62", Kind::Label, "parametre0", {440, 224}, "Préfinale par défaut", Shown},
        {"Label63", Kind::Label, "parametre0", {624, 224}, "Finale par défaut", Shown},
        {"Label58", Kind::Label, "parametre0", {160, 238}, "Toutes les valeurs des tableaux sont en  1/200ème de pion", Shown},
        {"Label57", Kind::Label, "parametre0", {8, 256}, "Temps d'avance =", Shown},
        {"Label54", Kind::Label, "parametre0", {120, 256}, "/200 de pion", Shown},
        {"Label56", Kind::Label, "parametre0", {280, 256}, "/200 de pion", Shown},
        {"Label69", Kind::Label, "parametre0", {528, 256}, "/200 de pion", Shown},
        {"Label70", Kind::Label, "parametre0", {696, 256}, "/200 de pion", Shown},
        {"Label46", Kind::Label, "parametre0", {40, 448}, "Début variante type 1 : ", Shown},
        {"Label60", Kind::Label, "parametre0", {224, 448}, "Milieu variante type 1 : ", Shown},
        {"Label64", Kind::Label, "parametre0", {456, 448}, "Début variante type 2 : ", Shown},
        {"Label65", Kind::Label, "parametre0", {624, 448}, "Milieu variante type 2 : ", Shown},
        {"Label59", Kind::Label, "parametre0", {8, 464}, "Variante type 1 si 8 des 14 conditions  ci après sont vérifiées :", Shown},
        {"Label66", Kind::Label, "parametre0", {424, 464}, "Variante type 2 si 8 des 14 conditions  ci après sont vérifiées :", Shown},
        {"Label47", Kind::Label, "parametre0", {8, 480}, "cases possiblement blanches", Shown},
        {"Label49", Kind::Label, "parametre0", {8, 504}, "cases possiblement noires", Shown},
        {"parametrecancel", Kind::BitBtn, "parametre0", {640, 480, 72, 41}, "Annuler", Shown, boundElsewhere},
        {"parametreOK", Kind::BitBtn, "parametre0", {712, 480, 65, 41}, "OK", Shown, boundElsewhere},
    });
}

namespace {
// The caption of every control that shows one, measured with the control's own font against the
// room the control gives it: labels and group titles on one line, panels and wrapped labels
// within their box, buttons and radio buttons beside their frame or indicator, edits inside
// their frame. Returns one line per caption that does not fit.
std::vector<std::string> clippedCaptions(const TComponent* window) {
    std::vector<std::string> clipped;
    // Decides for all texts but the items of a radio group: a text exactly as wide as its room
    // passes, one pixel more is recorded with both numbers, such as 132 > 131. The callers differ
    // just in how they measure need and room.
    auto note = [&](const TControl* c, const QString& text, int need, int room) {
        if (need > room)
            clipped.push_back(c->Name() + " \"" + text.toStdString() + "\": " + std::to_string(need) + " > " +
                              std::to_string(room));
    };
    // Wrapped text: every word fits the width, and the lines the height.
    auto noteWrapped = [&](const TControl* c, const QString& text, const QFontMetrics& fm, QRect box, int flags) {
        // A single word is not broken across lines, so a long one is clipped however high the box
        // is. Empty parts from doubled spaces are dropped, as there is no word in them to measure.
        for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) note(c, word, fm.horizontalAdvance(word), box.width());
        // The rectangle has the real width but a height of 100000, so that the text wraps as it
        // would on screen while its height is free to grow; the height that comes out is then held
        // against the box. One caption can thus give both a word entry and a height entry.
        note(c, text, fm.boundingRect(QRect(0, 0, box.width(), 100000), flags | Qt::TextWordWrap, text).height(),
             box.height());
    };
    for (const auto& component : window->Components()) {
        const auto* c = dynamic_cast<const TControl*>(component.get());
        if (!c || !c->widget()) continue;
        QWidget* w = c->widget();
        const QFontMetrics fm(w->font());
        const QStyle* style = w->style();
        // Labels, groups and panels are told apart by control class, buttons and edits by the Qt
        // widget behind them, so control classes built on a QPushButton share one rule. A control
        // that matches no branch is not measured.
        if (auto* l = dynamic_cast<const TLabel*>(c)) {
            const QString text = l->label()->text();
            if (text.isEmpty()) continue;
            if (l->label()->wordWrap()) {
                noteWrapped(c, text, fm, QRect(0, 0, c->Width(), c->Height()), int(l->label()->alignment()));
            } else {
                // An unwrapped label breaks only at its own line ends, so the widest line decides
                // and each is measured by itself. The height is not checked in this branch.
                for (const QString& line : text.split('\n')) note(c, line, fm.horizontalAdvance(line), c->Width());
            }
        } else if (auto* r = dynamic_cast<const TRadioGroup*>(c)) {
            note(c, r->Caption(), fm.horizontalAdvance(r->Caption()), c->Width() - 16);
        } else if (dynamic_cast<const TGroupBox*>(c)) {
            note(c, c->Caption(), fm.horizontalAdvance(c->Caption()), c->Width() - 16);
        } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
            // Asked of the style, as the size of the round mark and the gap to the text vary from
            // one style to another, and a fixed number would not follow them.
            const int indicator = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) +
                                  style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w);
            note(c, radio->text(), fm.horizontalAdvance(radio->text()), c->Width() - indicator);
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            if (button->text().isEmpty()) continue;
            // The icon's width plus a gap of 4, but nothing when no icon is set, as iconSize()
            // gives a size even then.
            const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
            // With 6 taken off for the frame, a language button 137 wide without an icon has 131
            // for its text; with an icon 16 wide it would have 137 - 6 - 20 = 111.
            note(c, button->text(), fm.horizontalAdvance(button->text()), c->Width() - 6 - icon);
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            if (edit->text().isEmpty()) continue;
            const QMargins m = edit->textMargins();
            // Text margins narrow the line inside the frame. A field 25 wide without margins, the
            // width of phase0_bas, has 19 left for its digits.
            note(c, edit->text(), fm.horizontalAdvance(edit->text()), c->Width() - 6 - m.left() - m.right());
        } else if (dynamic_cast<const TPanel*>(c)) {
            if (c->Caption().isEmpty()) continue;
            // Panels are held to the same rule as wrapped labels. Zut, 245 by 65, offers 241 by
            // 63, and its sentence has to fit that in as many lines as it needs.
            noteWrapped(c, c->Caption(), fm, QRect(0, 0, c->Width() - 4, c->Height() - 2), Qt::AlignCenter);
        }
        // Radio buttons of a radio group, each beside its indicator.
        if (dynamic_cast<const TRadioGroup*>(c))
            for (QRadioButton* b : w->findChildren<QRadioButton*>()) {
                // These buttons are found as child widgets of the group, and each is measured with
                // its own style figures, font and width rather than those of the group.
                const int indicator = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b) +
                                      style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, b);
                const QFontMetrics bfm(b->font());
                if (bfm.horizontalAdvance(b->text()) > b->width() - indicator)
                    clipped.push_back(c->Name() + " item \"" + b->text().toStdString() + "\"");
            }
    }
    return clipped;
}

// Controls of one parent whose text runs into a sibling to its right (an autosized label
// reaching under a field).
std::vector<std::string> labelsUnderSiblings(const TComponent* window) {
    // Stays empty when no label's text reaches a sibling. Unlike clippedCaptions this looks beyond
    // the control's own box, since a label that grows with its text has room for itself and can
    // yet run under the field next to it.
    std::vector<std::string> covered;
    std::vector<const TControl*> controls;
    for (const auto& component : window->Components())
        if (auto* c = dynamic_cast<const TControl*>(component.get()); c && c->Parent()) controls.push_back(c);
    for (const TControl* c : controls) {
        auto* l = dynamic_cast<const TLabel*>(c);
        if (!l || l->label()->text().isEmpty()) continue;
        const QFontMetrics fm(l->label()->font());
        // Measured from the font rather than taken from the label's Width(), so it is the extent
        // of the text on one line. Label39 starts at 16 and phase0_bas at 120, which allows 105
        // pixels: columns 16 to 120 share one with the field, and that is accepted.
        const QRect text(c->Left(), c->Top(), fm.horizontalAdvance(l->label()->text()), fm.height());
        for (const TControl* d : controls) {
            // Sharing a border column is allowed, as between controls.
            const QRect both = text.intersected(QRect(d->Left(), d->Top(), d->Width(), d->Height()));
            // Panels do not count as covering a text. There is no order test on names here, as the
            // relation is one-sided: the label runs under d, and two labels running into each
            // other give two entries.
            if (d != c && d->Parent() == c->Parent() && !dynamic_cast<const TPanel*>(d) && both.width() > 1 &&
                both.height() > 1)
                covered.push_back(c->Name() + " \"" + l->label()->text().toStdString() + "\" under " + d->Name());
        }
    }
    return covered;
}
}  // namespace

// Takes five fresh windows through the six languages and measures their captions after each
// switch. Failures are added without stopping, so one run lists the captions that are too wide in
// each language, and the test still reaches the lines at its end that put the globals back.
TEST(CaptionsFit, NoCaptionInAnyLanguageIsWiderThanItsControl) {
    auto main = fresh<TForm1>(Form1);
    auto white = fresh<TForm2>(Form2);
    auto black = fresh<TForm3>(Form3);
    auto analysis = fresh<TForm4>(Form4);
    auto parameters = fresh<TForm7>(Form7);
    // The program's own windows, remembered so that they can be put back at the end. fresh has
    // already restored each global after building, so these are not the new windows.
    TForm1* kept1 = Form1;
    TForm2* kept2 = Form2;
    TForm3* kept3 = Form3;
    TForm4* kept4 = Form4;
    // From here on code that goes through these globals meets the fresh windows. chooseLanguage is
    // handed only the main window; the globals are what points to the other three.
    Form1 = main.get();
    Form2 = white.get();
    Form3 = black.get();
    Form4 = analysis.get();
    // The index is the number given to chooseLanguage, 0 for French and 5 for Italian. The names
    // serve the failure trace only, so their order has to follow the numbering there.
    const char* const languages[6] = {"French", "English", "Dutch", "Portuguese", "Spanish", "Italian"};
    for (int language = 0; language < 6; ++language) {
        SCOPED_TRACE(languages[language]);
        chooseLanguage(main.get(), language);  // the introduction is showing: its texts too
        // The widest figures the set-up's evaluation boxes show.
        main->find<TEdit>("Blancs")->setText("Eval stat blancs:-999");
        // Both boxes are filled after the switch in each round, so the texts measured are these,
        // whatever the switch wrote there.
        main->find<TEdit>("Noirs")->setText("Eval stat noirs:-999");
        for (const TComponent* window : {static_cast<const TComponent*>(main.get()), static_cast<const TComponent*>(white.get()),
                                         static_cast<const TComponent*>(black.get()), static_cast<const TComponent*>(analysis.get()),
                                         static_cast<const TComponent*>(parameters.get())})
            for (const std::string& c : clippedCaptions(window)) ADD_FAILURE() << window->Name() << ": " << c;
    }
    // Run once, after the loop, on the parameter window as it stands with the last language
    // chosen. There labels stand directly beside number fields, often on the same line.
    for (const std::string& c : labelsUnderSiblings(parameters.get())) ADD_FAILURE() << "Form7: " << c;
    // Goes back to French while the globals still name the fresh windows, before the pointers
    // return to the program's own.
    chooseLanguage(main.get(), 0);
    // Must happen before the test ends, for the fresh windows are freed there and the globals
    // would be left pointing at freed memory.
    Form1 = kept1;
    Form2 = kept2;
    Form3 = kept3;
    Form4 = kept4;
}

TEST(CaptionsFit, OnlyTheCheckedLevelShowsACheckBox) {
    TForm1* f = program(true);
    // The order goes up the menu and then down it, so that the mark to be removed lies once below
    // and once above the new one.
    for (const char* level : {"Niveau05", "Niveau02", "Niveau07"}) {
        SCOPED_TRACE(level);
        f->item(level)->userClick();
        for (const char* other : {"Dbutant1", "Niveau01", "Niveau02", "Niveau03", "Niveau04", "Niveau05", "Niveau06",
                                  "Niveau07", "Niveau081"}) {
            QAction* a = f->item(other)->action();
            EXPECT_EQ(std::string(other) == level, a->isChecked()) << other;
            // Qt shows an empty box for an action that is checkable but unchecked. Demanding that
            // both flags agree means that an item may be checkable only while it is marked.
            EXPECT_EQ(a->isChecked(), a->isCheckable()) << other << " shows an empty check box";
        }
    }
    // Leaves level 1 chosen instead of Niveau07, the last one clicked by the loop.
    f->item("Niveau01")->userClick();
}
