#pragma once
// The end of a game: its result text and sound, the rating change of a rated match, the menus
// given back; the draw offers, resignation and the rated-match time check.
class TForm1;
class TObject;

// End types (the argument of endGame).
enum EndType : int {
    endNoMoveHuman = 0,     // the side to move has no legal move, after the person's move
    endDraw = 1,            // a draw offer accepted, or the computer-against-computer draw rule
    endNoMoveComputer = 2,  // the side to move has no legal move, after the computer's turn
    endHumanTime = 4,       // the person's time has run out in a rated match
    endComputerTime = 5,    // the computer's time has run out in a rated match
    endResigned = 6,        // the person resigns
    endRecordFull = 7,      // the record holds no further ply: a draw by the length of the game
};

void endGame(TForm1* form, int endType);
// Ends the game as a draw by length once the ply just recorded has filled the record; true when
// it did. Called after every recorded move (the person's too) whose opponent still has a move.
bool endGameWhenRecordFull(TForm1* form);
// A game that begins from a file, a text or a set-up may be over already: when it is the
// person's turn and the side to move has no piece or no move, the game ends as after a move
// (the computer's turn finds its own end). True when it did.
bool endGameWhenNoMove(TForm1* form);
// A rated match lost on time: the computer plays sideToMove (run during its turn).
void checkMatchTime(TForm1* form);
// The clock limit of a rated match at moveNumber: periodTime + 2 for the first 100 plies, then
// growing with the engine's own limit by periodTime every 100 plies.
int matchTimeLimit(int moveNumber, int periodTime);

// Lines of the ratings list ListBox14 of the players of a rated match (negative: none). Set when
// the match starts.
extern int whitePlayerIndex, blackPlayerIndex;
// Set while a learning session runs: its games end without the result panel and go on to the
// game's analysis.
extern int sessionRunning;

// Panel handlers.
void BitBtn13Click(TForm1* form, TObject* sender);  // OK of fin_de_parties
void BitBtn14Click(TForm1* form, TObject* sender);  // OK of Match_nul: the computer's offer taken
void Annul_nulClick(TForm1* form, TObject* sender);
// AbandonClick and ProposernulClick are declared with the main window's handlers.
