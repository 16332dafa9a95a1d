/*
 * Checks that the 439 edit fields of Form7 and the parameter bytes in memory match one to one, and
 * that text travels correctly between them. A second, hand-written mapping from field name to byte
 * serves as the reference for the program's own binding table. The behaviour tests install a byte
 * pattern in the global tables, open the editor, which fills the fields, then press OK or Cancel
 * and compare the live bytes with the pattern. Since the tables are global, the moment at which a
 * test reads or overwrites them, before or after OK, is part of what it checks.
 */
#include <algorithm>
#include <map>
#include <set>

#include "parameters_fixture.h"

namespace {

// One parameter byte and how its field shows it: the stored byte 200 reads "200" when unsigned and
// "-56" when signed. A null byte means that the name belongs to no field.
struct Expected {
    std::uint8_t* byte;
    bool isSigned;
};

// The binding worked out backwards from a field's name, apart from the editor's own table.
Expected expectedBinding(const std::string& name) {
    // The signed tables are viewed as unsigned bytes so that both kinds fit one pointer type; the
    // flag keeps the difference.
    auto s = [](std::int8_t* p) { return Expected{reinterpret_cast<std::uint8_t*>(p), true}; };
    if (name == "phase0_bas") return s(&phaseThresholds[0]);
    if (name == "phase1_bas") return s(&phaseThresholds[1]);
    if (name == "phase2_bas") return s(&phaseThresholds[2]);
    // rfind with position 0 tests the prefix only. What follows "Edit" must begin with a number,
    // or stoi throws.
    if (name.rfind("Edit", 0) != 0) return {nullptr, false};
    const int n = std::stoi(name.substr(4));
    // Six tables of 50 fields in a row, with entry = 51 - square. Edit53 gives table 49 / 50 = 0,
    // square 50, entry 1; Edit54 gives table 50 / 50 = 1, square 1, entry 50.
    if (n >= 4 && n <= 303) return {&manSquareTables[(n - 4) / 50][51 - ((n - 4) % 50 + 1)], false};
    // The numbers 304 to 325 belong to other parameters, so the last two tables have ranges of
    // their own. Edit326 gives entry 51 - 1 = 50, Edit375 entry 51 - 50 = 1.
    if (n >= 326 && n <= 375) return {&manSquareTables[6][51 - (n - 325)], false};
    if (n >= 376 && n <= 425) return {&manSquareTables[7][51 - (n - 375)], false};
    if (n >= 304 && n <= 310) return s(&variant1WhiteSquares[n - 304]);
    if (n >= 311 && n <= 317) return s(&variant1BlackSquares[n - 311]);
    // This table is split over two number ranges: 318 and 319 are entries 0 and 1, and 426 to 430
    // continue with 426 - 424 = 2 up to 6.
    if (n == 318 || n == 319) return s(&variant2WhiteSquares[n - 318]);
    if (n >= 426 && n <= 430) return s(&variant2WhiteSquares[n - 424]);
    if (n >= 431 && n <= 437) return s(&variant2BlackSquares[n - 431]);
    if (n >= 320 && n <= 325) return s(&tempoWeights[n - 320]);
    // Continues the six entries of the line above: 438 - 432 = 6 and 439 - 432 = 7.
    if (n == 438 || n == 439) return s(&tempoWeights[n - 432]);
    return {nullptr, false};
}

// Reads the live byte at the time of the call, so the result follows the tables and not the field.
// The name must be one that expectedBinding knows, as the pointer is dereferenced unchecked.
QString shownText(const std::string& name) {
    const Expected e = expectedBinding(name);
    return QString::number(e.isSigned ? int(std::int8_t(*e.byte)) : int(*e.byte));
}

using ParameterEditor = ParametersFixture;

}  // namespace

TEST_F(ParameterEditor, EveryParameterByteButEntryZeroHasExactlyOneField) {
    const auto& bindings = parameterFieldBindings();
    // 8 tables of 50 squares, 3 thresholds, 4 square lists of 7 and 8 tempo weights: 400 + 3 + 28
    // + 8 = 439.
    ASSERT_EQ(439u, bindings.size());
    std::set<std::string> names;
    std::set<const std::uint8_t*> bytes;
    for (const ParameterFieldBinding& b : bindings) {
        SCOPED_TRACE(b.name);
        // insert reports false for a value already present, so two bindings sharing a name or a
        // byte fail here.
        EXPECT_TRUE(names.insert(b.name).second);
        EXPECT_TRUE(bytes.insert(b.byte).second);
        const Expected e = expectedBinding(b.name);
        EXPECT_EQ(e.byte, b.byte);
        EXPECT_EQ(e.isSigned, b.isSigned);
        // The field exists on Form7, in its panel, where the binding places it.
        auto* edit = dynamic_cast<TEdit*>(Form7->FindComponent(b.name));
        // ASSERT because the pointer is dereferenced below; the same holds for the parent.
        ASSERT_NE(nullptr, edit);
        ASSERT_NE(nullptr, edit->Parent());
        EXPECT_EQ(b.panel, edit->Parent()->Name());
        EXPECT_EQ(b.left, edit->Left());
        EXPECT_EQ(b.top, edit->Top());
    }
    for (int t = 0; t < manTableCount; ++t) {
        EXPECT_EQ(0u, bytes.count(&manSquareTables[t][0])) << "entry 0 of table " << t;
        for (int e = 1; e <= 50; ++e) EXPECT_EQ(1u, bytes.count(&manSquareTables[t][e]));
    }
}

// The positions form a board: columns 32 apart, rows 16 apart, odd rows starting at 24 and even
// rows at 8. Square 50, fifth in row 10, is at left 8 + 4 * 32 = 136 and top 8 + 9 * 16 = 152.
TEST_F(ParameterEditor, TableFieldsStandOnTheirSquaresShowingTheWhiteMansWorth) {
    struct Case {
        const char* name;
        const char* panel;
        int left, top;
        std::uint8_t* byte;
    };
    const Case cases[] = {
        {"Edit4", "parmetre1", 24, 8, &manSquareTables[0][50]},     // square 1
        {"Edit8", "parmetre1", 152, 8, &manSquareTables[0][46]},    // square 5
        {"Edit9", "parmetre1", 8, 24, &manSquareTables[0][45]},     // square 6, an even row
        {"Edit53", "parmetre1", 136, 152, &manSquareTables[0][1]},  // square 50
        {"Edit54", "parametre2", 24, 8, &manSquareTables[1][50]},
        {"Edit303", "parametre6", 136, 152, &manSquareTables[5][1]},
        {"Edit326", "parametre7", 24, 8, &manSquareTables[6][50]},
        {"Edit375", "parametre7", 136, 152, &manSquareTables[6][1]},
        {"Edit376", "parametre8", 24, 8, &manSquareTables[7][50]},
        {"Edit425", "parametre8", 136, 152, &manSquareTables[7][1]},
    };
    const auto& bindings = parameterFieldBindings();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto it = std::find_if(bindings.begin(), bindings.end(), [&](const auto& b) { return b.name == c.name; });
        ASSERT_NE(bindings.end(), it);
        EXPECT_EQ(c.byte, it->byte);
        EXPECT_EQ(c.panel, it->panel);
        EXPECT_EQ(c.left, it->left);
        EXPECT_EQ(c.top, it->top);
        EXPECT_EQ(17, field(c.name)->Width());
        EXPECT_EQ(18, field(c.name)->Height());
    }
}

TEST_F(ParameterEditor, WindowHoldsItsPanelsLabelsAndButtonsInFrench) {
    EXPECT_EQ(QString::fromUtf8("Paramètres"), Form7->Caption());
    const std::map<std::string, std::pair<int, int>> panels = {
        {"parmetre1", {8, 48}},    {"parametre2", {192, 48}},  {"parametre3", {416, 48}},  {"parametre4", {600, 48}},
        {"parametre5", {8, 272}},  {"parametre6", {192, 272}}, {"parametre7", {416, 272}}, {"parametre8", {600, 272}}};
    for (const auto& [name, at] : panels) {
        auto* p = Form7->find<TPanel>(name);
        EXPECT_EQ(at, std::make_pair(p->Left(), p->Top())) << name;
        EXPECT_EQ(177, p->Width());
        EXPECT_EQ("parametre0", p->Parent()->Name());
    }
    const std::map<std::string, const char*> captions = {
        {"Label39", "Début de partie : + de"},
        {"Label41", "Milieu de parties : + de "},
        {"Label45", "Finale : (le reste)"},
        {"Label54", "/200 de pion"},
        {"Label58", "Toutes les valeurs des tableaux sont en  1/200ème de pion"},
        {"Label63", "Finale par défaut"},
        {"Label65", "Milieu variante type 2 : "},
        {"Label66", "Variante type 2 si 8 des 14 conditions  ci après sont vérifiées :"},
        {"Label49", "cases possiblement noires"}};
    // The comparison is exact, so the trailing blanks and double spaces in the captions above
    // count.
    for (const auto& [name, caption] : captions) EXPECT_EQ(QString::fromUtf8(caption), Form7->find<TLabel>(name)->Caption()) << name;
    auto* ok = Form7->find<TBitBtn>("parametreOK");
    auto* cancel = Form7->find<TBitBtn>("parametrecancel");
    EXPECT_EQ("OK", ok->Caption());
    EXPECT_EQ("Annuler", cancel->Caption());
    EXPECT_EQ(std::make_pair(712, 480), std::make_pair(ok->Left(), ok->Top()));
    EXPECT_EQ(std::make_pair(640, 480), std::make_pair(cancel->Left(), cancel->Top()));  // wide enough for its glyph and "Annuler"
    EXPECT_TRUE(missingComponents().empty());
}

TEST_F(ParameterEditor, OpeningShowsEveryByteAndOkWithoutTypingKeepsThemAll) {
    const ParameterBytes pattern = patternedParameters(5);
    pattern.install();
    f->item("Changerlesparamtres1")->userClick();
    EXPECT_TRUE(Form7->Visible());
    for (const ParameterFieldBinding& b : parameterFieldBindings()) EXPECT_EQ(shownText(b.name), field(b.name)->Text()) << b.name;
    // These literals do not pass through shownText, so a mistake in the reference mapping cannot
    // hide here. They cover both ends of the unsigned and of the signed range.
    EXPECT_EQ("255", field("Edit53")->Text());   // entry 1 of table 0
    EXPECT_EQ("0", field("Edit4")->Text());      // entry 50
    EXPECT_EQ("-128", field("Edit320")->Text());
    EXPECT_EQ("127", field("Edit439")->Text());
    EXPECT_EQ("-1", field("phase2_bas")->Text());

    Form7->find<TBitBtn>("parametreOK")->userClick();
    EXPECT_FALSE(Form7->Visible());
    EXPECT_TRUE(ParameterBytes::live() == pattern);
}

TEST_F(ParameterEditor, OkWritesEveryBoundByteFromItsFieldAndLeavesEntryZero) {
    const ParameterBytes pattern = patternedParameters(11);
    pattern.install();
    Changer1Click(f, nullptr);
    // Wipe the tables behind the open editor: OK must bring back every bound byte.
    ParameterBytes zero{};
    zero.install();
    parametreOKClick(f, nullptr);
    ParameterBytes expected = pattern;
    // Entry 0 has no field, so OK cannot bring it back and it keeps the zero of the wipe.
    for (auto& table : expected.tables) table[0] = 0;
    EXPECT_TRUE(ParameterBytes::live() == expected);
}

// A number is read after leading blanks and at most one sign, up to the first character that is no
// digit; without digits it is 0. Then 300 gives 300 - 256 = 44 and -129 gives -129 + 256 = 127.
// The twenty-digit cases do not fit in 64 bits, yet still need the exact remainder.
TEST_F(ParameterEditor, FieldTextGivesItsNumberModulo256) {
    const struct {
        const char* text;
        int byte;
    } cases[] = {
        {"0", 0},       {"255", 255},   {"256", 0},      {"300", 44},     {"-1", 255},        {"-128", 128},
        {"-129", 127},  {"200", 200},   {"12abc", 12},   {"", 0},         {"abc", 0},         {"  +7", 7},
        {"\t-3x", 253}, {"- 5", 0},     {"+-3", 0},      {"1 2", 1},      {"007", 7},         {"+", 0},
        {"99999999999999999999", 255},  // 10^20 - 1: 10^20 is a multiple of 256
        {"-99999999999999999999", 1},   {"\xd9\xa3", 0},  // an Arabic-Indic digit is no digit here
    };
    for (const auto& c : cases) EXPECT_EQ(c.byte, parameterFieldByte(QString::fromUtf8(c.text))) << '"' << c.text << '"';
}

TEST_F(ParameterEditor, TypedValuesOutOfRangeAreStoredModulo256AndShownAsStored) {
    const struct {
        const char* field;
        const char* typed;
        std::uint8_t* byte;
        int stored;
        const char* shownNext;
    } cases[] = {
        {"Edit4", "-1", &manSquareTables[0][50], 255, "255"},
        {"Edit53", "  +7", &manSquareTables[0][1], 7, "7"},
        {"Edit425", "300", &manSquareTables[7][1], 44, "44"},
        {"phase0_bas", "200", reinterpret_cast<std::uint8_t*>(&phaseThresholds[0]), 200, "-56"},
        {"Edit320", "300", reinterpret_cast<std::uint8_t*>(&tempoWeights[0]), 44, "44"},
        {"Edit438", "-300", reinterpret_cast<std::uint8_t*>(&tempoWeights[6]), 212, "-44"},
        {"Edit304", "12abc", reinterpret_cast<std::uint8_t*>(&variant1WhiteSquares[0]), 12, "12"},
        {"Edit431", "", reinterpret_cast<std::uint8_t*>(&variant2BlackSquares[0]), 0, "0"},
        {"Edit430", "x5", reinterpret_cast<std::uint8_t*>(&variant2WhiteSquares[6]), 0, "0"},
    };
    patternedParameters(3).install();
    Changer1Click(f, nullptr);
    for (const auto& c : cases) field(c.field)->setText(c.typed);
    parametreOKClick(f, nullptr);
    // Opening again refills the fields from the stored bytes, which is what shownNext is compared
    // with: "-300" is stored as -300 + 512 = 212 and, being signed, comes back as 212 - 256 = -44.
    Changer1Click(f, nullptr);
    for (const auto& c : cases) {
        EXPECT_EQ(c.stored, int(*c.byte)) << c.field;
        EXPECT_EQ(c.shownNext, field(c.field)->Text()) << c.field;
    }
}

TEST_F(ParameterEditor, CancelDropsTypedTextAndReopeningRefills) {
    const ParameterBytes pattern = patternedParameters(23);
    pattern.install();
    Changer1Click(f, nullptr);
    // One field each from the square tables, the thresholds, the tempo weights and the variant
    // lists.
    for (const char* n : {"Edit4", "phase1_bas", "Edit439", "Edit437"}) field(n)->setText("99");
    Form7->find<TBitBtn>("parametrecancel")->userClick();
    EXPECT_FALSE(Form7->Visible());
    EXPECT_TRUE(ParameterBytes::live() == pattern);
    Changer1Click(f, nullptr);
    for (const char* n : {"Edit4", "phase1_bas", "Edit439", "Edit437"}) EXPECT_EQ(shownText(n), field(n)->Text()) << n;

    // Choosing the menu again while the editor is open drops the unconfirmed change too.
    field("Edit100")->setText("1");
    Changer1Click(f, nullptr);
    EXPECT_TRUE(Form7->Visible());
    EXPECT_EQ(shownText("Edit100"), field("Edit100")->Text());
}
