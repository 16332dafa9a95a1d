#pragma once
// The main window's class: the 2D board is drawn on its canvas and the 3D board on Image5. The
// window is built, and its handlers bound, by the game (game/main_window.cpp).
#include "platform/dialogs.h"
#include "platform/forms.h"

class TForm1 : public TForm {
public:
    TForm1();
    ~TForm1() override;
    // Components used on every pass and every drawing call.
    TImage* Image5;
    TTimer* Timer1;
    TListBox* ListBox1;
    TListBox* ListBox2;
    TPageControl* Onglet;
    TOpenDialog* OpenDialog1;
    TSaveDialog* SaveDialog1;
    TPrintDialog* PrintDialog1;

    TMenuItem* item(std::string_view n) const { return find<TMenuItem>(n); }
    TPanel* panel(std::string_view n) const { return find<TPanel>(n); }
    TLabel* label(std::string_view n) const { return find<TLabel>(n); }
    TControl* control(std::string_view n) const { return find<TControl>(n); }
};
