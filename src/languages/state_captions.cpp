/*
 * Keeps the captions of three two-state panels in six languages and works both ways: from a state
 * and a language to a text, and from a shown text back to its language. No separate record of the
 * state is kept here: a change of language compares the panel's caption with the table and swaps
 * the text. The texts of a panel's two states must therefore differ from each other in all the
 * languages.
 */
#include "languages/state_captions.h"

#include <array>

#include "boardview/board2d.h"
#include "game/main_window.h"
#include "languages/caption_table.h"

namespace {
struct StateTexts {
    PanelState state;
    const char* panel;
    std::array<const char*, captionLanguageCount> text;  // French, English, Dutch, Portuguese, Spanish, Italian
};

// One row per PanelState, in the order of the enumeration, because textsOf uses the state's number
// as the row: PlayersTurn is 2 and finds the third row.
const StateTexts states[panelStateCount] = {
    {PanelState::BoardTurned, "Bas_Haut",
     {"Blancs:Haut->Bas", "White:Up->Down", "Wit:Boven->Beneden", "Br.:Acima->Embaixo", "Bl.:Arriba->Abajo",
      "Bl.:Bianco:Su->Giù"}},
    {PanelState::BoardNotTurned, "Bas_Haut",
     {"Blancs:Bas->Haut", "White:Down->Up", "Wit:Beneden->Boven", "Br.:Embaixo->Acima", "Bl.:Abajo->Arriba",
      "Bl.:Bianco:Giù->Su"}},
    {PanelState::PlayersTurn, "Couleurjoue",
     {"Joueur joue", "Player's turn", "Speler aan zet", "Jogador joga", "Jugador juegue", "Tocca al giocatore"}},
    {PanelState::ComputersTurn, "Couleurjoue",
     {"Ordinateur joue", "Computer's turn", "Computer aan zet", "Computador joga", "Ordenador juegue",
      "Tocca al calcolatore"}},
    {PanelState::ComputerBlack, "Couleurordi",
     {"Ordinateur noir", "Computer black", "Computer zwart", "Computador pretas", "Ordenador negras",
      "Calcolatore nero"}},
    {PanelState::ComputerWhite, "Couleurordi",
     {"Ordinateur blanc", "Computer white", "Computer wit", "Computador brancas", "Ordenador blancas",
      "Calcolatore blanco"}},
};

const StateTexts& textsOf(PanelState state) { return states[static_cast<int>(state)]; }
}  // namespace

const char* statePanelName(PanelState state) { return textsOf(state).panel; }

QString stateCaption(PanelState state, int language) {
    if (language < 0 || language >= captionLanguageCount) language = French;
    return QString::fromUtf8(textsOf(state).text[language]);
}

std::optional<int> stateCaptionLanguage(const QString& caption, PanelState state) {
    for (int language = 0; language < captionLanguageCount; ++language)
        if (caption == QString::fromUtf8(textsOf(state).text[language])) return language;
    return std::nullopt;
}

bool isStateCaption(const QString& caption, PanelState state) {
    return stateCaptionLanguage(caption, state).has_value();
}

void setStateCaption(TForm1* form, PanelState state) {
    form->panel(statePanelName(state))->setCaption(stateCaption(state, checkedLanguage(form)));
}

void translateStateCaptions(TForm1* form, int language) {
    for (const StateTexts& s : states) {
        TPanel* panel = dynamic_cast<TPanel*>(form->FindComponent(s.panel));
        if (!panel) continue;
        // Only another language's text is replaced; the language's own, or a text of none, stays.
        const std::optional<int> shown = stateCaptionLanguage(panel->Caption(), s.state);
        // With language 0, a panel showing "White:Up->Down" matches language 1 and becomes
        // "Blancs:Haut->Bas". The row of the panel's other state finds no match before or after,
        // so visiting each panel twice does no harm.
        if (shown && *shown != language) panel->setCaption(QString::fromUtf8(s.text[language]));
    }
}
