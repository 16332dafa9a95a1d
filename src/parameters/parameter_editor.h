#pragma once
// The evaluation-parameter editor (Form7): eight small boards of man values, the phase
// thresholds, the tempo weights and the formation squares, 439 fields each bound to one
// parameter byte. The window is French in every language.
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "game/handlers.h"

class TForm7;

// One field of the editor and the parameter byte it stands for.
struct ParameterFieldBinding {
    std::string name;       // the field's component name
    std::string panel;      // the panel holding it
    int left, top, width, height;
    std::uint8_t* byte;     // the live parameter byte
    bool isSigned;          // thresholds, tempo weights and squares show -128..127; man values 0..255
};

constexpr int parameterFieldCount = 439;

// All 439 fields: the 400 man-table fields (table by table, square 1 to 50), then the
// thresholds, the tempo weights and the four square lists.
const std::vector<ParameterFieldBinding>& parameterFieldBindings();

// The byte a field's text stores: leading blanks skipped, an optional sign, the decimal digits
// up to the first other character (none gives 0), taken modulo 256 however many digits there
// are. No text is refused.
std::uint8_t parameterFieldByte(const QString& text);

// Builds Form7's panels, fields, labels and buttons; called once when Form7 is created.
void buildParameterEditor(TForm7* form);

// Writes the 439 fields from the parameter tables.
void parametersToEditor();
// Writes the parameter tables from the 439 fields.
void editorToParameters();

// The editor's OK and Cancel buttons, handled by the main window.
void parametreOKClick(TForm1* form, TObject* sender);
void parametrecancelClick(TForm1* form, TObject* sender);
