#pragma once
// Every event handler of the main window, as free functions (form, sender).
#include "game/main_window.h"

#define SOLVAGEN_HANDLER(name) void name(TForm1* form, TObject* sender)

// Window events.
SOLVAGEN_HANDLER(FormActivate);
SOLVAGEN_HANDLER(exiter);
SOLVAGEN_HANDLER(placer_pions);

// Start-up and themes (startup.cpp, themes.cpp).
SOLVAGEN_HANDLER(Introduction);
SOLVAGEN_HANDLER(SpeedButton6Click);
SOLVAGEN_HANDLER(SpeedButton7Click);
SOLVAGEN_HANDLER(SpeedButton8Click);
SOLVAGEN_HANDLER(SpeedButton9Click);
SOLVAGEN_HANDLER(SpeedButton15Click);
SOLVAGEN_HANDLER(SpeedButton16Click);
SOLVAGEN_HANDLER(SpeedButton17Click);
SOLVAGEN_HANDLER(SpeedButton18Click);
SOLVAGEN_HANDLER(SpeedButton19Click);
SOLVAGEN_HANDLER(Damier2D1Click);
SOLVAGEN_HANDLER(Damier3D1Click);
SOLVAGEN_HANDLER(Damier3D2Click);
SOLVAGEN_HANDLER(Damier3D3Click);
SOLVAGEN_HANDLER(Damier3D4Click);
SOLVAGEN_HANDLER(Damier3D5Click);
SOLVAGEN_HANDLER(Damier3D6Click);
SOLVAGEN_HANDLER(Damier3D7Click);
SOLVAGEN_HANDLER(Damier3D8Click);
SOLVAGEN_HANDLER(Jeuenaveugle1Click);

// 2D board (board2d.cpp).
SOLVAGEN_HANDLER(numerotation);
SOLVAGEN_HANDLER(Inverser);

// Clocks (clocks.cpp).
SOLVAGEN_HANDLER(ajouter_temps);
SOLVAGEN_HANDLER(Horlogeszro1Click);
SOLVAGEN_HANDLER(Pause2Click);
SOLVAGEN_HANDLER(pause);

// Levels (levels.cpp).
SOLVAGEN_HANDLER(Dbutant1Click);
SOLVAGEN_HANDLER(Niveau01Click);
SOLVAGEN_HANDLER(Niveau02Click);
SOLVAGEN_HANDLER(Niveau03Click);
SOLVAGEN_HANDLER(Niveau04Click);
SOLVAGEN_HANDLER(Niveau05Click);
SOLVAGEN_HANDLER(Niveau06Click);
SOLVAGEN_HANDLER(Niveau07Click);
SOLVAGEN_HANDLER(Niveau081Click);
SOLVAGEN_HANDLER(niveau1);
SOLVAGEN_HANDLER(niveau2);
SOLVAGEN_HANDLER(niveau3);
SOLVAGEN_HANDLER(niveau4);
SOLVAGEN_HANDLER(niveau5);
SOLVAGEN_HANDLER(niveau6);
SOLVAGEN_HANDLER(niveau7);
SOLVAGEN_HANDLER(N8Autre1Click);
SOLVAGEN_HANDLER(BitBtn24Click);
SOLVAGEN_HANDLER(BitBtn25Click);

// Game kinds, swapping sides and leaving (game_kinds.cpp).
SOLVAGEN_HANDLER(Ordinateur);
SOLVAGEN_HANDLER(Ordinateurcontreordinateur1Click);
SOLVAGEN_HANDLER(quitter);
SOLVAGEN_HANDLER(inverser_joueurs);
SOLVAGEN_HANDLER(Rflexionsurtempsadverse1Click);

// Game files, lessons, text export and import (game_files_menu.cpp, startup.cpp, lessons, text_export.cpp,
// text_import.cpp, printing.cpp).
SOLVAGEN_HANDLER(save);
SOLVAGEN_HANDLER(ouvre);
SOLVAGEN_HANDLER(reloadLastGame);
SOLVAGEN_HANDLER(Problmes1Click);  // lessons.cpp
SOLVAGEN_HANDLER(Imprimer1Click);
SOLVAGEN_HANDLER(Crerunfichiertexte1Click);
SOLVAGEN_HANDLER(Ouvrirunfichiertexte1Click);
SOLVAGEN_HANDLER(Editerlimagefichierbmp1Click);
SOLVAGEN_HANDLER(Best1Click);

// Record navigation (navigation.cpp).
SOLVAGEN_HANDLER(reprise);
SOLVAGEN_HANDLER(avancer);
SOLVAGEN_HANDLER(revenir_debut);
SOLVAGEN_HANDLER(Aller_fin);
SOLVAGEN_HANDLER(revenir_n);

// New games, players and ratings (new_game.cpp, players.cpp).
SOLVAGEN_HANDLER(Nouveau2Click);
SOLVAGEN_HANDLER(Match21Click);
SOLVAGEN_HANDLER(Effacerunjoueur1Click);
SOLVAGEN_HANDLER(Changerlesnoms1Click);

// Opening lines (the opening-line editors and libraries).
SOLVAGEN_HANDLER(Bibliothquesactives1Click);
SOLVAGEN_HANDLER(Changerbibliothqueouvertures1Click);
SOLVAGEN_HANDLER(Ouverturespourlesblancs1Click);
SOLVAGEN_HANDLER(Ouverturespourlesnoirs1Click);

// Evaluation parameters (parameters/parameter_editor.cpp, parameters/parameter_menus.cpp).
SOLVAGEN_HANDLER(Changer1Click);
SOLVAGEN_HANDLER(Sauverlesparamtres1Click);
SOLVAGEN_HANDLER(Chargerdesparamtres1Click);

// Analysis and learning sessions (analysis.cpp, learning_session.cpp).
SOLVAGEN_HANDLER(Analyser);
SOLVAGEN_HANDLER(Button4Click);
SOLVAGEN_HANDLER(Lancerunesession1Click);
SOLVAGEN_HANDLER(Arrterlasession1Click);

// Options, tabs, table sizes and help (options.cpp).
SOLVAGEN_HANDLER(Arretrflexionparclicsouris1Click);
SOLVAGEN_HANDLER(Indicationdesmouvements1Click);
SOLVAGEN_HANDLER(Dcomposerlesprises1Click);
SOLVAGEN_HANDLER(Bipchaquecoup2Click);
SOLVAGEN_HANDLER(Commentaires1Click);
SOLVAGEN_HANDLER(N0Mo1Click);
SOLVAGEN_HANDLER(N07Mo1Click);
SOLVAGEN_HANDLER(N15Mo1Click);
SOLVAGEN_HANDLER(N3Mo1Click);
SOLVAGEN_HANDLER(N5Mo1Click);
SOLVAGEN_HANDLER(N10Mo1Click);
SOLVAGEN_HANDLER(N15Mo2Click);
SOLVAGEN_HANDLER(N30Mo1Click);
SOLVAGEN_HANDLER(Guide1Click);
SOLVAGEN_HANDLER(Rgles1Click);
SOLVAGEN_HANDLER(Apropos1Click);
SOLVAGEN_HANDLER(OngletChange);
void OngletChanging(TForm1* form, TObject* sender, bool& allowChange);

// Languages (languages/language_switch.cpp).
SOLVAGEN_HANDLER(Button2Click);
SOLVAGEN_HANDLER(Button5Click);
SOLVAGEN_HANDLER(Button6Click);
SOLVAGEN_HANDLER(Button7Click);
SOLVAGEN_HANDLER(Button8Click);
SOLVAGEN_HANDLER(Button1AClick);
SOLVAGEN_HANDLER(Franais1Click);
SOLVAGEN_HANDLER(English1Click);
SOLVAGEN_HANDLER(Nederlands1Click);
SOLVAGEN_HANDLER(Portugues1Click);
SOLVAGEN_HANDLER(Espanol1Click);
SOLVAGEN_HANDLER(Italiano1Click);

// Move entry, set-up, end of game (boardview/move_entry.cpp, boardview/position_setup.cpp, end_game.cpp).
void clic(TForm1* form, TObject* sender, TMouseButton button, int x, int y);
void DamierImage1Click(TForm1* form, TObject* sender, TMouseButton button, int x, int y);
void clic1(TForm1* form, int x, int y);
SOLVAGEN_HANDLER(remplir);
SOLVAGEN_HANDLER(Installeruneposition1Click);
SOLVAGEN_HANDLER(AbandonClick);
SOLVAGEN_HANDLER(ProposernulClick);
