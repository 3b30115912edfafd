// The return in memory survives what the menu refuses: a damaged file that fails to load
// and a work-file check that fails. Runs on the shipped forms.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "forms/form_copies.h"
#include "forms/form_fields.h"
#include "forms/form_type.h"
#include "menu/main_menu.h"
#include "returns/return_writer.h"
#include "session/new_return.h"
#include "session/work_file_check.h"
#include "startup/startup.h"
#include "support/return_builder.h"
#include "support/test_program.h"
#include "ui/keyboard.h"

namespace nytax {
namespace {

using testing::TestProgram;

// The program reference is bound to the member declared before it, so the order of t and p
// matters. Both are ready when the constructor's body calls startUp.
class KeptReturn : public ::testing::Test {
 protected:
  KeptReturn() : t(std::map<std::string, std::string>{{"NYTAX89_DATA", NYTAX_BUILD_DATA_DIR}}) {
    startUp(p);
  }
  // Keys are queued, not acted on: a test lines up its whole script before the menu runs.
  void choose(char choice) {
    t.console().pushKey(choice);
    t.console().pushKey(keys::ENTER);
  }
  // The menu keeps asking for keys, so running out of them is the expected end of a script. The
  // screen stays as it was at that moment, ready for screenShows.
  void runUntilKeysRunOut() { EXPECT_THROW(runMainMenu(p), platform::KeyQueueExhausted); }
  // Looks at each of the 25 rows on its own, so a text broken across two rows is not found.
  bool screenShows(const std::string& text) {
    for (int row = 1; row <= 25; ++row) {
      if (t.screenRow(row).find(text) != std::string::npos) return true;
    }
    return false;
  }

  TestProgram t;
  Program& p = t.program();
};

TEST_F(KeptReturn, ADamagedFileLeavesNoReturnToGoBackToOrToSaveOverIt) {
  ASSERT_EQ(openWorkFile(p, '1'), 1);
  ASSERT_EQ(startNewReturn(p, FORM_RESIDENT), 1);
  writeText(p, FORM_RESIDENT, 0, "DAMAGED TAXPAYER");
  writeMoney(p, FORM_RESIDENT, 23, 1234500);
  ASSERT_TRUE(writeReturnFile(p, "C:WHOLE.NY9"));
  const std::string whole = t.readFile("WHOLE.NY9");
  // The file ends inside its last field record: the main form's copy record was read.
  const std::string damaged = whole.substr(0, whole.size() - 3);
  t.writeFile("DAMAGED.NY9", damaged);
  // With the intact file gone, the load chosen below cannot pick it in place of the damaged one.
  std::filesystem::remove(t.folder() / "WHOLE.NY9");

  choose('2');
  t.console().pushText("y");
  t.console().pushKey(keys::F2);
  choose('5');
  runUntilKeysRunOut();
  EXPECT_TRUE(screenShows("Must first load a tax return into memory"));
  EXPECT_FALSE(screenShows("DAMAGED TAXPAYER"));
  // An empty first copy and a name of eight blanks are how the program holds no return. The partly
  // read copy record must not survive, or choice 5 would open it.
  EXPECT_EQ(p.copies[0].formType, 0);
  EXPECT_STREQ(p.returnName.data(), "        ");
  EXPECT_EQ(t.readFile("DAMAGED.NY9"), damaged);
}

TEST_F(KeptReturn, ARefusedChoiceLeavesTheSwappedOutStatementsInTheWorkFile) {
  ASSERT_EQ(openWorkFile(p, '1'), 1);
  ASSERT_EQ(startNewReturn(p, FORM_RESIDENT), 1);
  const int first = testing::attachCopy(p, FORM_STATEMENT, 0, 39);
  ASSERT_GT(first, 0);
  writeText(p, FORM_STATEMENT, 3, "FIRST STATEMENT ITEM");
  // Both statements use the one paged area, so attaching the second moves the first one's values
  // out to the work file.
  const int second = testing::attachCopy(p, FORM_STATEMENT, 0, 42);
  ASSERT_GT(second, 0);
  writeText(p, FORM_STATEMENT, 3, "SECOND STATEMENT ITEM");

  // The limit makes the work-space check behind choice 1 fail while the swapped-out statement
  // still depends on the existing work file. It is lifted again before the return is reopened.
  p.files().freeSpaceLimit = 15000;
  choose('1');
  runUntilKeysRunOut();
  EXPECT_TRUE(screenShows("Not enough temp work space"));
  p.files().freeSpaceLimit.reset();

  // Back to the return, and on the status screen the first statement is opened.
  choose('5');
  t.console().pushKey(keys::F8);
  t.console().pushText("_r");
  t.console().pushKey(keys::F2);
  runUntilKeysRunOut();
  // The first statement's text can come back just from the work file, so seeing it shows that the
  // refused choice neither emptied nor replaced that file.
  EXPECT_TRUE(screenShows("FIRST STATEMENT ITEM"));
  EXPECT_FALSE(screenShows("SECOND STATEMENT ITEM"));
}

TEST_F(KeptReturn, AnEmptyWorkPathIsTheCurrentFolder) {
  // Path and drive are both cleared, leaving nothing to build a folder name from. The file must
  // still open, with a handle of zero or more.
  p.options.workPath.fill('\0');
  p.options.workDrive = '\0';
  EXPECT_EQ(openWorkFile(p, '1'), 1);
  EXPECT_FALSE(screenShows("Not enough temp work space"));
  EXPECT_GE(p.workFile, 0);
}

}  // namespace
}  // namespace nytax
