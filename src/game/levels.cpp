/*
 * Applies a playing level to the shared clock settings levelTime, periodTime and levelId, and
 * moves the menu check mark to match. Fixed levels come from one table through chooseLevel. The
 * custom level goes through Panel9, whose OK button reads the minutes with customMinutes and
 * computes the times.
 */
#include "game/levels.h"

#include "game/game_state.h"
#include "game/handlers.h"

namespace {
struct LevelRow {
    const char* item;
    TimeControl control;
};
// The click handlers address rows by position, so a row inserted in the middle shifts the levels
// after it. Position and levelId are separate numbers: row 9 is N150coupsen3mn1 with id 11.
constexpr LevelRow levels[] = {
    {"Dbutant1", {5, 58, "1", 0}},         {"Niveau01", {2, 58, "1", 1}},
    {"Niveau02", {3, 58, "1", 2}},         {"Niveau03", {4, 58, "1", 3}},
    {"Niveau04", {5, 158, "1", 4}},        {"Niveau05", {6, 358, "1", 5}},
    {"Niveau06", {10, 600, "1", 6}},       {"Niveau07", {160, 178, "3", 7}},
    {"Niveau081", {270, 298, "5", 8}},     {"N150coupsen3mn1", {160, 178, "3", 11}},
    {"N250coupsen5mn1", {270, 298, "5", 12}}, {"N350coupsen10mn1", {540, 598, "10", 13}},
    {"N450coupsen30mn1", {1680, 1798, "30", 14}}, {"N550coupsen1h1", {3360, 3598, "60", 15}},
    {"N650coupsen2h1", {6700, 7198, "120", 16}},  {"N7longlong1", {320000, 319998, "500", 17}},
};

void chooseLevel(TForm1* form, int row) {
    const LevelRow& r = levels[row];
    // Unchecking everything first is what keeps a single item checked, whichever level was active
    // before.
    clearLevelChecks(form);
    levelTime = r.control.levelTime;
    periodTime = r.control.periodTime;
    form->find<TEdit>("Nbminutes")->setText(r.control.minutes);
    form->item(r.item)->setChecked(true);
    levelId = r.control.levelId;
}
}  // namespace

void clearLevelChecks(TForm1* form) {
    for (const LevelRow& r : levels) form->item(r.item)->setChecked(false);
    // The custom item has no table row, because its times are computed from the minutes typed in,
    // so it is cleared separately.
    form->item("N8Autre1")->setChecked(false);
}

const char* levelItemName(int id) {
    if (id == 18) return "N8Autre1";
    for (const LevelRow& r : levels)
        if (r.control.levelId == id) return r.item;
    return nullptr;
}

std::optional<int> customMinutes(const QString& text) {
    // Leading digits only; "12abc" is 12. More than four digits is out of range anyway.
    int value = 0, digits = 0;
    for (QChar c : text) {
        // isDigit also accepts digits of other scripts, which lie above '9' in Unicode;
        // subtracting '0' from those would give a wrong value, so they end the number.
        if (!c.isDigit() || c.unicode() > '9') break;
        // Counts leading zeros too: "00005" is refused although its value is 5. The limit also
        // keeps value far from overflow.
        if (++digits > 4) return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    if (digits == 0 || value < 1 || value > 9999) return std::nullopt;
    return value;
}

void Dbutant1Click(TForm1* form, TObject*) { chooseLevel(form, 0); }
void Niveau01Click(TForm1* form, TObject*) { chooseLevel(form, 1); }
void Niveau02Click(TForm1* form, TObject*) { chooseLevel(form, 2); }
void Niveau03Click(TForm1* form, TObject*) { chooseLevel(form, 3); }
void Niveau04Click(TForm1* form, TObject*) { chooseLevel(form, 4); }
void Niveau05Click(TForm1* form, TObject*) { chooseLevel(form, 5); }
void Niveau06Click(TForm1* form, TObject*) { chooseLevel(form, 6); }
void Niveau07Click(TForm1* form, TObject*) { chooseLevel(form, 7); }
void Niveau081Click(TForm1* form, TObject*) { chooseLevel(form, 8); }
void niveau1(TForm1* form, TObject*) { chooseLevel(form, 9); }
void niveau2(TForm1* form, TObject*) { chooseLevel(form, 10); }
void niveau3(TForm1* form, TObject*) { chooseLevel(form, 11); }
void niveau4(TForm1* form, TObject*) { chooseLevel(form, 12); }
void niveau5(TForm1* form, TObject*) { chooseLevel(form, 13); }
void niveau6(TForm1* form, TObject*) { chooseLevel(form, 14); }
void niveau7(TForm1* form, TObject*) { chooseLevel(form, 15); }

void N8Autre1Click(TForm1* form, TObject*) {
    form->panel("Panel9")->Show();
}

void BitBtn24Click(TForm1* form, TObject*) {
    // Minutes outside 1..9999 change nothing: the panel stays open.
    const auto m = customMinutes(form->find<TEdit>("Nbminutes")->Text());
    if (!m) return;
    form->panel("Panel9")->Hide();
    clearLevelChecks(form);
    // For 3 minutes this gives a levelTime of 165 and a periodTime of 178. At the limit of 9999
    // the products stay below 600000, well within 32 bits.
    levelTime = 55 * *m;
    periodTime = 60 * *m - 2;
    form->item("N8Autre1")->setChecked(true);
    levelId = 18;
}

void BitBtn25Click(TForm1* form, TObject* sender) {
    form->panel("Panel9")->Hide();
    placer_pions(form, sender);
}
