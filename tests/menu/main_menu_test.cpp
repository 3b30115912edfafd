/*
 * Drives the main menu through queued keys and a simulated screen, and calls the work file check
 * and the start of a new return directly. The fixture writes the catalogue and main screen to a
 * temporary folder; each test then calls start, which runs the start-up, before it uses the menu.
 * Tests queue their keys first and run the menu afterwards, either until it quits or until the
 * queue is empty. Results are read from the screen rows, the program's state and the files in the
 * folder.
 */
#include "menu/main_menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "session/new_return.h"
#include "session/work_file_check.h"
#include "startup/startup.h"
#include "startup/startup_fixture.h"
#include "support/test_program.h"
#include "ui/keyboard.h"

namespace nytax {
namespace {

using testing::isolatedEnvironment;
using testing::MENU_CHOICE_COLUMN;
using testing::MENU_CHOICE_ROW;
using testing::ScreenFileBuilder;
using testing::TEST_CATALOGUE;
using testing::testMainScreen;
using testing::TestProgram;

// A program past its start-up, with the main menu ready to run.
class MainMenu : public ::testing::Test {
 protected:
  // Only prepares the folder. The start-up is left to start, so a test can still add an options
  // file or a form's screen file before it. The environment is a parameter because TestProgram
  // takes it when it is built, which is how a derived fixture changes the drives.
  explicit MainMenu(std::map<std::string, std::string> environment = isolatedEnvironment())
      : t(std::move(environment)) {
    t.writeFile("NYFORMS.S89", TEST_CATALOGUE);
    t.writeFile("NYSCREEN.S89", testMainScreen());
  }
  void start(const std::string& options = "") {
    // Has to be on disk before startUp runs; with no options given, no file is written at all.
    if (!options.empty()) t.writeFile("RO89.OPT", options);
    startUp(p);
  }
  // Types the choice and Enter.
  void choose(char choice) {
    t.console().pushKey(choice);
    t.console().pushKey(keys::ENTER);
  }
  // Takes 51 characters of row 24, so a test can also see that the rest of the line is blank:
  // "Invalid value" has 13 characters, followed by 38 spaces.
  std::string message() { return t.screenRow(24).substr(2, 51); }
  // Runs the menu until its keys are used up: the screen then shows what the last key
  // left, before a further key would clear the message line.
  void runUntilKeysRunOut() { EXPECT_THROW(runMainMenu(p), platform::KeyQueueExhausted); }

  TestProgram t;
  Program& p = t.program();
};

TEST_F(MainMenu, QuitKeysEndTheMenu) {
  start();
  for (int quit : {int{'Q'}, int{'q'}, int{keys::ESC}, int{keys::F10}}) {
    // Esc and F10 act at once, while a letter waits in the choice field for Enter. No key left
    // over and no bell show that each way out used just its own keys.
    if (quit == keys::ESC || quit == keys::F10) {
      t.console().pushKey(quit);
    } else {
      choose(static_cast<char>(quit));
    }
    runMainMenu(p);
    EXPECT_EQ(t.console().keysLeft(), 0u) << quit;
    EXPECT_EQ(t.console().bells, 0) << quit;
  }
}

TEST_F(MainMenu, DrawsFrameAndMenuPages) {
  start();
  t.console().pushKey(keys::ESC);
  runMainMenu(p);
  EXPECT_EQ(t.screenRow(2).substr(0, 15), "MAIN MENU FRAME");
  EXPECT_EQ(t.screenRow(5).substr(9, 23), "1 - New resident return");
  EXPECT_EQ(t.screenRow(25).substr(0, 7), "F1 Help");
}

TEST_F(MainMenu, InvalidChoiceGivesMessageAndClearsTheChoice) {
  start();
  choose('X');
  runUntilKeysRunOut();
  EXPECT_EQ(message(), "Invalid value" + std::string(38, ' '));
  EXPECT_EQ(p.menuChoice[0], ' ');
  EXPECT_EQ(t.console().bells, 1);
}

TEST_F(MainMenu, NoReturnInMemoryKeepsTheMenuScreenWithItsMessage) {
  start();
  choose('5');
  runUntilKeysRunOut();
  EXPECT_EQ(message().substr(0, 40), "Must first load a tax return into memory");
  // The menu was not drawn again: the typed choice still shows in its field.
  EXPECT_EQ(t.screenRow(MENU_CHOICE_ROW)[MENU_CHOICE_COLUMN - 1], '5');
}

TEST_F(MainMenu, WorkFileIsCreatedAnewEachTime) {
  start();
  ASSERT_EQ(openWorkFile(p, '2'), 1);
  const int first = p.workFile;
  EXPECT_GE(first, 0);
  uint32_t written = 0;
  // Ten bytes in the first work file make the size of 0 after the second opening a proof that the
  // old contents are gone.
  ASSERT_EQ(p.files().write(first, "old record", 10, written), platform::DOS_OK);
  ASSERT_EQ(openWorkFile(p, 'N'), 1);
  EXPECT_GE(p.workFile, 0);
  EXPECT_EQ(std::filesystem::file_size(t.folder() / "TEMP!.S89"), 0u);
}

// A work file a crash left behind is no part of the new return, and a link under its name
// is not followed.
TEST_F(MainMenu, AWorkFileLeftBehindIsStartedAnewAndALinkThereIsNotFollowed) {
  start();
  t.writeFile("TEMP!.S89", "left by an earlier run");
  ASSERT_EQ(openWorkFile(p, '2'), 1);
  EXPECT_EQ(std::filesystem::file_size(t.folder() / "TEMP!.S89"), 0u);
  t.writeFile("OTHER", "not to be touched");
  std::filesystem::remove(t.folder() / "TEMP!.S89");
  // The work file's name now leads to OTHER. Opening the work file must replace the link itself,
  // or the contents of OTHER would be lost.
  std::filesystem::create_symlink(t.folder() / "OTHER", t.folder() / "TEMP!.S89");
  ASSERT_EQ(openWorkFile(p, '2'), 1);
  EXPECT_EQ(t.readFile("OTHER"), "not to be touched");
  EXPECT_FALSE(std::filesystem::is_symlink(t.folder() / "TEMP!.S89"));
}

// Drive D is mapped to a folder that does not exist and Q is not mapped at all, which gives the
// two different refusals: not ready and invalid.
class MainMenuDrives : public MainMenu {
 protected:
  MainMenuDrives()
      : MainMenu({{"NYTAX89_DATA", "/nonexistent/nytax89-data"},
                  {"NYTAX89_DRIVE_D", "/nonexistent/nytax89-drive-d"}}) {}
};

TEST_F(MainMenuDrives, WorkFileOnAnUnusableDriveIsRefused) {
  struct Case {
    const char* workPath;
    const char* text;
  };
  const Case cases[] = {
      {"Q:", "Invalid drive for temp work file"},
      {"D:", "Drive for temp work disk not ready"},
  };
  for (const Case& c : cases) {
    // Each case rewrites the options file and runs the start-up again on the same program, so the
    // handle to compare with is taken after it.
    start(std::string("C") + c.workPath + "\n");
    const int before = p.workFile;
    EXPECT_EQ(openWorkFile(p, '1'), 0) << c.workPath;
    EXPECT_EQ(p.workFile, before) << c.workPath;
    EXPECT_EQ(message().substr(0, std::string(c.text).size()), c.text) << c.workPath;
  }
}

TEST_F(MainMenuDrives, RefusedNewReturnLeavesTheMessageOnTheMenu) {
  start("CQ:\n");
  choose('1');
  runUntilKeysRunOut();
  EXPECT_EQ(message().substr(0, 32), "Invalid drive for temp work file");
  EXPECT_EQ(p.copies[0].formType, 0);
}

TEST_F(MainMenu, NewReturnBuildsCopyZeroWithBlankValues) {
  testing::FieldRecord name;
  name.kind = 'A';
  name.width = 20;
  t.writeFile("IT201.S89", ScreenFileBuilder().page(1).text(3, 1, 0, "Name").field(name).bytes());
  start();
  // Fills the resident data with a value no blank field holds, so that the check at the end can
  // tell a blanked field from one left alone.
  p.data.resident.fill(0x5A);
  ASSERT_EQ(startNewReturn(p, FORM_RESIDENT), 1);
  const FormCopy& copy = p.copies[0];
  EXPECT_EQ(copy.formType, FORM_RESIDENT);
  // Copies are numbered from 1 for the user although this one sits at index 0; the links to other
  // copies and the work file offset use -1 for none.
  EXPECT_EQ(copy.copyNumber, 1);
  EXPECT_STREQ(copy.lineLabel.data(), "   ");
  EXPECT_STREQ(copy.copyName.data(), std::string(20, ' ').c_str());
  EXPECT_EQ(copy.firstChild, -1);
  EXPECT_EQ(copy.nextSibling, -1);
  EXPECT_EQ(copy.workOffset, -1);
  EXPECT_EQ(p.formTypes[FORM_RESIDENT].copyCount, 1);
  EXPECT_EQ(p.copies.lastCopyIndex, 0);
  const uint8_t* value = p.screens.formFields[0].storage;
  ASSERT_NE(value, nullptr);
  EXPECT_NE(value[0], 0x5A) << "the field's value was blanked";
}

TEST_F(MainMenu, NewReturnWithoutItsScreenFileFails) {
  start();
  // No IT203.S89 was written by this fixture. The failed start must leave copy zero with form type
  // 0, as it was before.
  EXPECT_EQ(startNewReturn(p, FORM_NONRESIDENT), 0);
  EXPECT_EQ(p.copies[0].formType, 0);
}

}  // namespace
}  // namespace nytax
