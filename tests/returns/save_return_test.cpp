#include "returns/save_return.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "return_fixture.h"
#include "ui/screen.h"

namespace nytax {
namespace {

namespace fs = std::filesystem;

class SaveReturnTest : public ::testing::Test {
 protected:
  SaveReturnTest() {
    fs::create_directory(fixture_.test().folder() / "TAX");
    std::memcpy(program().returnDescription.data(), "Saved by the test        ", 25);
  }
  Program& program() { return fixture_.program(); }
  std::string file(const std::string& name) { return fixture_.test().readFile("TAX/" + name); }
  bool exists(const std::string& name) {
    return fs::exists(fixture_.test().folder() / "TAX" / name);
  }
  std::string row24() { return fixture_.test().screenRow(STATUS_ROW); }

  // Saves as SMITH in C:\TAX, answering the replace question with `answer` and counting
  // how often it was asked.
  int save(char answer, std::string_view name = "SMITH   ") {
    return saveReturnAs(program(), "C:\\TAX", name,
                        [&](ReturnStore& p, const std::string& returnPath, const std::string& backup) {
                          ++asked_;
                          EXPECT_EQ(returnPath, "C:\\TAX\\SMITH.NY9");
                          EXPECT_EQ(backup, "C:\\TAX\\SMITH.BAK");
                          return answer == REPLACE_KEEP_BACKUP ? keepAsBackup(p, returnPath, backup)
                                                               : answer;
                        });
  }
  void putOld() {
    fixture_.test().writeFile("TAX/SMITH.NY9", "old return");
    fixture_.test().writeFile("TAX/SMITH.BAK", "older backup");
  }

  testing::ReturnFixture fixture_;
  int asked_ = 0;
};

TEST_F(SaveReturnTest, ANewNameIsSavedWithoutAQuestionOrABackup) {
  ASSERT_EQ(save(REPLACE_CANCEL), 1);
  EXPECT_EQ(asked_, 0);
  EXPECT_EQ(file("SMITH.NY9").size(), 193u);
  EXPECT_FALSE(exists("SMITH.BAK"));
  EXPECT_FALSE(exists("SMITH.$$$"));
}

TEST_F(SaveReturnTest, OverwritingLeavesAnOlderBackupAlone) {
  putOld();
  ASSERT_EQ(save(REPLACE_OVERWRITE), 1);
  EXPECT_EQ(asked_, 1);
  EXPECT_EQ(file("SMITH.NY9").size(), 193u);
  EXPECT_EQ(file("SMITH.BAK"), "older backup");
  EXPECT_FALSE(exists("SMITH.$$$"));
}

TEST_F(SaveReturnTest, KeepingABackupMakesThePreviousReturnTheBackup) {
  putOld();
  ASSERT_EQ(save(REPLACE_KEEP_BACKUP), 1);
  EXPECT_EQ(file("SMITH.BAK"), "old return");
  EXPECT_EQ(file("SMITH.NY9").size(), 193u);
}

TEST_F(SaveReturnTest, APreviousReturnThatCannotBecomeTheBackupIsNotOverwritten) {
  putOld();
  fs::remove(fixture_.test().folder() / "TAX" / "SMITH.BAK");
  fs::create_directory(fixture_.test().folder() / "TAX" / "SMITH.BAK");
  EXPECT_EQ(save(REPLACE_KEEP_BACKUP), 0);
  EXPECT_NE(row24().find("Can't write tax return to disk"), std::string::npos);
  EXPECT_EQ(file("SMITH.NY9"), "old return");
}

TEST_F(SaveReturnTest, CancellingChangesNothing) {
  putOld();
  for (char answer : {REPLACE_CANCEL, ' '}) {
    EXPECT_EQ(save(answer), 0);
    EXPECT_EQ(file("SMITH.NY9"), "old return");
    EXPECT_EQ(file("SMITH.BAK"), "older backup");
    EXPECT_FALSE(exists("SMITH.$$$"));
  }
}

TEST_F(SaveReturnTest, AFullDiskAfterKeepingABackupLeavesThePreviousReturnInPlace) {
  putOld();
  program().files().writeBudget = 100;
  EXPECT_EQ(save(REPLACE_KEEP_BACKUP), 0);
  EXPECT_NE(row24().find("Diskette error (probably full)"), std::string::npos);
  EXPECT_EQ(file("SMITH.NY9"), "old return");
  EXPECT_FALSE(exists("SMITH.$$$"));
  program().files().writeBudget.reset();
  putOld();
  program().files().writeBudget = 100;
  EXPECT_EQ(save(REPLACE_OVERWRITE), 0);
  EXPECT_EQ(file("SMITH.NY9"), "old return");
  EXPECT_EQ(file("SMITH.BAK"), "older backup");
  EXPECT_FALSE(exists("SMITH.$$$"));
}

TEST_F(SaveReturnTest, ANameDosWouldRefuseOrThatLeavesTheFolderIsAnInvalidFilename) {
  for (const char* name : {"        ", "A/B", "..\\X", "..", "A:B", "A*", "A?", "X.Y", "A|B"}) {
    SCOPED_TRACE(name);
    clearMessageArea(program());
    EXPECT_EQ(save(REPLACE_OVERWRITE, name), 0);
    EXPECT_NE(row24().find("Invalid filename"), std::string::npos);
  }
  EXPECT_EQ(asked_, 0);
  EXPECT_TRUE(fs::is_empty(fixture_.test().folder() / "TAX"));
  for (const auto& entry : fs::directory_iterator(fixture_.test().folder())) {
    EXPECT_TRUE(entry.path().extension() == ".S89" || entry.path().filename() == "TAX")
        << entry.path();
  }
}

TEST_F(SaveReturnTest, BlanksInTheNameAreDropped) {
  ASSERT_EQ(save(REPLACE_OVERWRITE, " SM ITH  "), 1);
  EXPECT_TRUE(exists("SMITH.NY9"));
}

TEST(SaveReturn, ADriveErrorOnTheExistenceTestStopsTheSave) {
  testing::ReturnFixture fixture(
      std::map<std::string, std::string>{{"NYTAX89_DRIVE_A", "/nonexistent/nytax-drive"}});
  int asked = 0;
  EXPECT_EQ(saveReturnAs(fixture.program(), "A:\\", "SMITH",
                         [&](ReturnStore&, const std::string&, const std::string&) {
                           ++asked;
                           return REPLACE_OVERWRITE;
                         }),
            0);
  EXPECT_EQ(asked, 0);
  EXPECT_NE(fixture.test().screenRow(STATUS_ROW).find("Disk drive error"), std::string::npos);
}

TEST_F(SaveReturnTest, TheCopyThatWasCurrentIsCurrentAgain) {
  const int first = fixture_.addCopy(testing::SUPPORT_TYPE, 0, 25, "25");
  const int second = fixture_.addCopy(testing::SUPPORT_TYPE, 0, 26, "26");
  fixture_.setAmount(first, 0, 1234);
  fixture_.makeCurrent(second);
  fixture_.makeCurrent(first);
  ASSERT_EQ(save(REPLACE_OVERWRITE), 1);
  EXPECT_EQ(program().screens.screenTablesType, testing::SUPPORT_TYPE);
  EXPECT_EQ(program().formTypes[testing::SUPPORT_TYPE].residentCopy, first);
  EXPECT_EQ(getUint32(program().screens.currentFields[0].storage), 1234u);
}

}  // namespace
}  // namespace nytax
