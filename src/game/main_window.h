#pragma once
// The main window: the 2D board drawn on its canvas, the 3D board panel, the side panels, the
// page control, the dialog panels and the menu bar, every handler bound.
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

// The window handler that the main window's builder bound to a component's click (nullptr when
// it bound none there): lets the layout be checked against the handler each control must run.
using WindowHandler = void (*)(TForm1*, TObject*);
WindowHandler boundHandler(const TComponent* component);

// The other six windows: the opening-line editors carry their lists; the rest are shells
// until their editors are built.
class TForm2 : public TForm {
public:
    TForm2();
    TListBox* Liste_Ouvertures;
};
class TForm3 : public TForm {
public:
    TForm3();
    TListBox* Liste_Ouvertures;
};
class TForm4 : public TForm {
public:
    TForm4();
};
class TForm5 : public TForm {
public:
    TForm5();
};
class TForm6 : public TForm {
public:
    TForm6();
};
class TForm7 : public TForm {
public:
    TForm7();
};
