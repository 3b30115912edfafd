/*
 * Drives the save screen and its replace question with queued keystrokes and checks what reaches
 * the test folder. A successful save answers 1, leaving answers 0. The tests also follow the state
 * that a save shares with other screens: the return's name and description, the flag that makes
 * the directory list stale, and the message kept for the form screen. Keys for a question that
 * comes up during the save must be queued in advance, after the key that triggers it.
 */
#include "dialogs/save_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "dialogs/ask_replace.h"
#include "returns/return_directory.h"
#include "returns/return_list_fixture.h"
#include "returns/save_return.h"

namespace nytax {
namespace {

class SaveScreenTest : public testing::ReturnListFixture {
 protected:
  // Reads from the folder that the program addresses as C:\TAX.
  std::string file(const std::string& name) { return fixture_.test().readFile("TAX/" + name); }
  void type(const std::string& text) { console().pushText(text); }
};

TEST_F(SaveScreenTest, SavingUnderANewNameWritesTheFileAndMarksTheListStale) {
  program().returnListStale = false;
  type("SMITH");
  console().pushKey(keys::TAB);
  type("Smith 1989");
  console().pushKey(keys::F2);
  ASSERT_EQ(showSaveScreen(program()), 1);
  const std::string saved = file("SMITH.NY9");
  ASSERT_EQ(saved.size(), 193u);
  // The description lies at offset 16 of the file and is padded with blanks to 25 characters.
  EXPECT_EQ(saved.substr(16, 25), "Smith 1989               ");
  EXPECT_TRUE(program().returnListStale);
}

// The name is already in memory, so nothing is typed and '+' saves at once. The two copies differ
// in form: the list holds "SMITH" with its terminator, 6 bytes, while the return name is padded to
// eight characters, 9 bytes with the terminator.
TEST_F(SaveScreenTest, PlusSavesAndTheSameNameLeavesTheListAlone) {
  // The list holds the name already (from the folder as it was last read).
  std::memcpy(program().returnDirectory.names[0].data(), "SMITH", 6);
  program().returnDirectory.count = 1;
  std::memcpy(program().returnName.data(), "SMITH   ", 9);
  program().returnListStale = false;
  console().pushKey('+');
  ASSERT_EQ(showSaveScreen(program()), 1);
  EXPECT_EQ(file("SMITH.NY9").size(), 193u);
  EXPECT_FALSE(program().returnListStale);
}

TEST_F(SaveScreenTest, EscapeLeavesWithoutSaving) {
  for (KeyCode key : {keys::ESC, keys::F10}) {
    type("SMITH");
    console().pushKey(key);
    EXPECT_EQ(showSaveScreen(program()), 0);
    EXPECT_FALSE(exists("SMITH.NY9"));
  }
}

// The name in memory does not change here, but the list was read while the folder was empty. What
// counts for the stale flag is whether the list holds the name.
TEST_F(SaveScreenTest, ANewFileUnderTheSameNameMarksTheListStale) {
  ASSERT_EQ(readReturnDirectory(program(), "C:\\TAX", ".NY9"), 0);
  std::memcpy(program().returnName.data(), "SMITH   ", 9);
  program().returnListStale = false;
  console().pushKey('+');
  ASSERT_EQ(showSaveScreen(program()), 1);
  EXPECT_TRUE(program().returnListStale);
}

TEST_F(SaveScreenTest, LeavingGivesBackTheNameAndDescriptionAndTheNextSaveIsListed) {
  saveAs("OLD", "Old one");
  std::memcpy(program().returnName.data(), "OLD     ", 9);
  ASSERT_EQ(readReturnDirectory(program(), "C:\\TAX", ".NY9"), 1);
  // Both keys must undo the typing in both fields. The second round starts from the restored
  // values, so a leftover of the first would show there.
  for (KeyCode key : {keys::ESC, keys::F10}) {
    type("NEW");
    console().pushKey(keys::TAB);
    type("Typed, not saved");
    console().pushKey(key);
    EXPECT_EQ(showSaveScreen(program()), 0);
    EXPECT_STREQ(program().returnName.data(), "OLD     ");
    EXPECT_STREQ(program().returnDescription.data(), "Old one                  ");
  }
  type("NEW");
  console().pushKey(keys::F2);
  ASSERT_EQ(showSaveScreen(program()), 1);
  // The load list shows the new file without F3.
  ASSERT_EQ(readReturnDirectory(program(), "C:\\TAX", ".NY9"), 2);
  // NEW sorts before OLD, so the new file comes first in the list.
  EXPECT_STREQ(program().returnDirectory.names[0].data(), "NEW");
}

TEST_F(SaveScreenTest, AnInvalidNameShowsThePageAgain) {
  type("A*B");
  console().pushKey(keys::F2);
  // The refused name brings the page back, which needs a further key to leave it.
  console().pushKey(keys::ESC);
  EXPECT_EQ(showSaveScreen(program()), 0);
  EXPECT_TRUE(std::filesystem::is_empty(fixture_.test().folder() / "TAX"));
  EXPECT_GT(console().bells, 0);
}

TEST_F(SaveScreenTest, TheReplaceQuestionKeepsABackupOnOne) {
  putFile("SMITH.NY9", "old");
  putFile("SMITH.BAK", "older");
  type("SMITH");
  console().pushKey(keys::F2);
  type("1");
  console().pushKey(keys::ENTER);
  ASSERT_EQ(showSaveScreen(program()), 1);
  // The former return becomes the backup and replaces the older one, whose content is gone.
  EXPECT_EQ(file("SMITH.BAK"), "old");
  EXPECT_EQ(file("SMITH.NY9").size(), 193u);
}

TEST_F(SaveScreenTest, TheReplaceQuestionAsksAgainUntilAnAnswerItKnows) {
  putFile("SMITH.NY9", "old");
  putFile("SMITH.BAK", "older");
  // 9 is not an answer, so the question is put again and takes the 2 that follows.
  type("9");
  console().pushKey(keys::ENTER);
  type("2");
  console().pushKey(keys::ENTER);
  EXPECT_EQ(askReplace(program(), "C:\\TAX\\SMITH.NY9", "C:\\TAX\\SMITH.BAK"), REPLACE_OVERWRITE);
  // The question only reports the choice; both files are untouched until the caller acts on it.
  EXPECT_EQ(file("SMITH.NY9"), "old");
  EXPECT_EQ(file("SMITH.BAK"), "older");
  type("3");
  console().pushKey(keys::ENTER);
  EXPECT_EQ(askReplace(program(), "C:\\TAX\\SMITH.NY9", "C:\\TAX\\SMITH.BAK"), REPLACE_CANCEL);
}

// The form-entry screen is left what the save wrote, to show once it is drawn again.
TEST_F(SaveScreenTest, WhatWasWrittenIsLeftForTheFormScreen) {
  const struct {
    bool existing;
    const char* answer;
    const char* message;
  } cases[] = {
      {false, "", "0Saved SMITH.NY9"},
      {true, "1", "0Saved SMITH.NY9 and SMITH.BAK"},
      {true, "2", "0Saved SMITH.NY9"},
  };
  for (const auto& c : cases) {
    // The previous round saved this file. Without removing it, the replace question would come up
    // in a round that is not meant to have it. Removing a file that does not exist is no error, so
    // the first round passes as well.
    std::filesystem::remove(fixture_.test().folder() / "TAX" / "SMITH.NY9");
    if (c.existing) putFile("SMITH.NY9", "old");
    // The first and third cases expect the same text, so a message left from an earlier round must
    // not be able to satisfy the check.
    program().ui.messageAfterRedraw.clear();
    // Typed in lower case, while the file and the message carry the name in capitals.
    type("smith");
    console().pushKey(keys::F2);
    if (c.existing) {
      type(c.answer);
      console().pushKey(keys::ENTER);
    }
    ASSERT_EQ(showSaveScreen(program()), 1) << c.message;
    EXPECT_EQ(program().ui.messageAfterRedraw, c.message);
  }
  // Nothing saved, nothing to say.
  program().ui.messageAfterRedraw.clear();
  console().pushKey(keys::ESC);
  EXPECT_EQ(showSaveScreen(program()), 0);
  EXPECT_EQ(program().ui.messageAfterRedraw, "");
}

TEST_F(SaveScreenTest, EscapeOnTheQuestionRingsAndCancels) {
  putFile("SMITH.NY9", "old");
  type("SMITH");
  console().pushKey(keys::F2);
  console().pushKey(keys::ESC);  // the question
  console().pushKey(keys::ESC);  // the save screen again
  // Taken before the call, so the bell has to ring during it.
  const int bells = console().bells;
  EXPECT_EQ(showSaveScreen(program()), 0);
  EXPECT_GT(console().bells, bells);
  EXPECT_EQ(file("SMITH.NY9"), "old");
  EXPECT_FALSE(exists("SMITH.BAK"));
}

}  // namespace
}  // namespace nytax
