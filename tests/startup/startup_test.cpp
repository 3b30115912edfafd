/*
 * Starts the program on small made-up files and checks what startUp, runProgram and sayFarewell
 * leave in memory, on screen and on disk. The fixture writes a catalogue and a main screen; the
 * tests of failures leave one out, spoil it or lower the free memory. Calling startUp alone shows
 * the state before the menu, while runProgram carries on through the menu to the end of the run.
 * Failures arrive as a FatalStartupError with a message number, a finished run as an exit code.
 */
#include "startup/startup.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "platform/ending_request.h"
#include "session/work_file_check.h"
#include "startup/startup_fixture.h"
#include "support/test_program.h"
#include "ui/keyboard.h"

namespace nytax {
namespace {

using testing::isolatedEnvironment;
using testing::TEST_CATALOGUE;
using testing::testMainScreen;
using testing::TestProgram;

class StartUp : public ::testing::Test {
 protected:
  // t must be declared before p, since members are set up in order of declaration and p refers
  // into t.
  TestProgram t{isolatedEnvironment()};
  Program& p = t.program();

  void writeStandardFiles() {
    t.writeFile("NYFORMS.S89", TEST_CATALOGUE);
    t.writeFile("NYSCREEN.S89", testMainScreen());
  }

  // Runs the start-up and returns the fatal message number, or -1 when it completed.
  int startUpResult() {
    // Message 0 is a real failure (no catalogue), which is why completion is -1. Other exceptions
    // pass through and fail the test.
    try {
      startUp(p);
    } catch (const FatalStartupError& error) {
      return error.messageNumber();
    }
    return -1;
  }
};

TEST_F(StartUp, CompletesWithBlankReturnAndWorkFilePath) {
  writeStandardFiles();
  t.writeFile("RO89.OPT", "CC:\\TAX\nE7777471\n");
  ASSERT_EQ(startUpResult(), -1);
  EXPECT_STREQ(p.returnName.data(), "        ");
  EXPECT_STREQ(p.returnDescription.data(), std::string(25, ' ').c_str());
  EXPECT_TRUE(p.returnListStale);
  // Folder and name are joined with a backslash, but start-up neither opens the work file nor
  // creates the folder.
  EXPECT_EQ(p.workFilePath, "C:\\TAX\\TEMP!.S89");
  EXPECT_EQ(p.workFile, WORK_FILE_NOT_OPENED);
  EXPECT_FALSE(std::filesystem::exists(t.folder() / "TAX"));
  EXPECT_EQ(p.formTypes[FORM_MAIN_SCREEN].copyCount, 1);
  EXPECT_STREQ(p.formTypes[1].fileName, "IT201");
  EXPECT_FALSE(p.video().cursorVisible());
  EXPECT_EQ(p.screens.menuFields[0].storage, reinterpret_cast<uint8_t*>(p.menuChoice.data()));
  EXPECT_EQ(p.menuChoice[0], ' ');
  // The whole screen is cleared with colour attribute 4 (here 4 on blue).
  EXPECT_EQ(t.screenRow(1), std::string(80, ' '));
  // The digits 7777471 put 4 in colour 4 and 1 in the background, which makes 0x14.
  EXPECT_EQ(t.attributeAt(1, 1), 0x14);
  EXPECT_EQ(t.attributeAt(25, 80), 0x14);
}

TEST_F(StartUp, DriveOnlyWorkPathTakesTheNameDirectly) {
  writeStandardFiles();
  ASSERT_EQ(startUpResult(), -1);
  // The default path "C:" names no folder, so no backslash is put before the name.
  EXPECT_EQ(p.workFilePath, "C:TEMP!.S89");
}

TEST_F(StartUp, FatalErrorsShowTheirMessageAndRestoreTheCursor) {
  struct Case {
    const char* what;
    const char* catalogue;  // nullptr: none
    bool mainScreen;
    uint32_t memory;
    int message;
    const char* text;
  };
  // Garbage in the catalogue is reported like a missing one. 295 is one paragraph short of the 296
  // that the data part needs.
  const Case cases[] = {
      {"no catalogue", nullptr, true, 0xFFFF, 0, "FORMS.S89 file not found"},
      {"catalogue of binary garbage", "\x01\xfe\x7f\n\x80\x81,,\n", true, 0xFFFF, 0,
       "FORMS.S89 file not found"},
      {"no main screen", TEST_CATALOGUE, false, 0xFFFF, 25, "SCREEN.S89 file not found"},
      {"too little memory", TEST_CATALOGUE, true, 295, 4, "Insufficient memory"},
  };
  for (const Case& c : cases) {
    TestProgram fresh(isolatedEnvironment());
    if (c.catalogue != nullptr) fresh.writeFile("NYFORMS.S89", c.catalogue);
    if (c.mainScreen) fresh.writeFile("NYSCREEN.S89", testMainScreen());
    fresh.platform().largestFreeParagraphs = c.memory;
    // Start-up hides the cursor, so a shape set beforehand lets the test tell that this very shape
    // came back.
    fresh.platform().video.setCursorShape(6, 7);
    int message = -1;
    try {
      runProgram(fresh.program());
    } catch (const FatalStartupError& error) {
      message = error.messageNumber();
      EXPECT_STREQ(error.what(), c.text) << c.what;
    }
    EXPECT_EQ(message, c.message) << c.what;
    EXPECT_EQ(fresh.screenRow(24).substr(2, std::string(c.text).size()), c.text) << c.what;
    EXPECT_EQ(fresh.console().bells, 1) << c.what;
    EXPECT_TRUE(fresh.platform().video.cursorVisible()) << c.what;
    EXPECT_EQ(fresh.platform().video.cursorStartLine(), 6) << c.what;
    EXPECT_FALSE(std::filesystem::exists(fresh.folder() / "RO89.OPT")) << c.what;
  }
}

TEST_F(StartUp, MissingMainScreenRetriesWithDefaultOptions) {
  t.writeFile("NYFORMS.S89", TEST_CATALOGUE);
  t.writeFile("RO89.OPT", "FY\nE1111112\n");
  EXPECT_EQ(startUpResult(), 25);
  EXPECT_EQ(p.options.roundToDollars, 'N');
  // Had the file's E1111112 stayed, this colour would be 0x21: digit 1 on background 2.
  EXPECT_EQ(p.options.colours[3], 0x07);
  EXPECT_STREQ(p.options.workPath.data(), "C:");
}

// The data part is 4,734 / 16 + 1 = 296 paragraphs; the cache is added only when the
// largest block is bigger than 3,296 paragraphs.
TEST_F(StartUp, MemoryPlanAddsTheCacheOnlyWhenThereIsRoom) {
  struct Case {
    uint32_t largest;
    uint32_t cacheFree;
  };
  // 296 + 3,000 is exactly 3,296, and a block of that size still gets no cache; 3,297 does. The
  // paging block then has 3,296 * 16 = 52,736 bytes, against 4,736 without the cache.
  for (const Case c : {Case{0xFFFF, 3000}, Case{3297, 3000}, Case{3296, 0}, Case{296, 0}}) {
    TestProgram fresh(isolatedEnvironment());
    fresh.writeFile("NYFORMS.S89", TEST_CATALOGUE);
    fresh.writeFile("NYSCREEN.S89", testMainScreen());
    fresh.platform().largestFreeParagraphs = c.largest;
    startUp(fresh.program());
    const DataAreas& data = fresh.program().data;
    EXPECT_EQ(data.cacheFree, c.cacheFree) << c.largest;
    EXPECT_EQ(data.cacheNext, 296u * 16) << c.largest;
    EXPECT_EQ(data.pagingBlock.size(), (296u + c.cacheFree) * 16) << c.largest;
  }
}

TEST_F(StartUp, SaveAreasFollowEachOtherInTypeOrder) {
  writeStandardFiles();
  ASSERT_EQ(startUpResult(), -1);
  uint32_t expected = 0;
  // The running total is the offset at which the next type must start: type 3 begins where the
  // data of type 2 ends. The final 4,734 is two bytes below cacheNext, 4,736.
  for (int type = 2; type <= 13; ++type) {
    EXPECT_EQ(p.formTypes[type].pagedData, expected) << "form type " << type;
    expected += p.formTypes[type].dataSize;
  }
  EXPECT_EQ(expected, 4734u);
  EXPECT_LE(expected, p.data.cacheNext);
}

TEST_F(StartUp, FarewellWritesOptionsRemovesWorkFileAndThanksTheUser) {
  writeStandardFiles();
  t.writeFile("RO89.OPT", "CC:\nE7777471\n");
  ASSERT_EQ(startUpResult(), -1);
  ASSERT_EQ(openWorkFile(p, 'N'), 1);
  ASSERT_TRUE(std::filesystem::exists(t.folder() / "TEMP!.S89"));
  sayFarewell(p);
  EXPECT_FALSE(std::filesystem::exists(t.folder() / "TEMP!.S89"));
  // A, B and D are bare because the options file gave no value for them; the path and the colours
  // return as read.
  EXPECT_EQ(t.readFile("RO89.OPT").substr(0, 24), "A\r\nB\r\nCC:\r\nD\r\nE7777471\r\n");
  EXPECT_EQ(t.screenRow(9), std::string(80, ' '));
  EXPECT_EQ(t.screenRow(10),
            std::string(26, ' ') + "THANK YOU for using Orvale" + std::string(28, ' '));
  const std::string address = PUBLISHER_ADDRESS;
  // The size is unsigned, so with a longer address 46 - size would wrap round to a huge count; the
  // assertion ends the test first.
  ASSERT_LE(address.size(), 46u) << "the address must end before the postal code";
  EXPECT_EQ(t.screenRow(11), std::string(13, ' ') + address +
                                 std::string(46 - address.size(), ' ') + PUBLISHER_POSTAL_CODE +
                                 std::string(16, ' '));
  EXPECT_EQ(t.attributeAt(10, 27), 0x14);
  EXPECT_EQ(t.attributeAt(25, 1), 0x14);
}

TEST_F(StartUp, RunWithoutOptionsFileEndsNormallyAndWritesDefaults) {
  writeStandardFiles();
  t.console().pushText("Q");
  t.console().pushKey(keys::ENTER);
  EXPECT_EQ(runProgram(p), EXIT_NORMAL);
  const std::string written = t.readFile("RO89.OPT");
  EXPECT_EQ(written.substr(0, 12), "AC:\r\nBC:\r\nCC");
  EXPECT_NE(written.find("\r\nDY1NN1 N 1NN1Y\r\n"), std::string::npos);
  EXPECT_EQ(t.screenRow(10).substr(26, 26), FAREWELL_TEXT);
  EXPECT_EQ(t.console().keysLeft(), 0u);
}

// A hang-up or SIGTERM noted by its handler ends the run at the next wait for a key: exit
// 128 + the signal, the work file gone, "RO89.OPT" as it was.
TEST_F(StartUp, AskedToEndTheRunEndsWithTheSignalAndLeavesTheOptionsAlone) {
  writeStandardFiles();
  for (int signal : {SIGHUP, SIGTERM}) {
    t.writeFile("RO89.OPT", "FY\r\n");
    t.writeFile("TEMP!.S89", "left by a crash");
    platform::acceptEndingRequests(false);
    // No key is pushed, so the run has to end by this request: 128 + 15 = 143 for SIGTERM. Saving
    // the options would turn the one line into 19, which the file check would catch.
    platform::requestEnding(signal);
    EXPECT_EQ(runProgram(p), 128 + signal);
    platform::acceptEndingRequests(false);
    EXPECT_EQ(t.readFile("RO89.OPT"), "FY\r\n");
    EXPECT_FALSE(std::filesystem::exists(t.folder() / "TEMP!.S89"));
  }
}

}  // namespace
}  // namespace nytax
