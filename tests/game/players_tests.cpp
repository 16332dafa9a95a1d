/*
 * Adds and deletes players through the form's own menu items, list boxes and buttons, then
 * compares the two list files with the lines expected. A name and its rating belong together only
 * by line number, so the checks look at both files: a change that reached one alone would give
 * players the wrong ratings. The expected content starts from names and ratings, the fixture's
 * lists, or from lines a test writes itself with writeFiles. Write errors are made by replacing
 * the writePlayerList hook, and svc.boxes collects the messages that the form shows.
 */
#include "new_game_fixture.h"

namespace {
struct Players : NewGameFixture {
    // Goes the whole way a user does: open the panel, type the name, tick the starting rating,
    // confirm. A refused name leaves the panel open, and the next call simply opens it again.
    void addPlayer(const QString& name, const char* capital) {
        f->item("Match21")->userClick();
        edit("Joueur")->setText(name);
        check(capital);
        f->find<TBitBtn>("BitBtn22")->userClick();
    }
    // Only sets the index and confirms, without calling ListBox7Click, so the deletion has to go
    // by the selected line and not by the name shown in joueur_efface. Lines count from 0, and -1
    // selects none.
    void deleteLine(int line) {
        f->item("Effacerunjoueur1")->userClick();
        list("ListBox15")->setItemIndex(line);
        f->find<TBitBtn>("BitBtn20")->userClick();
    }
    void expectFilesUnchanged() const {
        EXPECT_EQ(names, fileLines(playersFileName));
        EXPECT_EQ(ratings, fileLines(ratingsFileName));
    }
    // Makes the write of one of the two files fail; the other is written as usual.
    void failWriting(const char* failing) {
        // The comparison uses the file name without its folder. The hook keeps this and the
        // pointer failing, so both must outlive its last call.
        writePlayerList = [this, failing](const std::filesystem::path& p, const std::vector<std::string>& lines) {
            if (p.filename() == failing) return false;
            ++writes;
            return writeListFile(p, lines);
        };
    }
    int writes = 0;
};
}  // namespace

TEST_F(Players, NewPlayerPanelShowsTheLists) {
    f->item("Match21")->userClick();
    EXPECT_TRUE(f->control("Nouveau_joueur")->Visible());
    EXPECT_EQ(items(names), list("ListBox9")->ItemsList());
    EXPECT_EQ(items(ratings), list("ListBox14")->ItemsList());
    f->find<TBitBtn>("BitBtn23")->userClick();
    EXPECT_FALSE(f->control("Nouveau_joueur")->Visible());
    expectFilesUnchanged();
}

TEST_F(Players, AddingAPlayerAppendsHisNameAndStartingRatingToBothFiles) {
    const struct {
        const char* capital;
        const char* rating;
    } cases[] = {{"K1600", "1600"}, {"K1700", "1700"}, {"K1800", "1800"}};
    // These copies grow with each case, since the players added earlier stay in the files: four
    // lines at first, seven after the third case.
    std::vector<std::string> n = names, r = ratings;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.capital);
        addPlayer("Dora", c.capital);
        n.push_back("Dora");
        r.push_back(c.rating);
        EXPECT_FALSE(f->control("Nouveau_joueur")->Visible());
        EXPECT_EQ(QString(), edit("Joueur")->Text());
        EXPECT_EQ(n, fileLines(playersFileName));  // the same name twice gives two lines
        EXPECT_EQ(r, fileLines(ratingsFileName));
        EXPECT_EQ(items(n), list("ListBox9")->ItemsList());
        EXPECT_EQ(items(r), list("ListBox14")->ItemsList());
    }
    // Comparing the raw text fixes what a comparison by lines can miss: CR LF after every name,
    // the last one included.
    EXPECT_EQ("Solvagen\r\nAlice\r\nBob\r\nCarla\r\nDora\r\nDora\r\nDora\r\n", fileText(playersFileName));
    EXPECT_TRUE(svc.boxes.empty());
}

// An empty name is refused silently: no message box, and the panel stays open for typing one.
TEST_F(Players, AddingWithoutANameChangesNothing) {
    addPlayer("", "K1600");
    EXPECT_TRUE(f->control("Nouveau_joueur")->Visible());
    expectFilesUnchanged();
    EXPECT_TRUE(svc.boxes.empty());
}

// The new line must go after what the files hold now, not after what the panel loaded. Here that
// gives three lines; saving the four names from ListBox9 would bring Bob and Carla back.
TEST_F(Players, AddingAfterTheFilesChangedBehindThePanelKeepsThemInStep) {
    f->item("Match21")->userClick();  // ListBox9 now holds four names
    writeFiles({"Solvagen", "Alice"}, {"2050", "1750"});
    edit("Joueur")->setText("Dora");
    check("K1700");
    f->find<TBitBtn>("BitBtn22")->userClick();
    EXPECT_EQ((std::vector<std::string>{"Solvagen", "Alice", "Dora"}), fileLines(playersFileName));
    EXPECT_EQ((std::vector<std::string>{"2050", "1750", "1700"}), fileLines(ratingsFileName));
}

TEST_F(Players, AddingWhileTheListsAreOutOfStepIsRefusedAndChangesNeitherFile) {
    // Three names and one rating, then one name and three ratings.
    const struct {
        std::vector<std::string> names, ratings;
    } cases[] = {{{"Solvagen", "Alice", "Bob"}, {"2050"}}, {{"Solvagen"}, {"2050", "1750", "1620"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.names.size());
        writeFiles(c.names, c.ratings);
        // Boxes from the case before would otherwise count in the size check below.
        svc.boxes.clear();
        addPlayer("Dora", "K1600");
        EXPECT_EQ(c.names, fileLines(playersFileName));
        EXPECT_EQ(c.ratings, fileLines(ratingsFileName));
        ASSERT_EQ(1u, svc.boxes.size());
        EXPECT_EQ(QString("Erreur"), svc.boxes[0].caption);
        EXPECT_EQ(QString::fromUtf8(playersOutOfStepText), svc.boxes[0].text);
        EXPECT_TRUE(f->control("Nouveau_joueur")->Visible());  // the name stays to try again
    }
}

// Each file fails in turn, so one round hits the write that comes first and the other the write
// that comes second. In the latter the file already written must end up with its old lines again.
TEST_F(Players, AFailedWriteKeepsBothOldFiles) {
    for (const char* failing : {playersFileName, ratingsFileName}) {
        SCOPED_TRACE(failing);
        failWriting(failing);
        svc.boxes.clear();
        addPlayer("Dora", "K1600");
        expectFilesUnchanged();
        ASSERT_EQ(1u, svc.boxes.size());
        EXPECT_EQ(QString("Erreur"), svc.boxes[0].caption);
        EXPECT_TRUE(svc.boxes[0].text.contains(failing));
        // The panel's list must not run ahead of the file either.
        EXPECT_FALSE(list("ListBox9")->ItemsList().contains("Dora"));

        svc.boxes.clear();
        deleteLine(2);
        expectFilesUnchanged();
        EXPECT_EQ(1u, svc.boxes.size());
    }
}

TEST_F(Players, MissingFileIsReportedAndNothingIsWritten) {
    std::filesystem::remove(dir / ratingsFileName);
    addPlayer("Dora", "K1600");
    EXPECT_FALSE(svc.boxes.empty());
    EXPECT_EQ(names, fileLines(playersFileName));
    EXPECT_FALSE(std::filesystem::exists(dir / ratingsFileName));
    svc.boxes.clear();
    deleteLine(2);
    EXPECT_FALSE(svc.boxes.empty());
    EXPECT_EQ(names, fileLines(playersFileName));
}

TEST_F(Players, DeletingALineRemovesItFromBothFiles) {
    writeFiles({"Solvagen", "Alice", "Bob", "Carla", "Dora", "Emil"}, {"2050", "1750", "1620", "1800", "1600", "1700"});
    f->item("Effacerunjoueur1")->userClick();
    EXPECT_TRUE(f->control("Efface_j")->Visible());
    list("ListBox15")->setItemIndex(3);
    ListBox7Click(f, nullptr);
    EXPECT_EQ(QString("Carla"), edit("joueur_efface")->Text());
    f->find<TBitBtn>("BitBtn20")->userClick();
    EXPECT_FALSE(f->control("Efface_j")->Visible());
    const std::vector<std::string> n{"Solvagen", "Alice", "Bob", "Dora", "Emil"};
    const std::vector<std::string> r{"2050", "1750", "1620", "1600", "1700"};
    EXPECT_EQ(n, fileLines(playersFileName));
    EXPECT_EQ(r, fileLines(ratingsFileName));
    // The new-game dialog's lines are the files' lines again.
    EXPECT_EQ(items(n), list("ListBox9")->ItemsList());
    EXPECT_EQ(items(r), list("ListBox12")->ItemsList());
    EXPECT_EQ(items(r), list("ListBox14")->ItemsList());
}

TEST_F(Players, TheComputersLineOrNoSelectionDeletesNothing) {
    for (int line : {0, -1}) {
        SCOPED_TRACE(line);
        deleteLine(line);
        EXPECT_TRUE(f->control("Efface_j")->Visible());
        expectFilesUnchanged();
    }
    f->find<TBitBtn>("BitBtn21")->userClick();
    EXPECT_FALSE(f->control("Efface_j")->Visible());
}

TEST_F(Players, DeletingFromAListTheFilesNoLongerMatchDeletesNothing) {
    f->item("Effacerunjoueur1")->userClick();
    const std::vector<std::string> n{"Solvagen", "Bob", "Carla"}, r{"2050", "1620", " 1800"};
    writeFiles(n, r);  // Alice went meanwhile: line 2 is now Carla
    list("ListBox15")->setItemIndex(2);
    f->find<TBitBtn>("BitBtn20")->userClick();
    EXPECT_EQ(n, fileLines(playersFileName));
    EXPECT_EQ(r, fileLines(ratingsFileName));
    EXPECT_TRUE(f->control("Efface_j")->Visible());
    EXPECT_EQ(items(n), list("ListBox15")->ItemsList());
}

TEST_F(Players, ResetOfTheComputersRatingStaysInMemory) {
    const std::vector<std::string> r{"2400", "1750", "1620", " 1800"};
    writeFiles(names, r);
    f->item("Nouveau2")->userClick();
    edit("Joueur1")->setText("Alice");
    f->find<TButton>("RamenerSolvagen")->userClick();
    for (const char* l : {"ListBox12", "ListBox13", "ListBox14"}) {
        EXPECT_EQ(QString("2050"), list(l)->Item(0)) << l;
        EXPECT_EQ(r.size(), std::size_t(list(l)->Count())) << l;
    }
    EXPECT_EQ(QString(), edit("Joueur1")->Text());
    f->find<TBitBtn>("Annule_nouveau")->userClick();
    // The file still has 2400, so the reset alone saves nothing.
    EXPECT_EQ(r, fileLines(ratingsFileName));
}
