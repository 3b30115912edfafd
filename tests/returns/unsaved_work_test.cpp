/*
 * Exercises the rescue of unsaved work on a return holding one supporting copy with an amount in
 * it. The fixture sets the unsaved flag, and each test then sets the name before calling
 * saveUnsavedWork. The rescue file is compared with an ordinary return file and loaded back, or
 * the folder is checked for what was written.
 */
#include "returns/unsaved_work.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "return_fixture.h"
#include "returns/return_loader.h"
#include "returns/return_writer.h"

namespace nytax {
namespace {

namespace fs = std::filesystem;

class UnsavedWorkTest : public ::testing::Test {
 protected:
  UnsavedWorkTest() {
    fs::create_directory(fixture_.test().folder() / "TAX");
    // Seven bytes are the six characters of the path and its terminating null.
    std::memcpy(program().options.returnsPath.data(), "C:\\TAX", 7);
    copy_ = fixture_.addCopy(testing::SUPPORT_TYPE, 0, 20, "20");
    fixture_.setAmount(copy_, 0, 4321);
    program().unsavedChanges = true;
  }
  Program& program() { return fixture_.program(); }
  // Blank-pads to eight columns: "SMITH" gets three blanks, "" gives eight. Text must not exceed
  // the field.
  void name(const char* text) {
    program().returnName.fill('\0');
    std::memset(program().returnName.data(), ' ', 8);
    std::memcpy(program().returnName.data(), text, std::strlen(text));
  }

  testing::ReturnFixture fixture_;
  int copy_ = 0;
};

// The rescue file is the return file the save writes, under the name with ".SAV".
TEST_F(UnsavedWorkTest, UnsavedChangesAreWrittenAsTheReturnFileWouldBe) {
  name("SMITH");
  EXPECT_EQ(rescuePath(program()), "C:\\TAX\\SMITH.SAV");
  ASSERT_TRUE(saveUnsavedWork(program()));
  ASSERT_TRUE(writeReturnFile(program(), "C:\\TAX\\SMITH.NY9"));
  EXPECT_EQ(fixture_.test().readFile("TAX/SMITH.SAV"), fixture_.test().readFile("TAX/SMITH.NY9"));
  // It loads as a return, with the value of the supporting copy.
  ASSERT_TRUE(loadReturnFile(program(), "C:\\TAX\\SMITH.SAV"));
  EXPECT_FALSE(program().unsavedChanges);
  // currentFields follows the current copy, so the reloaded copy is selected before its amount is
  // read.
  fixture_.makeCurrent(copy_);
  EXPECT_EQ(platform::getUint32(program().screens.currentFields[0].storage), 4321u);
}

TEST_F(UnsavedWorkTest, AReturnWithoutANameIsKeptAsTax89AndNothingIsWrittenWithoutChanges) {
  name("");
  ASSERT_TRUE(saveUnsavedWork(program()));
  EXPECT_TRUE(fs::exists(fixture_.test().folder() / "TAX" / "TAX89.SAV"));
  // Removed so that the final empty-folder check covers both refused calls.
  fs::remove(fixture_.test().folder() / "TAX" / "TAX89.SAV");
  program().unsavedChanges = false;
  EXPECT_FALSE(saveUnsavedWork(program()));
  // Set again so that only the absent return can cause the refusal.
  program().unsavedChanges = true;
  program().copies[0].formType = 0;  // no return in memory
  EXPECT_FALSE(saveUnsavedWork(program()));
  EXPECT_TRUE(fs::is_empty(fixture_.test().folder() / "TAX"));
}

}  // namespace
}  // namespace nytax
