/*
 * Checks how the returns in a folder are listed and how the summary of one return is read. A
 * typical test puts files into the folder behind C:\TAX and calls readReturnDirectory to fill the
 * names, then readReturnSummary to fill a summary slot from a file's 41-byte header. The order
 * matters, because a summary is asked for by its index in the sorted names. The returnListStale
 * flag decides whether a call searches the disk again.
 */
#include "returns/return_directory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "forms/main_screen_pages.h"
#include "return_list_fixture.h"

namespace nytax {
namespace {

class ReturnDirectoryTest : public testing::ReturnListFixture {
 protected:
  std::string name(int i) { return program().returnDirectory.names[i].data(); }
};

TEST_F(ReturnDirectoryTest, NamesAreListedWithoutExtensionInByteOrder) {
  for (const char* file :
       {"SMITH.NY9", "jones.ny9", "A1.NY9", "AB.NY9", "OTHER.BAK", "LONGNAME.NY9"}) {
    putFile(file);
  }
  // A folder whose name ends in the wanted extension must not be counted, so the result is 5 and
  // not 6.
  std::filesystem::create_directory(fixture_.test().folder() / "TAX" / "DIR.NY9");
  ASSERT_EQ(readReturnDirectory(program(), "C:\\TAX", ".NY9"), 5);
  EXPECT_EQ(name(0), "A1");
  EXPECT_EQ(name(1), "AB");
  EXPECT_EQ(name(2), "JONES");
  EXPECT_EQ(name(3), "LONGNAME");
  EXPECT_EQ(name(4), "SMITH");
  EXPECT_FALSE(program().returnListStale);
  EXPECT_NE(row(STATUS_ROW).find("Sorting directory..."), std::string::npos);
}

TEST_F(ReturnDirectoryTest, AListThatIsNotStaleIsNotSearchedAgain) {
  putFile("ONE.NY9");
  ASSERT_EQ(readReturnDirectory(program(), "C:\\TAX", ".NY9"), 1);
  // TWO.NY9 is on disk before the second call, which still answers 1 from the list in memory. Only
  // the flag set below makes the call see both files.
  putFile("TWO.NY9");
  EXPECT_EQ(readReturnDirectory(program(), "C:\\TAX", ".NY9"), 1);
  program().returnListStale = true;
  EXPECT_EQ(readReturnDirectory(program(), "C:\\TAX", ".NY9"), 2);
}

TEST_F(ReturnDirectoryTest, TheListHoldsAtMost250Names) {
  for (int i = 0; i < 251; ++i) {
    char file[16];
    // The names run down from R250 to R000, so files made in this order still have to be sorted.
    std::snprintf(file, sizeof file, "R%03d.NY9", 250 - i);
    putFile(file);
  }
  ASSERT_EQ(readReturnDirectory(program(), "C:\\TAX", ".NY9"), MAX_LISTED_RETURNS);
  EXPECT_NE(row(STATUS_ROW).find("Max number of returns listed"), std::string::npos);
  // The strict comparison fails on a repeated name as well as on a wrong order.
  for (int i = 1; i < MAX_LISTED_RETURNS; ++i) EXPECT_LT(name(i - 1), name(i));
}

TEST_F(ReturnDirectoryTest, NoFileAndADriveErrorHaveTheirMessages) {
  EXPECT_EQ(readReturnDirectory(program(), "C:\\TAX", ".NY9"), 0);
  EXPECT_NE(row(STATUS_ROW).find("No tax returns on diskette"), std::string::npos);
  // A read leaves the flag clear, so it is set again to have drive B: searched.
  program().returnListStale = true;
  EXPECT_EQ(readReturnDirectory(program(), "B:", ".NY9"), 0);
  EXPECT_NE(row(STATUS_ROW).find("No tax returns on diskette"), std::string::npos);
}

TEST(ReturnDirectory, ADriveThatIsNotReadyIsADiskDriveError) {
  testing::ReturnFixture fixture(
      std::map<std::string, std::string>{{"NYTAX89_DRIVE_A", "/nonexistent/nytax-drive"}});
  fixture.program().returnListStale = true;
  EXPECT_EQ(readReturnDirectory(fixture.program(), "A:", ".NY9"), 0);
  EXPECT_NE(fixture.test().screenRow(STATUS_ROW).find("Disk drive error"), std::string::npos);
}

TEST_F(ReturnDirectoryTest, SummariesComeFromTheHeaderOrAreBlank) {
  saveAs("GOOD", "Good return");
  // These 12 bytes claim a length of 0x29 (41) but end just after the date. OTHER.NY9 below has
  // the full 41 bytes but no 'H' at byte 2.
  putFile("SHORT.NY9", std::string("\x29\x00H01/02/89\0", 12));
  putFile("OTHER.NY9", std::string(41, 'x'));
  // The zero byte after "01/02" lies inside the 8-byte date, so the date ends there. The zero
  // bytes at the end give an empty description, not 25 blanks.
  putFile("ZERO.NY9", std::string("\x29\x00H01/02\0/89\0", 13) + std::string(28, '\0'));
  ASSERT_EQ(readReturnDirectory(program(), "C:\\TAX", ".NY9"), 4);
  const auto& summaries = program().returnDirectory.summaries;
  // GOOD, OTHER, SHORT, ZERO
  readReturnSummary(program(), 0, 0, LOAD_TITLE_PAGE);
  const std::string saved = fixture_.test().readFile("TAX/GOOD.NY9");
  EXPECT_EQ(std::string(summaries[0].date.data()), saved.substr(3, 8));
  EXPECT_EQ(std::string(summaries[0].time.data()), saved.substr(11, 5));
  EXPECT_EQ(std::string(summaries[0].description.data()), "Good return              ");
  for (int index : {1, 2}) {
    readReturnSummary(program(), index, 1, LOAD_TITLE_PAGE);
    EXPECT_EQ(std::string(summaries[1].date.data()), "        ");
    EXPECT_EQ(std::string(summaries[1].time.data()), "     ");
    EXPECT_EQ(std::string(summaries[1].description.data()), std::string(25, ' '));
  }
  // The list index and the summary slot are independent: name 3 goes into slot 2.
  readReturnSummary(program(), 3, 2, LOAD_TITLE_PAGE);
  EXPECT_EQ(std::string(summaries[2].date.data()), "01/02");
  EXPECT_EQ(std::string(summaries[2].description.data()), "");
}

TEST_F(ReturnDirectoryTest, TheBackupListShowsTheSummaryOfTheReturnOfTheSameName) {
  saveAs("SMITH", "Current");
  // The backup itself has no header, so the description can only come from SMITH.NY9.
  putFile("SMITH.BAK", "not a header");
  ASSERT_EQ(readReturnDirectory(program(), "C:\\TAX", ".BAK"), 1);
  readReturnSummary(program(), 0, 0, RESTORE_TITLE_PAGE);
  EXPECT_EQ(std::string(program().returnDirectory.summaries[0].description.data()),
            "Current                  ");
}

TEST_F(ReturnDirectoryTest, ThePrimeListShowsFederalReturns) {
  std::filesystem::create_directory(fixture_.test().folder() / "FED");
  std::memcpy(program().options.federalPath.data(), "C:\\FED", 7);
  fixture_.test().writeFile(
      "FED/DOE.R89", std::string("\x29\x00H12/31/8923:59", 16) + "Federal return           ");
  ASSERT_EQ(readReturnDirectory(program(), "C:\\FED", ".R89"), 1);
  readReturnSummary(program(), 0, 0, PRIME_TITLE_PAGE);
  const ReturnSummary& summary = program().returnDirectory.summaries[0];
  EXPECT_EQ(std::string(summary.date.data()), "12/31/89");
  EXPECT_EQ(std::string(summary.time.data()), "23:59");
  EXPECT_EQ(std::string(summary.description.data()), "Federal return           ");
}

}  // namespace
}  // namespace nytax
