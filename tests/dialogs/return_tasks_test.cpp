/*
 * Runs the list tasks for loading, deleting and restoring returns against real files in a test
 * folder that the program sees as C:\TAX. A test creates files and queues its keystrokes first,
 * because the task takes its keys from that queue while it runs. It then checks the answer, the
 * rows left on the screen, the marks and the files on disk. The directory list, its marks and the
 * stale flag belong to the program object, so they carry over between two calls in the same test.
 */
#include "dialogs/return_tasks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "dialogs/return_list_screen.h"
#include "forms/main_screen_pages.h"
#include "returns/return_list_fixture.h"
#include "returns/return_loader.h"

namespace nytax {
namespace {

class ReturnTasksTest : public testing::ReturnListFixture {
 protected:
  // Rows 6 to 18 of the list page show one listed name each.
  std::string listedName(int screenRow) { return row(screenRow).substr(7, 8); }
  // Queues one keystroke per character. An accepted letter moves the cursor to the next row, so
  // "ddd" marks the first three names, while a refused letter leaves it where it is.
  void mark(const std::string& typed) {
    for (char c : typed) console().pushText(std::string(1, c));
  }
};

TEST_F(ReturnTasksTest, ThirteenNamesFillOnePageWithoutTheNote) {
  for (int i = 0; i < 13; ++i) putFile("R" + std::to_string(10 + i) + ".NY9");
  // Thirteen names end exactly at row 18, so there is no second page and this key must leave the
  // first one showing.
  console().pushKey(keys::PGDN);
  console().pushKey(keys::ESC);
  EXPECT_EQ(chooseReturns(program(), "C:\\TAX", ".NY9", LOAD_TITLE_PAGE,
                          program().returnDirectory.selectionMarks),
            keys::ESC);
  // The comparison covers the whole eight-character column, so the expected text carries the
  // padding; the extension is not listed.
  EXPECT_EQ(listedName(6), "R10     ");
  EXPECT_EQ(listedName(18), "R22     ");
  EXPECT_EQ(row(20).find("More on next page..."), std::string::npos);
}

TEST_F(ReturnTasksTest, FourteenNamesPageByThirteenAndKeepTheMarks) {
  for (int i = 0; i < 14; ++i) putFile("R" + std::to_string(10 + i) + ".NY9");
  SelectionMarks& marks = program().returnDirectory.selectionMarks;
  // The lower-case letter is stored as 'Y'. An unmarked row holds an underscore, which is what
  // marks[1] must still be after the paging.
  mark("y");  // row 1, then the cursor moves on to row 2
  console().pushKey(keys::PGDN);
  console().pushKey(keys::PGUP);
  console().pushKey(keys::PGUP);  // already on the first page
  console().pushKey(keys::PGDN);
  // The last page key before F2 leads to page two, and the screen is read after the call. Row 6
  // therefore shows R23, the fourteenth name, and the rows below it must have been blanked.
  console().pushKey(keys::F2);
  ASSERT_EQ(chooseReturns(program(), "C:\\TAX", ".NY9", LOAD_TITLE_PAGE, marks), 1);
  EXPECT_EQ(marks[0], 'Y');
  EXPECT_EQ(marks[1], '_');
  EXPECT_EQ(listedName(6), "R23     ");
  EXPECT_EQ(listedName(7), "        ");
  EXPECT_EQ(row(20).find("More on next page..."), std::string::npos);
}

TEST_F(ReturnTasksTest, TheNoteShowsWhileMoreNamesFollow) {
  for (int i = 0; i < 14; ++i) putFile("R" + std::to_string(10 + i) + ".NY9");
  // Leaves from the first page, where the fourteenth name is still to come.
  console().pushKey(keys::ESC);
  chooseReturns(program(), "C:\\TAX", ".NY9", LOAD_TITLE_PAGE,
                program().returnDirectory.selectionMarks);
  EXPECT_NE(row(20).find("More on next page..."), std::string::npos);
}

TEST_F(ReturnTasksTest, AMarkNotAllowedIsRefusedAndTheFieldEditedAgain) {
  putFile("ONE.NY9");
  putFile("TWO.NY9");
  SelectionMarks& marks = program().returnDirectory.selectionMarks;
  mark("x");
  // The refused "x" did not move the cursor, so this "y" lands in the first row. Had the cursor
  // moved on, marks[1] would hold it instead.
  mark("y");
  console().pushKey(keys::F2);
  ASSERT_EQ(chooseReturns(program(), "C:\\TAX", ".NY9", LOAD_TITLE_PAGE, marks), 1);
  EXPECT_EQ(marks[0], 'Y');
  EXPECT_EQ(marks[1], '_');
  EXPECT_GT(console().bells, 0);
}

// The files are saved in reverse order and both are marked, yet only AAA is loaded: the name order
// of the list decides, not the order of creation.
TEST_F(ReturnTasksTest, LoadingTakesTheFirstMarkedReturnInListOrder) {
  saveAs("BBB", "Second");
  saveAs("AAA", "First");
  mark("yy");
  console().pushKey(keys::F2);
  ASSERT_EQ(loadReturnFromList(program()), 1);
  EXPECT_EQ(std::string(program().returnName.data()), "AAA     ");
  EXPECT_EQ(std::string(program().returnDescription.data(), 25), "First                    ");
}

// F2 with no row marked gives the same answer as leaving with F10, so a caller sees ESC in both
// cases. The description that saveAs put in memory must still be there.
TEST_F(ReturnTasksTest, LeavingOrMarkingNothingLoadsNothing) {
  saveAs("AAA", "First");
  console().pushKey(keys::F2);
  EXPECT_EQ(loadReturnFromList(program()), keys::ESC);
  console().pushKey(keys::F10);
  EXPECT_EQ(loadReturnFromList(program()), keys::ESC);
  EXPECT_EQ(std::string(program().returnDescription.data(), 25), "First                    ");
}

// With an empty folder the answer is 0, distinct from ESC, and no key is queued because none is
// needed.
TEST_F(ReturnTasksTest, NoReturnToLoadEndsTheTask) {
  EXPECT_EQ(loadReturnFromList(program()), 0);
  EXPECT_NE(row(STATUS_ROW).find("No tax returns on diskette"), std::string::npos);
}

TEST_F(ReturnTasksTest, NewDirSearchesTheFolderAgain) {
  putFile("ONE.NY9");
  console().pushKey(keys::F3);
  console().pushKey(keys::ESC);
  // The second file appears before F3 is handled: the list is read again afterwards.
  ASSERT_EQ(readReturnDirectory(program(), "C:\\TAX", ".NY9"), 1);
  program().returnListStale = true;
  putFile("TWO.NY9");
  EXPECT_EQ(chooseReturns(program(), "C:\\TAX", ".NY9", LOAD_TITLE_PAGE,
                          program().returnDirectory.selectionMarks),
            keys::ESC);
  EXPECT_EQ(program().returnDirectory.count, 2);
  EXPECT_EQ(listedName(7), "TWO     ");
}

TEST_F(ReturnTasksTest, DeletingAsksOnceAndNoDeletesNothing) {
  for (const char* name : {"A", "B", "C", "D"}) putFile(std::string(name) + ".NY9");
  putFile("A.BAK", "backup");
  // The mark fields accept only the characters in this set, here the letter in both cases, the
  // underscore of an unmarked row and a blank.
  program().ui.allowedMarks = "Dd_ ";
  mark("ddd");
  console().pushKey(keys::F2);
  console().pushText("N");
  // The answer is 1 even though the user said no, so it does not tell whether files were deleted.
  // The list is marked stale in this case too.
  EXPECT_EQ(deleteReturns(program()), 1);
  EXPECT_TRUE(exists("A.NY9") && exists("B.NY9") && exists("C.NY9"));
  EXPECT_TRUE(program().returnListStale);

  // One answer for the three: a second question would read past the keys given.
  mark("ddd");
  console().pushKey(keys::F2);
  console().pushText("Y");
  EXPECT_EQ(deleteReturns(program()), 1);
  EXPECT_FALSE(exists("A.NY9") || exists("B.NY9") || exists("C.NY9"));
  EXPECT_TRUE(exists("D.NY9"));
  // Deleting A removes only its .NY9 file and leaves the backup, from which the return can still
  // be restored.
  EXPECT_TRUE(exists("A.BAK"));
}

TEST_F(ReturnTasksTest, RestoringListsTheBackupsAndPutsThemBack) {
  putFile("A.NY9", "current a");
  putFile("B.NY9", "current b");
  putFile("A.BAK", "backup a");
  putFile("C.BAK", "backup c");
  console().pushKey(keys::ESC);
  // Fills the directory list with the .NY9 names A and B first. The backups A and C also make a
  // count of 2, so it is the second name, "C" instead of "B", that proves the list was read again
  // for .BAK.
  ASSERT_EQ(loadReturnFromList(program()), keys::ESC);
  mark("rr");
  console().pushKey(keys::F2);
  EXPECT_EQ(restoreBackups(program()), 1);
  EXPECT_EQ(program().returnDirectory.count, 2);
  EXPECT_EQ(std::string(program().returnDirectory.names[1].data()), "C");
  EXPECT_EQ(fixture_.test().readFile("TAX/A.NY9"), "backup a");
  EXPECT_EQ(fixture_.test().readFile("TAX/C.NY9"), "backup c");
  EXPECT_EQ(fixture_.test().readFile("TAX/B.NY9"), "current b");
  // The replaced version is the backup now; a return that was gone leaves no backup.
  EXPECT_EQ(fixture_.test().readFile("TAX/A.BAK"), "current a");
  EXPECT_FALSE(exists("C.BAK"));
  EXPECT_TRUE(program().returnListStale);
}

// Runs the same test once for each value of exchangeByCopy, since both ways of swapping the two
// files must give the same result.
class RestoreTwice : public ReturnTasksTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RestoreTwice, TheSecondRestoreGivesBackTheOriginalPair) {
  using namespace std::string_literals;
  program().files().exchangeByCopy = GetParam();
  // The s suffix keeps the characters after the embedded zero, where a plain C string would end.
  // The space after \x01 is needed as well: without it the b of "bytes" would be read as another
  // hex digit.
  const std::string current = "current\0return\x01 bytes"s;
  const std::string backup = "older\0backup"s;
  putFile("A.NY9", current);
  putFile("A.BAK", backup);
  // Each pair is the expected content after one restore: the first swaps the two files, the second
  // swaps them back.
  for (const auto& [ny9, bak] : {std::pair{backup, current}, std::pair{current, backup}}) {
    mark("r");
    console().pushKey(keys::F2);
    ASSERT_EQ(restoreBackups(program()), 1);
    EXPECT_EQ(fixture_.test().readFile("TAX/A.NY9"), ny9);
    EXPECT_EQ(fixture_.test().readFile("TAX/A.BAK"), bak);
  }
  // Nothing else is left in the folder.
  int files = 0;
  for ([[maybe_unused]] const auto& entry :
       std::filesystem::directory_iterator(fixture_.test().folder() / "TAX")) {
    ++files;
  }
  // The two files of the pair are all that may remain, so an intermediate file left by the
  // exchange would make this 3.
  EXPECT_EQ(files, 2);
}

INSTANTIATE_TEST_SUITE_P(BothWays, RestoreTwice, ::testing::Values(false, true),
                         [](const auto& info) {
                           // The value becomes the end of the test's name, for which googletest
                           // accepts only letters, digits and underscores.
                           return std::string(info.param ? "ThroughACopy" : "InOneStep");
                         });

}  // namespace
}  // namespace nytax
