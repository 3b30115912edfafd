// The main menu's choices that start or reach a return, with the work drive's free space
// set by the file layer's test hook.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "menu/main_menu.h"
#include "session/new_return.h"
#include "session/work_file_check.h"
#include "startup/startup.h"
#include "startup/startup_fixture.h"
#include "support/case_name.h"
#include "support/test_program.h"
#include "ui/keyboard.h"

namespace nytax {
namespace {

using testing::FieldRecord;
using testing::isolatedEnvironment;
using testing::ScreenFileBuilder;
using testing::TEST_CATALOGUE;
using testing::testMainScreen;
using testing::TestProgram;

// F3 to F10 add eight filler forms ahead of IT203, so the nonresident form's place in the list
// follows from those eight and from the lines TEST_CATALOGUE already holds. Changing either one
// moves it.
std::string catalogueWithNonresidentReturn() {
  std::string catalogue = TEST_CATALOGUE;
  for (int t = 3; t <= 10; ++t) catalogue += "F" + std::to_string(t) + ",Form,1,1,\n";
  return catalogue + "IT203,Nonresident return,11,1,IT-203,\n";
}

std::string formScreen(const std::string& title) {
  FieldRecord name;
  name.kind = 'A';
  name.width = 20;
  name.row = 6;
  return ScreenFileBuilder().page(1).text(4, 10, 0, title).field(name).bytes();
}

class MenuChoices : public ::testing::Test {
 protected:
  // All four files are in the folder before startUp runs, so the start-up finds a catalogue and a
  // main screen, and either form can be opened later.
  MenuChoices() : t(isolatedEnvironment()) {
    t.writeFile("NYFORMS.S89", catalogueWithNonresidentReturn());
    t.writeFile("NYSCREEN.S89", testMainScreen());
    t.writeFile("IT201.S89", formScreen("RESIDENT PAGE"));
    t.writeFile("IT203.S89", formScreen("NONRESIDENT PAGE"));
    startUp(p);
  }
  void choose(char choice) {
    t.console().pushKey(choice);
    t.console().pushKey(keys::ENTER);
  }
  void freeBytes(uint32_t bytes) { p.files().freeSpaceLimit = bytes; }
  // After a choice that does not quit, the menu or the form goes on asking for keys. The exception
  // from the empty key queue is what ends the run, with the screen left as the last key made it.
  void runUntilKeysRunOut() { EXPECT_THROW(runMainMenu(p), platform::KeyQueueExhausted); }
  bool screenShows(const std::string& text) {
    for (int row = 1; row <= 25; ++row) {
      if (t.screenRow(row).find(text) != std::string::npos) return true;
    }
    return false;
  }
  // Row 24 from its third column, 40 characters wide: exactly the length of the longest message
  // compared whole, the one about the missing screen file. Shorter messages are compared by their
  // first characters.
  std::string message() { return t.screenRow(24).substr(2, 40); }

  TestProgram t;
  // Refers into t, so t has to be declared first.
  Program& p = t.program();
};

struct SpaceCase {
  const char* name;
  char choice;
  uint32_t freeBytes;
  int opened;
};

class WorkSpace : public MenuChoices, public ::testing::WithParamInterface<SpaceCase> {};

TEST_P(WorkSpace, TheThresholdDependsOnTheChoice) {
  const SpaceCase c = GetParam();
  freeBytes(c.freeBytes);
  // Taken before the call, because a refusal is judged by the handle staying as it was and not by
  // a fixed number.
  const int before = p.workFile;
  EXPECT_EQ(openWorkFile(p, c.choice), c.opened) << c.choice << " " << c.freeBytes;
  EXPECT_EQ(screenShows("Not enough temp work space"), c.opened == 0);
  // A refused check changes nothing: no work file was open before, none is now.
  if (c.opened == 1) {
    EXPECT_GE(p.workFile, 0);
  } else {
    EXPECT_EQ(p.workFile, before);
  }
}

// Each limit is tested from both sides: choice 1 fails with 19999 bytes and succeeds with 20000,
// choice N fails with 11999 and succeeds with 12000. The 15000 cases lie between the two limits,
// where the choice alone decides.
INSTANTIATE_TEST_SUITE_P(Thresholds, WorkSpace,
                         ::testing::Values(SpaceCase{"NewResidentIn15000", '1', 15000, 0},
                                           SpaceCase{"NewNonresidentIn15000", 'N', 15000, 1},
                                           SpaceCase{"LoadIn15000", '2', 15000, 1},
                                           SpaceCase{"PrintIn15000", '3', 15000, 1},
                                           SpaceCase{"NewResidentIn19999", '1', 19999, 0},
                                           SpaceCase{"NewResidentIn20000", '1', 20000, 1},
                                           SpaceCase{"NewNonresidentIn11999", 'N', 11999, 0},
                                           SpaceCase{"LoadIn11999", '2', 11999, 0},
                                           SpaceCase{"NewNonresidentIn12000", 'N', 12000, 1}),
                         testing::CaseName());

TEST_F(MenuChoices, ANewResidentReturnIsRefusedWhereANonresidentOneGoesOn) {
  freeBytes(15000);
  choose('1');
  runUntilKeysRunOut();
  EXPECT_EQ(message().substr(0, 26), "Not enough temp work space");
  EXPECT_EQ(p.copies[0].formType, 0);

  // The same program goes on after the refusal, with the same 15000 bytes free, and the small
  // letter counts as the capital one.
  choose('n');
  runUntilKeysRunOut();
  EXPECT_EQ(p.copies[0].formType, FORM_NONRESIDENT);
  EXPECT_TRUE(screenShows("NONRESIDENT PAGE"));
}

TEST_F(MenuChoices, LoadingGoesOnToTheListOfReturnsOnTheSameDrive) {
  freeBytes(15000);
  choose('2');
  runUntilKeysRunOut();
  EXPECT_EQ(message().substr(0, 26), "No tax returns on diskette");
}

TEST_F(MenuChoices, GoingBackOpensTheReturnInMemory) {
  ASSERT_EQ(startNewReturn(p, FORM_RESIDENT), 1);
  choose('5');
  runUntilKeysRunOut();
  EXPECT_TRUE(screenShows("RESIDENT PAGE"));
  EXPECT_FALSE(screenShows("Must first load"));
}

TEST_F(MenuChoices, ANewReturnWithoutItsScreenFileStaysOnTheMenuWithAMessage) {
  // Removed only after the fixture's start-up, so the choice itself is the first to miss the file.
  std::filesystem::remove(t.folder() / "IT203.S89");
  choose('N');
  runUntilKeysRunOut();
  EXPECT_EQ(message(), "Screen file for this form not available.");
}

}  // namespace
}  // namespace nytax
