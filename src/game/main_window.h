#pragma once
// The seven windows. The main window's class is the board view's (boardview/main_form.h); its
// builder here makes the side panels, the page control, the dialog panels and the menu bar and
// binds every handler.
#include "boardview/main_form.h"
#include "platform/forms.h"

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
