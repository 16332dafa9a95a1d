#include "game/levels.h"

#include "game/game_state.h"
#include "game/handlers.h"

namespace {
struct LevelRow {
    const char* item;
    TimeControl control;
};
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
        if (!c.isDigit() || c.unicode() > '9') break;
        if (++digits > 4) return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    if (digits == 0 || value < 1 || value > 9999) return std::nullopt;
    return value;
}

SOLVAGEN_HANDLER(Dbutant1Click) { (void)sender; chooseLevel(form, 0); }
SOLVAGEN_HANDLER(Niveau01Click) { (void)sender; chooseLevel(form, 1); }
SOLVAGEN_HANDLER(Niveau02Click) { (void)sender; chooseLevel(form, 2); }
SOLVAGEN_HANDLER(Niveau03Click) { (void)sender; chooseLevel(form, 3); }
SOLVAGEN_HANDLER(Niveau04Click) { (void)sender; chooseLevel(form, 4); }
SOLVAGEN_HANDLER(Niveau05Click) { (void)sender; chooseLevel(form, 5); }
SOLVAGEN_HANDLER(Niveau06Click) { (void)sender; chooseLevel(form, 6); }
SOLVAGEN_HANDLER(Niveau07Click) { (void)sender; chooseLevel(form, 7); }
SOLVAGEN_HANDLER(Niveau081Click) { (void)sender; chooseLevel(form, 8); }
SOLVAGEN_HANDLER(niveau1) { (void)sender; chooseLevel(form, 9); }
SOLVAGEN_HANDLER(niveau2) { (void)sender; chooseLevel(form, 10); }
SOLVAGEN_HANDLER(niveau3) { (void)sender; chooseLevel(form, 11); }
SOLVAGEN_HANDLER(niveau4) { (void)sender; chooseLevel(form, 12); }
SOLVAGEN_HANDLER(niveau5) { (void)sender; chooseLevel(form, 13); }
SOLVAGEN_HANDLER(niveau6) { (void)sender; chooseLevel(form, 14); }
SOLVAGEN_HANDLER(niveau7) { (void)sender; chooseLevel(form, 15); }

SOLVAGEN_HANDLER(N8Autre1Click) {
    (void)sender;
    form->panel("Panel9")->Show();
}

SOLVAGEN_HANDLER(BitBtn24Click) {
    (void)sender;
    // Minutes outside 1..9999 change nothing: the panel stays open.
    const auto m = customMinutes(form->find<TEdit>("Nbminutes")->Text());
    if (!m) return;
    form->panel("Panel9")->Hide();
    clearLevelChecks(form);
    levelTime = 55 * *m;
    periodTime = 60 * *m - 2;
    form->item("N8Autre1")->setChecked(true);
    levelId = 18;
}

SOLVAGEN_HANDLER(BitBtn25Click) {
    form->panel("Panel9")->Hide();
    placer_pions(form, sender);
}
