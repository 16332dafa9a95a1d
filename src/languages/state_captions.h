#pragma once
// The two states of each of the three set-up panels Bas_Haut, Couleurjoue and Couleurordi, in the
// six languages. Whatever writes these panels uses these texts, so that a later change of language
// recognises the state from the panel's caption and translates it.
#include <QString>
#include <optional>

class TForm1;

enum class PanelState {
    BoardTurned,     // Bas_Haut: White's men move from top to bottom
    BoardNotTurned,  // Bas_Haut
    PlayersTurn,     // Couleurjoue: the human is to move
    ComputersTurn,   // Couleurjoue
    ComputerBlack,   // Couleurordi
    ComputerWhite,   // Couleurordi
};
inline constexpr int panelStateCount = 6;

// "Bas_Haut", "Couleurjoue" or "Couleurordi".
const char* statePanelName(PanelState state);
// The state's text in a language (0 French .. 5 Italian); French outside 0..5.
QString stateCaption(PanelState state, int language);
// True when the caption is this state's text in any of the six languages (exact comparison).
bool isStateCaption(const QString& caption, PanelState state);
// The language whose text of this state the caption is, if any.
std::optional<int> stateCaptionLanguage(const QString& caption, PanelState state);
// Writes the state's text into its panel in the language whose menu item is checked (French when
// none is).
void setStateCaption(TForm1* form, PanelState state);
// The setters' step: each panel holding a state text of a language other than `language` gets
// the same state's text in `language`; any other caption stays.
void translateStateCaptions(TForm1* form, int language);
