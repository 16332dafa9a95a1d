#pragma once
// Drawing the shown position: the flat board on the main window's canvas and, in the same
// calls, the square pictures of the 3D view on Image5.
#include <QImage>
#include <QPoint>
#include <QString>

#include "platform/colors.h"

class TForm1;
class TObject;

// White man, black man, white king, black king, empty dark square, light square.
enum PieceBitmap2d { WhiteManPicture, BlackManPicture, WhiteKingPicture, BlackKingPicture, EmptyDarkPicture, LightPicture };
extern QImage pieceBitmaps2d[6];

// Top-left pixel of square s (1..50) on the 2D board, turned when boardInverted is 1.
QPoint squarePlace2d(int s);
// Top-left pixel of the light square beside dark square s (never turned).
QPoint lightSquarePlace2d(int s);

void drawSquare(TForm1* form, int s, int code);
// Outlines square s in colour on the 2D board; on the 3D board a mark shows it too for the
// person's own move, and for the computer's when move indication is checked.
void highlightSquare(TForm1* form, int s, TColor colour, bool personsMove);
void showPieceCounts(TForm1* form);
void addSearchInfoLine(TForm1* form, const QString& text);
// The switching-on step of the square numbers: brush silver, every square drawn with its label.
void drawAllSquaresNumbered(TForm1* form);
// Reads the six 2D pictures from "Images1d"; a missing one is reported once and draws nothing.
void loadPieceBitmaps2d();

// Draws the whole position shown (the frame, the light squares, every dark square).
void placer_pions(TForm1* form, TObject* sender);
// Square numbers on or off.
void numerotation(TForm1* form, TObject* sender);
// Turns the board round.
void Inverser(TForm1* form, TObject* sender);
// Swaps the places of the two sides' clock and count panels, 2D and 3D, so that each follows
// its side of the board when the board turns.
void swapSidePanels(TForm1* form);

// The language in force as the check marks of the language items tell it, tested French,
// English, Dutch, Portuguese, Spanish, Italian: 0..5, or -1 when none is checked.
int checkedLanguage(TForm1* form);
// Sets Bas_Haut to the direction text of a normal or turned board in the language in force;
// leaves it alone when no language item is checked.
void showDirectionText(TForm1* form, bool turned);
