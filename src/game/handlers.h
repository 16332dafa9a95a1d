#pragma once
// Every event handler of the main window, as free functions (form, sender), grouped by menu.
// The board view's own handlers are declared in its headers, included here and named in their
// group below.
#include "boardview/board2d.h"
#include "boardview/position_setup.h"
#include "boardview/themes.h"
#include "game/main_window.h"

// Window events.
void FormActivate(TForm1* form, TObject* sender);
void exiter(TForm1* form, TObject* sender);
// placer_pions: boardview/board2d.h.

// Start-up and themes (startup.cpp; Damier2D1Click, Damier3D1Click to Damier3D8Click and
// Jeuenaveugle1Click: boardview/themes.h).
void Introduction(TForm1* form, TObject* sender);
void SpeedButton6Click(TForm1* form, TObject* sender);
void SpeedButton7Click(TForm1* form, TObject* sender);
void SpeedButton8Click(TForm1* form, TObject* sender);
void SpeedButton9Click(TForm1* form, TObject* sender);
void SpeedButton15Click(TForm1* form, TObject* sender);
void SpeedButton16Click(TForm1* form, TObject* sender);
void SpeedButton17Click(TForm1* form, TObject* sender);
void SpeedButton18Click(TForm1* form, TObject* sender);
void SpeedButton19Click(TForm1* form, TObject* sender);

// 2D board: numerotation, Inverser (boardview/board2d.h).

// Clocks (clocks.cpp).
void ajouter_temps(TForm1* form, TObject* sender);
void Horlogeszro1Click(TForm1* form, TObject* sender);
void Pause2Click(TForm1* form, TObject* sender);
void pause(TForm1* form, TObject* sender);

// Levels (levels.cpp).
void Dbutant1Click(TForm1* form, TObject* sender);
void Niveau01Click(TForm1* form, TObject* sender);
void Niveau02Click(TForm1* form, TObject* sender);
void Niveau03Click(TForm1* form, TObject* sender);
void Niveau04Click(TForm1* form, TObject* sender);
void Niveau05Click(TForm1* form, TObject* sender);
void Niveau06Click(TForm1* form, TObject* sender);
void Niveau07Click(TForm1* form, TObject* sender);
void Niveau081Click(TForm1* form, TObject* sender);
void niveau1(TForm1* form, TObject* sender);
void niveau2(TForm1* form, TObject* sender);
void niveau3(TForm1* form, TObject* sender);
void niveau4(TForm1* form, TObject* sender);
void niveau5(TForm1* form, TObject* sender);
void niveau6(TForm1* form, TObject* sender);
void niveau7(TForm1* form, TObject* sender);
void N8Autre1Click(TForm1* form, TObject* sender);
void BitBtn24Click(TForm1* form, TObject* sender);
void BitBtn25Click(TForm1* form, TObject* sender);

// Game kinds, swapping sides and leaving (game_kinds.cpp).
void Ordinateur(TForm1* form, TObject* sender);
void Ordinateurcontreordinateur1Click(TForm1* form, TObject* sender);
void quitter(TForm1* form, TObject* sender);
void inverser_joueurs(TForm1* form, TObject* sender);
void Rflexionsurtempsadverse1Click(TForm1* form, TObject* sender);

// Game files, lessons, text export and import (game_files_menu.cpp, startup.cpp, lessons, text_export.cpp,
// text_import.cpp, printing.cpp).
void save(TForm1* form, TObject* sender);
void ouvre(TForm1* form, TObject* sender);
void reloadLastGame(TForm1* form, TObject* sender);
void Problmes1Click(TForm1* form, TObject* sender);  // lessons.cpp
void Imprimer1Click(TForm1* form, TObject* sender);
void Crerunfichiertexte1Click(TForm1* form, TObject* sender);
void Ouvrirunfichiertexte1Click(TForm1* form, TObject* sender);
void Editerlimagefichierbmp1Click(TForm1* form, TObject* sender);
void Best1Click(TForm1* form, TObject* sender);

// Record navigation (navigation.cpp).
void reprise(TForm1* form, TObject* sender);
void avancer(TForm1* form, TObject* sender);
void revenir_debut(TForm1* form, TObject* sender);
void Aller_fin(TForm1* form, TObject* sender);
void revenir_n(TForm1* form, TObject* sender);

// New games, players and ratings (new_game.cpp, players.cpp).
void Nouveau2Click(TForm1* form, TObject* sender);
void Match21Click(TForm1* form, TObject* sender);
void Effacerunjoueur1Click(TForm1* form, TObject* sender);
void Changerlesnoms1Click(TForm1* form, TObject* sender);

// Opening lines (the opening-line editors and libraries).
void Bibliothquesactives1Click(TForm1* form, TObject* sender);
void Changerbibliothqueouvertures1Click(TForm1* form, TObject* sender);
void Ouverturespourlesblancs1Click(TForm1* form, TObject* sender);
void Ouverturespourlesnoirs1Click(TForm1* form, TObject* sender);

// Evaluation parameters (parameters/parameter_editor.cpp, parameters/parameter_menus.cpp).
void Changer1Click(TForm1* form, TObject* sender);
void Sauverlesparamtres1Click(TForm1* form, TObject* sender);
void Chargerdesparamtres1Click(TForm1* form, TObject* sender);

// Analysis and learning sessions (analysis.cpp, learning_session.cpp).
void Analyser(TForm1* form, TObject* sender);
void Button4Click(TForm1* form, TObject* sender);
void Lancerunesession1Click(TForm1* form, TObject* sender);
void Arrterlasession1Click(TForm1* form, TObject* sender);

// Options, tabs, table sizes and help (options.cpp).
void Arretrflexionparclicsouris1Click(TForm1* form, TObject* sender);
void Indicationdesmouvements1Click(TForm1* form, TObject* sender);
void Dcomposerlesprises1Click(TForm1* form, TObject* sender);
void Bipchaquecoup2Click(TForm1* form, TObject* sender);
void Commentaires1Click(TForm1* form, TObject* sender);
void N0Mo1Click(TForm1* form, TObject* sender);
void N07Mo1Click(TForm1* form, TObject* sender);
void N15Mo1Click(TForm1* form, TObject* sender);
void N3Mo1Click(TForm1* form, TObject* sender);
void N5Mo1Click(TForm1* form, TObject* sender);
void N10Mo1Click(TForm1* form, TObject* sender);
void N15Mo2Click(TForm1* form, TObject* sender);
void N30Mo1Click(TForm1* form, TObject* sender);
void Guide1Click(TForm1* form, TObject* sender);
void Rgles1Click(TForm1* form, TObject* sender);
void Apropos1Click(TForm1* form, TObject* sender);
void OngletChange(TForm1* form, TObject* sender);
void OngletChanging(TForm1* form, TObject* sender, bool& allowChange);

// Languages (languages/language_switch.cpp).
void Button2Click(TForm1* form, TObject* sender);
void Button5Click(TForm1* form, TObject* sender);
void Button6Click(TForm1* form, TObject* sender);
void Button7Click(TForm1* form, TObject* sender);
void Button8Click(TForm1* form, TObject* sender);
void Button1AClick(TForm1* form, TObject* sender);
void Franais1Click(TForm1* form, TObject* sender);
void English1Click(TForm1* form, TObject* sender);
void Nederlands1Click(TForm1* form, TObject* sender);
void Portugues1Click(TForm1* form, TObject* sender);
void Espanol1Click(TForm1* form, TObject* sender);
void Italiano1Click(TForm1* form, TObject* sender);

// Move entry, set-up, end of game (move_completion.cpp, setup_tab.cpp, end_game.cpp; the set-up
// tab's own handlers: setup_tab.h and boardview/position_setup.h).
void clic(TForm1* form, TObject* sender, TMouseButton button, int x, int y);
void DamierImage1Click(TForm1* form, TObject* sender, TMouseButton button, int x, int y);
void clic1(TForm1* form, int x, int y);
void remplir(TForm1* form, TObject* sender);
void Installeruneposition1Click(TForm1* form, TObject* sender);
void AbandonClick(TForm1* form, TObject* sender);
void ProposernulClick(TForm1* form, TObject* sender);
