/*
 * Drives the option menu items, the page tabs and the about panel by simulated clicks and checks
 * the globals and widgets they change. The hash table, the set-up mode, the book flag and the
 * check marks are shared with other tests, so the fixture records or knows their starting values
 * and TearDown puts them back. Tests of the page rules select pages as a user would, while
 * setActivePage just places the program on a page beforehand.
 */
#include <QImage>
#include <cstring>
#include <string>

#include "boardview/board2d.h"
#include "boardview/position_setup.h"
#include "game/setup_tab.h"
#include "computer_turn_fixture.h"
#include "engine/hashtable.h"
#include "engine/search.h"
#include "game/options.h"

namespace {
// The position in this array links an item to its slot in toggleMarks, and the loops count to 5 by
// hand, so an added item needs those sizes changed too.
const char* const toggles[] = {"Arretrflexionparclicsouris1", "Indicationdesmouvements1", "Dcomposerlesprises1",
                               "Bipchaquecoup2", "Commentaires1"};

struct Options : FlowFixture {
    bool bookMark = f->item("Bibliothquesactives1")->Checked();
    int bookWas = bookEnabled;
    bool toggleMarks[5];

    void SetUp() override {
        FlowFixture::SetUp();
        for (int i = 0; i < 5; ++i) toggleMarks[i] = f->item(toggles[i])->Checked();
        f->Onglet->setActivePage(page("Liste"));
    }
    void TearDown() override {
        // The table the program starts with.
        if (hashUnits != 100 || hashPlyOffset != 2) N15Mo1Click(f, nullptr);
        // The mode is ended before the book mark and flag are restored below, because set-up mode
        // switches the book off and leaves it off.
        if (positionSetupMode) Entrerpositionclick(f, nullptr);
        f->Onglet->setActivePage(page("Liste"));
        f->item("Bibliothquesactives1")->setChecked(bookMark);
        bookEnabled = bookWas;
        for (int i = 0; i < 5; ++i) f->item(toggles[i])->setChecked(toggleMarks[i]);
        f->panel("Panel8")->Hide();
        FlowFixture::TearDown();
    }
    TTabSheet* page(const char* name) const { return f->find<TTabSheet>(name); }
    // Position of the named tab, or -1 when no page matches; userSelectPage wants an index, not a
    // page.
    int index(const char* name) const {
        for (int i = 0; i < f->Onglet->PageCount(); ++i)
            if (f->Onglet->Page(i) == page(name)) return i;
        return -1;
    }
    void choosePage(const char* name) { f->Onglet->userSelectPage(index(name)); }
    std::string activePage() const { return f->Onglet->ActivePage()->Name(); }
    // Joins the ticked size items with commas, so comparing the result with a single name also
    // proves that no other size is ticked: two ticks would read like N0Mo1,N15Mo1.
    std::string checkedSizes() const {
        std::string out;
        for (const HashSizeChoice& c : hashSizeChoices)
            if (f->item(c.item)->Checked()) out += std::string(out.empty() ? "" : ",") + c.item;
        return out;
    }
};

TEST_F(Options, EachToggleInvertsOnlyItsOwnCheckMark) {
    for (const char* item : toggles) {
        SCOPED_TRACE(item);
        bool marks[5];
        // Taken afresh for each item. The second round clicks the item back, so the next item
        // starts from the same marks.
        for (int i = 0; i < 5; ++i) marks[i] = f->item(toggles[i])->Checked();
        for (int round = 0; round < 2; ++round) {
            f->item(item)->userClick();
            for (int i = 0; i < 5; ++i) {
                // True just for the clicked item in round 0. The comparison below then acts as an
                // exclusive or: a mark that was on is expected off when flipped, and on otherwise.
                const bool flipped = std::strcmp(toggles[i], item) == 0 && round == 0;
                EXPECT_EQ(marks[i] != flipped, f->item(toggles[i])->Checked()) << toggles[i];
            }
        }
    }
}

TEST_F(Options, SizeItemsGiveTablesThatHoldTheirEntries) {
    for (const HashSizeChoice& c : hashSizeChoices) {
        SCOPED_TRACE(c.item);
        f->item(c.item)->userClick();
        EXPECT_EQ(c.units, hashUnits);
        EXPECT_EQ(c.plyOffset, hashPlyOffset);
        // Widened before multiplying so the product is formed in 64 bits; 100 units give 131000
        // entries.
        EXPECT_EQ(std::uint64_t(c.units) * 1310, hashEntryCount);
        // The block may be larger than its entries need, but never smaller.
        EXPECT_GE(hashBytesFor(c.units), hashEntryCount * sizeof(HashEntry));
        EXPECT_EQ(c.item, checkedSizes());
        // The whole table is there to be written (the sanitizer build sees a short block).
        hashTable[0].type = 0;
        // Touches the last entry, index 130999 for 100 units, where a block that is too short
        // would be overrun.
        hashTable[hashEntryCount - 1].type = 0;
        clearHashTable();
    }
}

TEST_F(Options, NoTableThenTheStartingSize) {
    N0Mo1Click(f, nullptr);
    // Even this choice keeps one unit of 1310 entries, so the table is never empty.
    EXPECT_EQ(1310u, hashEntryCount);
    EXPECT_EQ(-4, hashPlyOffset);
    EXPECT_EQ("N0Mo1", checkedSizes());
    N15Mo1Click(f, nullptr);
    EXPECT_EQ(100, hashUnits);
    EXPECT_EQ(100u * 1310, hashEntryCount);
    EXPECT_EQ(2, hashPlyOffset);
    EXPECT_EQ("N15Mo1", checkedSizes());
}

TEST_F(Options, SizeChosenDuringASearchTakesEffectOnceItHasReturned) {
    startPosition();
    std::uint64_t entriesDuringSearch = 0;
    bool searching = false;
    int pumps = 0;
    // The callback runs from the message pump inside the think, which is how a menu click can
    // arrive in mid-search.
    svc.onPump = [&] {
        // Only the first pump clicks; later ones just count.
        if (++pumps != 1) return;
        f->item("N30Mo1")->userClick();
        // Must be read here, because by the time playComputerMove returns the new size is already
        // in force.
        entriesDuringSearch = hashEntryCount;
        searching = searchRunning();
    };
    std::memcpy(board, boardSnapshot, sizeof board);
    computersTurn = 1;
    computerIsBlack = 0;
    playComputerMove(f);
    // The lambda holds references to locals of this test, so it is unhooked before an assertion
    // can return early.
    svc.onPump = nullptr;
    // Without a pump the click never happened and the checks below would say nothing.
    ASSERT_GE(pumps, 1);
    EXPECT_TRUE(searching);
    EXPECT_EQ(100u * 1310, entriesDuringSearch);
    // The click asked for 2000 units, 2620000 entries, against the 131000 seen during the search.
    EXPECT_EQ(2000u * 1310, hashEntryCount);
    EXPECT_EQ(8, hashPlyOffset);
    EXPECT_EQ("N30Mo1", checkedSizes());
    // The search went on with the old table and played its move.
    EXPECT_EQ(1, moveNumber);
    EXPECT_EQ(1, maxPly);
}

TEST_F(Options, DuringTheComputersTurnOnlyTheListAndTheSearchShow) {
    computersTurn = 1;
    choosePage("Probleme0");
    EXPECT_EQ("Liste", activePage());
    EXPECT_EQ(0, positionSetupMode);
    choosePage("Calcul");
    EXPECT_EQ("Calcul", activePage());
    // Asked for from the search page this time: the refusal leads to the list, not back to the
    // page just left.
    choosePage("Probleme0");
    EXPECT_EQ("Liste", activePage());
    EXPECT_EQ(0, positionSetupMode);
    // Starting set-up mode would have cleared this mark, so its old value is further evidence that
    // the mode never began.
    EXPECT_EQ(bookMark, f->item("Bibliothquesactives1")->Checked());
}

TEST_F(Options, DuringARatedMatchTheSetUpPageStaysClosedOnThePersonsTurnToo) {
    for (int rated : {1, 5}) {
        SCOPED_TRACE(rated);
        ratedMatch = rated;
        // With the computer not to move, the refusal can come only from ratedMatch.
        computersTurn = 0;
        f->Onglet->setActivePage(page("Liste"));
        choosePage("Probleme0");
        EXPECT_EQ("Liste", activePage());
        EXPECT_EQ(0, positionSetupMode);
        choosePage("Calcul");
        EXPECT_EQ("Calcul", activePage());
    }
}

TEST_F(Options, TheSetUpPageStartsTheSetUpModeAndLeavingItEndsIt) {
    // Mark and flag both start on, otherwise the switch-off by the set-up page would not be
    // visible.
    f->item("Bibliothquesactives1")->setChecked(true);
    bookEnabled = 1;
    choosePage("Probleme0");
    EXPECT_EQ("Probleme0", activePage());
    EXPECT_EQ(1, positionSetupMode);
    EXPECT_EQ(0, bookEnabled);
    EXPECT_FALSE(f->item("Bibliothquesactives1")->Checked());
    EXPECT_TRUE(f->control("Probleme")->Visible());

    choosePage("Liste");
    EXPECT_EQ("Liste", activePage());
    EXPECT_EQ(0, positionSetupMode);
    // The opening lines stay off.
    EXPECT_EQ(0, bookEnabled);
    EXPECT_FALSE(f->item("Bibliothquesactives1")->Checked());

    // Back and on to the search display: the mode follows the page.
    choosePage("Probleme0");
    EXPECT_EQ(1, positionSetupMode);
    choosePage("Calcul");
    EXPECT_EQ(0, positionSetupMode);
    EXPECT_EQ("Calcul", activePage());
}

TEST_F(Options, AboutPanelShowsAndItsButtonHidesItAndRedrawsTheBoard) {
    startPosition();
    f->item("Apropos1")->userClick();
    EXPECT_TRUE(f->panel("Panel8")->Visible());
    EXPECT_EQ("SOLVAGEN 3D", f->label("Label5")->Caption());
    EXPECT_FALSE(f->label("Label6")->Caption().isEmpty());
    // A square painted over: the redraw puts the piece back.
    QImage* canvas = f->Canvas().target();
    const QPoint p = squarePlace2d(1) + QPoint(25, 25);
    const QRgb drawn = canvas->pixel(p);
    // Inverts red, green and blue and leaves alpha alone, so the pixel is sure to differ from the
    // drawn one: 0xFF102030 becomes 0xFFEFDFCF.
    canvas->setPixel(p, drawn ^ 0x00FFFFFF);
    f->find<TBitBtn>("BitBtn6")->userClick();
    EXPECT_FALSE(f->panel("Panel8")->Visible());
    EXPECT_EQ(drawn, canvas->pixel(p));
}
}  // namespace
