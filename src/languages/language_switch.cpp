/*
 * Switches the interface between six languages, whose number indexes every text array here. An
 * introduction button goes through chooseLanguage, which stores the code, refreshes the fixed
 * names and the theme glyphs, writes the title, theme names and introduction texts, and ends in
 * applyLanguageMenu. A language menu item enters at applyLanguageMenu directly, which moves the
 * check mark and runs that language's caption setter. The form's Tag decides whether the
 * introduction's controls are touched at all: they are written only while it is 0. A glyph that
 * cannot be loaded ends chooseLanguage early, with the language code already stored.
 */
#include "languages/language_switch.h"

#include <array>
#include <string>

#include "game/game_state.h"
#include "game/handlers.h"
#include "languages/caption_table.h"
#include "platform/application.h"
#include "platform/services.h"

namespace {
using Texts = std::array<const char*, captionLanguageCount>;  // French .. Italian

// Indexed by language code, so the order must follow the CaptionLanguage enum: entry 3 has to be
// the Portuguese setter because Portuguese is 3.
void (*const captionSetters[captionLanguageCount])() = {setCaptionsFrench,     setCaptionsEnglish,
                                                         setCaptionsDutch,      setCaptionsPortuguese,
                                                         setCaptionsSpanish,    setCaptionsItalian};

// The index is not checked: callers must pass 0 to 5. The tables hold UTF-8, so accented texts
// have to go through fromUtf8.
QString text(const Texts& t, int language) { return QString::fromUtf8(t[language]); }

const Texts titles = {"Solvagen 3D, le jeu", "Solvagen 3D, the game", "Solvagen 3D, the game",
                      "Solvagen 3D, o jogo", "Solvagen 3D, el juego", "Solvagen 3D, il gioco"};
const Texts garonne = {"Garonne", "Garonne river", "Garonne river", "Garonne", "Garona", "Garona"};
// Theme 4 is renamed by English, Dutch and Portuguese only; the others leave it as it is.
const Texts oliveTree = {nullptr, "Olive tree", "Olive tree", "Olivier", nullptr, nullptr};
const Texts board2d = {"Damier 2D", "2D board", "2D bord", "Tabuleiro 2D", "Tablero 2D", "2D bord"};
const Texts version = {"Version 1.0", "Version 1.0", "Versie 1.0", "Versão 1.0", "Versión 1.0", "Versione 1.0"};

const char* const dashes = "----------------------------------------------------------";
const Texts credit1 = {"Programme : l'équipe Solvagen", "Program: the Solvagen team", "Programma: het Solvagen-team",
                       "Programa: a equipe Solvagen", "Programa: el equipo Solvagen", "Programma: il gruppo Solvagen"};
const Texts credit2 = {"Jeu de dames international 10x10", "International draughts 10x10",
                       "Internationaal dammen 10x10", "Damas internacionais 10x10", "Damas internacionales 10x10",
                       "Dama internazionale 10x10"};
const Texts credit3 = {dashes, dashes, "Veel speelplezier!", "Bom jogo!", "¡Buena partida!", "Buon divertimento!"};

// Names under the theme buttons Classique, Nuit, Luxe and Grand luxe.
const std::array<Texts, 4> themeNames = {{
    {"Classique", "Classic", "Classic", "Clássico", "Clásico", "Classico"},
    {"Nuit", "Night", "Night", "Noite", "Noche", "Notte"},
    {"Luxe", "DeLuxe", "DeLuxe", "Luxo", "Lujo", "DeLuxe"},
    {"Grand luxe", "DeLuxe++", "DeLuxe++", "Luxo++", "Gran lujo", "DeLuxe++"},
}};
// Parallel to themeNames: label i receives row i, so Label72 shows the fourth row. Reorder both or
// neither.
const char* const themeLabels[4] = {"Label36", "Label37", "Label38", "Label72"};

// The screen hints of the introduction, in the order Label8, Label25, Label21, Label22, Label23, Label24.
const char* const hintLabels[6] = {"Label8", "Label25", "Label21", "Label22", "Label23", "Label24"};
// First index is the language, second the position in hintLabels. Each language needs six entries;
// adjacent literals without a comma join into one, as in the fourth Italian hint.
const std::array<std::array<const char*, 6>, captionLanguageCount> hints = {{
    {"Si l'image déborde de l'écran, votre écran n'est pas réglé en Super VGA (800x600)",
     "Pour changer, vous devez aller dans :",
     "'Panneau de configuration', 'Affichage', 'Paramètres', 'Zone d'écran'.",
     "Si les textes débordent de leurs cadres, vous n'êtes pas en 'Windows Standard' (ou 'Petites polices').",
     "Vous devez aller dans :", "'Panneau de configuration', 'Affichage', 'Paramètres', 'Avancé'."},
    {"If picture is larger than screen, you are not in Super VGA (800x600)", "To change, you must go in :",
     "'Configuration Pannel', 'Video', 'Parameters', 'Screen zone'.",
     "If texts are larger than screen, you are not in 'Windows Standard' (or 'Small polices').", "You must go in :",
     "'Configuration Pannel', 'Video', 'Parameters', 'Advanced'."},
    {"If picture is larger than screen, you are not in Super VGA (800x600)", "To change, you must go in :",
     "'Configuration Pannel', 'Video', 'Parameters', 'Screen zone'.",
     "If texts are larger than screen, you are not in 'Windows Standard' (or 'Small polices').", "You must go in :",
     "'Configuration Pannel', 'Video', 'Parameters', 'Advanced'."},
    {"Se a imagem for maior que a tela, sua tela não está configurada para Super VGA (800x600)",
     "Para mudar você deve ir em:", "'Painel de controle', 'Vídeo', 'Configurações', 'Área de trabalho'.",
     "Se os textos saírem fora de seu espaço, você não está usando 'Fonte pequena'", "Para mudar você deve ir em:",
     "'Painel de controle', 'Vídeo', 'Configurações', 'Avançadas', 'Tamano da fonte'."},
    {"Si la imagen desborda la pantalla, su configuración no es para Super VGA (800x600)",
     "Para cambiar, debe ir a :", "'Panel de configuración', 'Tableros', 'Parámetros', 'Pantalla'.",
     "Si los textos desbordan sus paneles, usted no está en 'Windows Standard' (o 'Petites polices').",
     "Debe ir a :", "'Panel de control','Pantalla', 'Configuración', 'Area de pantalla'"},
    {"Se le immagini sono più larghe dello schermo, questo vuol dire che non sei in modalità Super VGA (800x600)",
     "Per cambiare :", "'Start', 'Umpostazioni', 'Pannello di controllo', 'Schermo', 'Impostazioni'.",
     "Se il testo è piu' largo dello schermo, ciò significa che non sei in modalità 'Windows standard' (o 'caratteri "
     "piccoli').",
     "Per configurare, andare in :", "'Pannello di controllo', 'schermo', 'Impostazioni', 'Proprietà avanzate'."},
}};

// Pairs a theme speed button with the bitmap file loaded into it.
struct Glyph {
    const char* button;
    const char* picture;
};
// Loaded in this order, stopping at the first failure, so the order decides which picture gets
// reported when several are unreadable.
const Glyph glyphs[9] = {{"SpeedButton7", "miniclassicd.bmp"}, {"SpeedButton8", "mininuitd.bmp"},
                         {"SpeedButton9", "minimarbred.bmp"},  {"SpeedButton15", "minicopad.bmp"},
                         {"SpeedButton16", "miniverred.bmp"},  {"SpeedButton17", "minifeud.bmp"},
                         {"SpeedButton18", "miniluxed.bmp"},   {"SpeedButton19", "minigaletsd.bmp"},
                         {"SpeedButton6", "mini2dd.bmp"}};

// Each activation of the window reloads the glyphs, and closing an error box activates it
// again: the same unreadable picture is therefore reported once, until all nine read again.
std::string lastUnreadablePicture;

// The name is stored before the box is shown, because closing the box can bring control back here
// for the same picture; storing it afterwards would open box after box. If mininuitd.bmp fails
// twice in a row the second call is silent, but a failure of minicopad.bmp next is reported.
// Without an Application object the message goes through the services' message box instead.
void reportUnreadablePicture(const char* picture) {
    if (lastUnreadablePicture == picture) return;
    lastUnreadablePicture = picture;
    const QString message = QString("Impossible d'ouvrir le fichier %1").arg(picture);
    if (Application) Application->ShowException(message);
    else services().messageBox(message, "Erreur", MB_OK | MB_ICONERROR);
}

// Copies two theme names from the menu items instead of the tables, so chooseLanguage must have
// set Damier3D8 and Damier3D4 before calling it.
void writeIntroductionTexts(TForm1* form, int language) {
    form->label("Label73")->setCaption(form->item("Damier3D8")->Caption());
    // A null entry means this language has no name of its own for the theme, and the label keeps
    // its present text.
    if (oliveTree[language]) form->label("Label67")->setCaption(form->item("Damier3D4")->Caption());
    form->label("Damier2d")->setCaption(text(board2d, language));
    form->label("Label4")->setCaption(text(version, language));
    form->label("Label6")->setCaption(text(version, language));
    form->label("Label74")->setCaption(text(credit1, language));
    form->label("Label10")->setCaption(text(credit2, language));
    TLabel* label11 = form->label("Label11");
    label11->setCaption(text(credit3, language));
    // Spanish gets size 10, the other languages 12. The size is set on each switch, so leaving
    // Spanish restores 12.
    label11->setFont("MS Sans Serif", language == Spanish ? 10 : 12);
    label11->setAlignment(TAlignment::taCenter);
    for (int i = 0; i < 4; ++i) form->label(themeLabels[i])->setCaption(text(themeNames[i], language));
    for (int i = 0; i < 6; ++i) form->label(hintLabels[i])->setCaption(QString::fromUtf8(hints[language][i]));
}
}  // namespace

QString gameTitle(int language) { return text(titles, language); }
QString garonneThemeName(int language) { return text(garonne, language); }
// Unlike its two neighbours, this accepts any number: 7 or -1 gives the text of entry 0.
QString versionText(int language) { return text(version, language < 0 || language > 5 ? 0 : language); }

// The captions are written before the glyphs are tried, so they stay in place even when the result
// is false.
bool setLanguageScreenCaptions(TForm1* form) {
    form->label("Label5")->setCaption("SOLVAGEN 3D");
    form->item("Damier3D5")->setCaption("Marbela");
    form->item("Damier3D6")->setCaption("Inferno");
    // With the introduction gone its labels and buttons need no update, and no picture file is
    // read, so this path cannot fail.
    if (form->Tag != 0) return true;
    form->label("Label3")->setCaption("SOLVAGEN 3D");
    form->label("Label68")->setCaption("Marbela");
    form->label("Label71")->setCaption("Inferno");
    for (const Glyph& g : glyphs) {
        if (!form->find<TSpeedButton>(g.button)->Glyph.LoadFromFile(programFile(g.picture))) {
            reportUnreadablePicture(g.picture);
            return false;
        }
    }
    // Reached only after all nine loads succeeded. Forgetting the name lets a later failure of the
    // same picture be reported again.
    lastUnreadablePicture.clear();
    return true;
}

// Precondition: language is 0 to 5, since it indexes the setter table unchecked. The loop also
// unchecks the other items, so for 2 only Nederlands1 ends up checked. Called from a menu item,
// languageCode still holds the previous language while the setter runs.
void applyLanguageMenu(TForm1* form, int language) {
    for (int i = 0; i < captionLanguageCount; ++i) form->item(languageMenuItems[i])->setChecked(i == language);
    captionSetters[language]();
    languageCode = std::uint8_t(language);
}

// The code is stored first so that the choice survives an unreadable glyph. In that case the
// window title, the check marks and the table's captions keep their previous language.
void chooseLanguage(TForm1* form, int language) {
    languageCode = std::uint8_t(language);
    if (!setLanguageScreenCaptions(form)) return;
    form->setCaption(gameTitle(language));
    form->item("Damier3D8")->setCaption(garonneThemeName(language));
    if (oliveTree[language]) form->item("Damier3D4")->setCaption(QString::fromUtf8(oliveTree[language]));
    if (form->Tag == 0) writeIntroductionTexts(form, language);
    // Runs last, so where the caption table and the lines above write the same target, the table's
    // text is the one that remains.
    applyLanguageMenu(form, language);
}

// The introduction buttons and the language items. Portuguese's button is Button8 and Spanish's
// Button2, yet the handlers keep the other names: Button2Click is Portuguese's, Button8Click Spanish's.
void Button5Click(TForm1* form, TObject*) { chooseLanguage(form, French); }
void Button6Click(TForm1* form, TObject*) { chooseLanguage(form, English); }
void Button7Click(TForm1* form, TObject*) { chooseLanguage(form, Dutch); }
void Button2Click(TForm1* form, TObject*) { chooseLanguage(form, Portuguese); }
void Button8Click(TForm1* form, TObject*) { chooseLanguage(form, Spanish); }
void Button1AClick(TForm1* form, TObject*) { chooseLanguage(form, Italian); }

// The menu handlers skip chooseLanguage, so they neither reload glyphs nor rewrite the
// introduction texts of this file, and cannot stop on an unreadable picture.
void Franais1Click(TForm1* form, TObject*) { applyLanguageMenu(form, French); }
void English1Click(TForm1* form, TObject*) { applyLanguageMenu(form, English); }
void Nederlands1Click(TForm1* form, TObject*) { applyLanguageMenu(form, Dutch); }
void Portugues1Click(TForm1* form, TObject*) { applyLanguageMenu(form, Portuguese); }
void Espanol1Click(TForm1* form, TObject*) { applyLanguageMenu(form, Spanish); }
void Italiano1Click(TForm1* form, TObject*) { applyLanguageMenu(form, Italian); }
