/*
 * Calls the level menu's handlers straight on the main window and checks what they leave behind:
 * the globals levelTime, periodTime and levelId, the minutes box and the check marks. A preset
 * handler writes all of these at once, while the custom level opens a panel first and takes effect
 * only when its confirming handler accepts the typed minutes. The custom tests therefore pick a
 * preset beforehand, to have a known levelId to compare with.
 */
#include "game/levels.h"
#include "startup_fixture.h"

namespace {
// Adds each mark as 0 or 1, so a result of 1 means that exactly one level is marked.
int checkedLevelItems(TForm1* f) {
    int n = 0;
    for (const char* i : {"Dbutant1", "Niveau01", "Niveau02", "Niveau03", "Niveau04", "Niveau05", "Niveau06", "Niveau07",
                          "Niveau081", "N150coupsen3mn1", "N250coupsen5mn1", "N350coupsen10mn1", "N450coupsen30mn1",
                          "N550coupsen1h1", "N650coupsen2h1", "N7longlong1", "N8Autre1"})
        n += f->item(i)->Checked();
    return n;
}
}  // namespace

TEST(Levels, EachItemSetsItsValuesAndChecksOnlyItself) {
    TForm1* f = program(true);
    struct Case {
        void (*h)(TForm1*, TObject*);
        int levelTime, periodTime;
        const char* minutes;
        int id;
    };
    const Case cases[] = {{Dbutant1Click, 5, 58, "1", 0},      {Niveau04Click, 5, 158, "1", 4},
                          {Niveau05Click, 6, 358, "1", 5},     {Niveau081Click, 270, 298, "5", 8},
                          {niveau1, 160, 178, "3", 11},        {niveau6, 6700, 7198, "120", 16},
                          {niveau7, 320000, 319998, "500", 17}};
    for (const Case& c : cases) {
        c.h(f, nullptr);
        EXPECT_EQ(c.levelTime, levelTime);
        EXPECT_EQ(c.periodTime, periodTime);
        EXPECT_EQ(QString(c.minutes), f->find<TEdit>("Nbminutes")->Text());
        EXPECT_EQ(c.id, levelId);
        EXPECT_EQ(1, checkedLevelItems(f));
    }
}

TEST(Levels, CustomControlTakesOneToNineThousandNineHundredNinetyNineMinutes) {
    TForm1* f = program(true);
    Niveau02Click(f, nullptr);
    N8Autre1Click(f, nullptr);
    EXPECT_TRUE(f->panel("Panel9")->Visible());
    // 10000 is the first value past the upper limit; a refused text leaves level 2 and the panel
    // as they were.
    for (const char* bad : {"", "0", "-3", "10000", "abc"}) {
        f->find<TEdit>("Nbminutes")->setText(bad);
        BitBtn24Click(f, nullptr);
        EXPECT_EQ(2, levelId) << bad;
        EXPECT_TRUE(f->panel("Panel9")->Visible());
    }
    // The leading number counts: 7x is taken as 7 minutes, giving 55 * 7 = 385 and 60 * 7 - 2 =
    // 418.
    f->find<TEdit>("Nbminutes")->setText("7x");
    BitBtn24Click(f, nullptr);
    EXPECT_EQ(385, levelTime);
    EXPECT_EQ(418, periodTime);
    EXPECT_EQ(18, levelId);
    EXPECT_TRUE(f->item("N8Autre1")->Checked());
    EXPECT_EQ(1, checkedLevelItems(f));
    EXPECT_FALSE(f->panel("Panel9")->Visible());
    f->find<TEdit>("Nbminutes")->setText("9999");
    BitBtn24Click(f, nullptr);
    EXPECT_EQ(55 * 9999, levelTime);
}

TEST(Levels, CancelKeepsTheLevelButNotTheTypedText) {
    TForm1* f = program(true);
    Niveau03Click(f, nullptr);
    N8Autre1Click(f, nullptr);
    f->find<TEdit>("Nbminutes")->setText("12");
    BitBtn25Click(f, nullptr);
    EXPECT_EQ(3, levelId);
    EXPECT_EQ(QString("12"), f->find<TEdit>("Nbminutes")->Text());
    EXPECT_FALSE(f->panel("Panel9")->Visible());
}
