/*
 * Checks how the copies of a form type share one area of live data. switchResidentCopy writes the
 * outgoing copy's record to the work file and reads the incoming one's, or leaves it blank if it
 * has none yet; a type limited to one copy skips the file. The fixture plans memory, writes two
 * small screen files, opens the work file and chains copies 1 and 2 before it loads a definition;
 * tests then work through paged() and status(). Others cover blanking a new copy, clearing the
 * return, following a type's chain and the hooks for entering and leaving a statement.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "forms/form_copies.h"
#include "forms/screen_definition.h"
#include "support/form_store_fixture.h"
#include "support/screen_file_builder.h"
#include "support/test_program.h"

namespace nytax {
namespace {

using testing::ScreenFileBuilder;

constexpr int PAYMENTS = 8;  // 28 bytes of data
constexpr int MINIMUM_TAX = 3;

// Reads the low byte first whatever the host's byte order. The top byte is widened to unsigned so
// that shifting it by 24 cannot overflow a signed int. Bytes 2C 01 00 00 give 300.
int32_t moneyAt(const uint8_t* bytes) {
  return static_cast<int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 |
                              static_cast<uint32_t>(bytes[3]) << 24);
}

void setMoney(uint8_t* bytes, int32_t value) {
  // The cast to unsigned makes a negative value yield its two's complement bytes; the shift is by
  // 8 * i, as * binds tighter than >>.
  for (int i = 0; i < 4; ++i)
    bytes[i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> 8 * i);
}

class CopiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::planFormMemory(program());
    testing::nameFormType(program(), PAYMENTS, "EST", "Estimated payments", 3);
    testing::nameFormType(program(), MINIMUM_TAX, "MIN", "Minimum tax", 1);
    // Five of the seven rows: a record holds 28 data bytes and 5 status bytes.
    test_.writeFile("EST.S89", ScreenFileBuilder().text(1, 1, 0, "EST").fields(5).bytes());
    test_.writeFile("MIN.S89", ScreenFileBuilder().text(1, 1, 0, "MIN").fields(2, 'B', 1).bytes());
    program().workFilePath = "TEMP!.S89";
    ASSERT_EQ(program().files().create(program().workFilePath, program().workFile), 0);
    addCopy(1, PAYMENTS, 1);
    addCopy(2, PAYMENTS, 2);
    chain(PAYMENTS, 1, 2);
    ASSERT_TRUE(loadScreenDefinition(program(), PAYMENTS));
  }
  void TearDown() override {
    // A test may close the file itself and drop the handle, so a negative one is not closed again.
    if (program().workFile >= 0) program().files().close(program().workFile);
  }

  Program& program() { return test_.program(); }
  void addCopy(int index, int formType, int copyNumber) {
    FormCopy& copy = program().copies[index];
    copy.formType = static_cast<uint8_t>(formType);
    copy.copyNumber = static_cast<uint8_t>(copyNumber);
    copy.workOffset = -1;
    program().copies.lastCopyIndex = std::max(program().copies.lastCopyIndex, index);
  }
  // The copies must stand at consecutive indexes: 3 to 5 gives a count of 3. The last copy's
  // nextCopy is its own index, which ends the chain.
  void chain(int formType, int first, int last) {
    FormType& type = program().formTypes[formType];
    type.firstCopy = static_cast<uint8_t>(first);
    type.lastCopy = static_cast<uint8_t>(last);
    type.copyCount = static_cast<uint8_t>(last - first + 1);
    for (int i = first; i < last; ++i) program().copies[i].nextCopy = static_cast<int16_t>(i + 1);
    program().copies[last].nextCopy = static_cast<int16_t>(last);
  }
  std::string workFile() const { return test_.readFile("TEMP!.S89"); }
  // One area serves the types in turn, so what it holds depends on the type loaded or switched
  // last; status bytes are kept per type.
  uint8_t* paged() { return program().data.paged.data(); }
  uint8_t* status(int formType) { return program().data.fieldStatus[formType].data(); }

  testing::TestProgram test_;
};

TEST_F(CopiesTest, CopiesOfAMultiCopyTypeTakeTurnsThroughTheWorkFile) {
  ASSERT_TRUE(switchResidentCopy(program(), PAYMENTS, 1));
  EXPECT_EQ(workFile().size(), 0u);
  initCopyData(program(), PAYMENTS);
  setMoney(paged(), 111);
  setMoney(paged() + 24, 7);  // row 6: not on the screen, still the copy's data
  status(PAYMENTS)[4] = 0x85;

  // The second copy's first opening: the first copy's record is appended, the second is blank.
  ASSERT_TRUE(switchResidentCopy(program(), PAYMENTS, 2));
  EXPECT_EQ(workFile().size(), 33u);
  EXPECT_EQ(program().copies[1].workOffset, 0);
  EXPECT_EQ(program().formTypes[PAYMENTS].residentCopy, 2);
  EXPECT_EQ(moneyAt(paged()), 0);
  EXPECT_EQ(status(PAYMENTS)[4], 0);
  setMoney(paged(), 222);
  status(PAYMENTS)[4] = 0x02;

  ASSERT_TRUE(switchResidentCopy(program(), PAYMENTS, 1));
  EXPECT_EQ(workFile().size(), 66u);
  EXPECT_EQ(program().copies[2].workOffset, 33);
  EXPECT_EQ(moneyAt(paged()), 111);
  EXPECT_EQ(moneyAt(paged() + 24), 7);
  EXPECT_EQ(status(PAYMENTS)[4], 0x85);

  ASSERT_TRUE(switchResidentCopy(program(), PAYMENTS, 2));
  ASSERT_TRUE(switchResidentCopy(program(), PAYMENTS, 1));
  const std::string file = workFile();
  ASSERT_EQ(file.size(), 66u);  // rewritten in place
  EXPECT_EQ(moneyAt(reinterpret_cast<const uint8_t*>(file.data())), 111);
  // The fifth status byte closes each record: 28 + 4 = 32, and 33 + 32 = 65 for copy 2.
  EXPECT_EQ(static_cast<uint8_t>(file[32]), 0x85);
  EXPECT_EQ(moneyAt(reinterpret_cast<const uint8_t*>(file.data()) + 33), 222);
  EXPECT_EQ(static_cast<uint8_t>(file[65]), 0x02);
}

TEST_F(CopiesTest, SwappingReachesTheTypeEvenWhenAnotherIsCurrent) {
  ASSERT_TRUE(switchResidentCopy(program(), PAYMENTS, 1));
  initCopyData(program(), PAYMENTS);
  setMoney(paged() + 4, 41);
  ASSERT_TRUE(loadScreenDefinition(program(), MINIMUM_TAX));
  setMoney(paged(), 99);

  // The area holds the minimum tax data now. The payments data must come back first, or 99 would
  // be written out as part of copy 1.
  ASSERT_TRUE(switchResidentCopy(program(), PAYMENTS, 2));
  EXPECT_EQ(program().screens.pagedType, PAYMENTS);
  ASSERT_TRUE(switchResidentCopy(program(), PAYMENTS, 1));
  EXPECT_EQ(moneyAt(paged() + 4), 41);
  ASSERT_TRUE(loadScreenDefinition(program(), MINIMUM_TAX));
  EXPECT_EQ(moneyAt(paged()), 99);
}

TEST_F(CopiesTest, ASingleCopyTypeNeverWritesToTheWorkFile) {
  addCopy(3, MINIMUM_TAX, 1);
  addCopy(4, MINIMUM_TAX, 2);
  ASSERT_TRUE(loadScreenDefinition(program(), MINIMUM_TAX));
  EXPECT_TRUE(switchResidentCopy(program(), MINIMUM_TAX, 3));
  EXPECT_TRUE(switchResidentCopy(program(), MINIMUM_TAX, 4));
  // Two copies stand in the table, yet nothing is written: only the resident number changes.
  EXPECT_EQ(program().formTypes[MINIMUM_TAX].residentCopy, 4);
  EXPECT_EQ(workFile().size(), 0u);
  EXPECT_EQ(program().copies[3].workOffset, -1);
}

TEST_F(CopiesTest, AFailedTransferIsReportedAndTheCopyStillBecomesResident) {
  ASSERT_TRUE(switchResidentCopy(program(), PAYMENTS, 1));
  program().files().close(program().workFile);
  program().workFile = WORK_FILE_INVALID;
  const int bells = test_.console().bells;

  // The switch has copy 1 to write out and no file to write to. It answers false but still moves
  // on to copy 2, so a false answer does not mean that the old copy stayed.
  EXPECT_FALSE(switchResidentCopy(program(), PAYMENTS, 2));
  EXPECT_EQ(program().formTypes[PAYMENTS].residentCopy, 2);
  EXPECT_EQ(test_.console().bells, bells + 1);
  EXPECT_NE(test_.screenRow(24).find("Error with temp storage file"), std::string::npos);
}

TEST_F(CopiesTest, EitherTransferFailingMakesTheSwitchFail) {
  // These three switches leave a record for both copies in the file, so each later switch has one
  // to write and one to read.
  ASSERT_TRUE(switchResidentCopy(program(), PAYMENTS, 1));
  ASSERT_TRUE(switchResidentCopy(program(), PAYMENTS, 2));
  setMoney(paged(), 222);
  ASSERT_TRUE(switchResidentCopy(program(), PAYMENTS, 1));

  // The record of copy 1 cannot be written in full; copy 2 still comes back.
  program().files().writeBudget = 10;
  EXPECT_FALSE(switchResidentCopy(program(), PAYMENTS, 2));
  EXPECT_EQ(program().formTypes[PAYMENTS].residentCopy, 2);
  EXPECT_EQ(moneyAt(paged()), 222);
  EXPECT_NE(test_.screenRow(24).find("Error with temp storage file"), std::string::npos);

  // Copy 1's record cannot be positioned at; the write of copy 2 succeeds.
  program().files().writeBudget.reset();
  // -1 would mean that there is no record and bring up a blank copy, so another negative offset is
  // needed to make the positioning fail.
  program().copies[1].workOffset = -5;
  EXPECT_FALSE(switchResidentCopy(program(), PAYMENTS, 1));
  EXPECT_EQ(program().formTypes[PAYMENTS].residentCopy, 1);
}

TEST_F(CopiesTest, ANewMainFormIsBlankWithFilingStatusOne) {
  testing::nameFormType(program(), FORM_RESIDENT, "IT201", "Resident return", 1);
  ScreenFileBuilder file;
  // Fields take their row numbers in the order of these calls, 0 to 23, so a field added or
  // dropped would shift the rows after it.
  file.text(1, 1, 0, "IT-201").field({.kind = 'A', .width = 25});
  for (int row = 1; row <= 18; ++row) file.field({.kind = 'B', .width = 1});
  file.field({.kind = 'Y', .width = 1})
      .field({.kind = 'B', .width = 1})
      .field({.kind = 'B', .width = 1})
      .field({.kind = 'I', .width = 2})
      .field({.kind = '$', .width = 10});
  test_.writeFile("IT201.S89", file.bytes());
  ASSERT_TRUE(loadScreenDefinition(program(), FORM_RESIDENT));
  auto& resident = program().data.resident;
  // Filled with a value no blank field has, so a byte left unwritten shows up.
  resident.fill(0xEE);
  std::memset(status(FORM_RESIDENT), 0x81, 30);

  initCopyData(program(), FORM_RESIDENT);

  EXPECT_EQ(std::string(reinterpret_cast<const char*>(resident.data()), 26),
            std::string(25, ' ') + '\0');
  EXPECT_EQ(resident[26], ' ');   // row 3, a one-character field
  EXPECT_EQ(resident[27], 0);     // beyond the fields: blank too, no earlier value
  EXPECT_EQ(resident[350], '1');  // row 18
  EXPECT_EQ(resident[351], '_');  // row 19
  EXPECT_EQ(resident[354], 0);    // row 22
  EXPECT_EQ(resident[355], 0);
  EXPECT_EQ(moneyAt(resident.data() + 450), 0);  // row 23
  EXPECT_EQ(status(FORM_RESIDENT)[23], 0);
  // The screen has fields 0 to 23; the status beyond them is not touched.
  EXPECT_EQ(status(FORM_RESIDENT)[24], 0x81);
}

TEST_F(CopiesTest, ClearingTheReturnForgetsItsCopiesAndEarningsEntries) {
  testing::nameFormType(program(), 5, "NYC", "City earnings", 9);  // more than there is room for
  testing::nameFormType(program(), 6, "YON", "Yonkers earnings", 2);
  CarryBlock& carry = program().carry;
  // Entry 0 is filled as well; the whole-block comparison below expects it zero, while entries 1
  // and 2 get a blank code.
  for (int n = 0; n < 3; ++n) {
    carry.setCityEarningsCode(n, 'C');
    carry.setCityEarningsTax(n, 500);
    carry.setYonkersEarningsCode(n, 'Y');
    carry.setYonkersEarningsTax(n, 700);
  }
  carry.setMinimumTaxState(4200);
  carry.setEstimatedPayment(5, 900);
  program().formTypes[PAYMENTS].residentCopy = 2;

  clearReturn(program());

  for (int t = 1; t < FORM_TYPE_COUNT; ++t) {
    const FormType& type = program().formTypes[t];
    EXPECT_EQ(type.copyCount + type.firstCopy + type.lastCopy + type.residentCopy, 0) << t;
  }
  for (int n = 1; n < 3; ++n) {
    EXPECT_EQ(carry.cityEarningsCode(n), ' ');
    EXPECT_EQ(carry.cityEarningsTax(n), 0);
    EXPECT_EQ(carry.yonkersEarningsCode(n), ' ');
    EXPECT_EQ(carry.yonkersEarningsTax(n), 0);
  }
  // Everything else of the block is zero: the next return starts from nothing.
  CarryBlock expected;
  for (int n = 1; n < 3; ++n) {
    expected.setCityEarningsCode(n, ' ');
    expected.setYonkersEarningsCode(n, ' ');
  }
  EXPECT_EQ(carry.bytes, expected.bytes);
  EXPECT_STREQ(program().returnName.data(), "        ");
  EXPECT_STREQ(program().returnDescription.data(), std::string(25, ' ').c_str());
  // Clearing leaves the table's last index as SetUp made it, so it does not tell how many copies
  // the return has.
  EXPECT_EQ(program().copies.lastCopyIndex, 2);
  // No main form: there is no return to go back to.
  EXPECT_EQ(program().copies[0].formType, 0);
}

TEST_F(CopiesTest, TheNthCopyFollowsTheTypesChain) {
  addCopy(3, 9, 1);
  addCopy(4, 9, 2);
  addCopy(5, 9, 3);
  chain(9, 3, 5);
  EXPECT_EQ(nthCopyOfType(program(), 9, 1), 3);
  EXPECT_EQ(nthCopyOfType(program(), 9, 2), 4);
  EXPECT_EQ(nthCopyOfType(program(), 9, 3), 5);
  EXPECT_EQ(nthCopyOfType(program(), 9, 4), 5);  // the last copy points at itself
  // The main form types answer 0, their fixed place in the table, even here where no main form was
  // added.
  EXPECT_EQ(nthCopyOfType(program(), FORM_RESIDENT, 1), 0);
  EXPECT_EQ(nthCopyOfType(program(), FORM_NONRESIDENT, 2), 0);
  EXPECT_EQ(nthCopyOfType(program(), 10, 1), -1);  // a type without copies
}

class StatementCopyTest : public CopiesTest {
 protected:
  void SetUp() override {
    CopiesTest::SetUp();
    testing::nameFormType(program(), FORM_RESIDENT, "IT201", "Resident return", 1);
    testing::nameFormType(program(), FORM_STATEMENT, "STMT", "Attaching statement", 5);
    addCopy(3, FORM_STATEMENT, 1);
    FormCopy& statement = program().copies[3];
    statement.parentType = FORM_RESIDENT;
    std::strcpy(statement.lineLabel.data(), "12");
    statement.copyName.fill(0);
    selectFormType(program(), FORM_STATEMENT);
  }
  std::string heading() { return reinterpret_cast<const char*>(paged()); }
};

TEST_F(StatementCopyTest, LeavingAStatementNamesItAfterItsOwnTitle) {
  // The title starts at 41, behind a heading of 40 characters and its terminator. Of its 32
  // characters the name keeps 20.
  std::strcpy(reinterpret_cast<char*>(paged() + 41), "Depreciation schedule for rental");
  onLeaveCopy(program(), FORM_STATEMENT, 3);
  EXPECT_STREQ(program().copies[3].copyName.data(), "Depreciation schedul");

  std::strcpy(reinterpret_cast<char*>(paged() + 41), "Rent");
  onLeaveCopy(program(), FORM_STATEMENT, 3);
  EXPECT_STREQ(program().copies[3].copyName.data(), "Rent                ");

  // With a limit of one copy the name is left as it was, so "Other" does not replace "Rent".
  program().formTypes[FORM_STATEMENT].maxCopies = 1;
  std::strcpy(reinterpret_cast<char*>(paged() + 41), "Other");
  onLeaveCopy(program(), FORM_STATEMENT, 3);
  EXPECT_STREQ(program().copies[3].copyName.data(), "Rent                ");
}

TEST_F(StatementCopyTest, EnteringAStatementHeadsItWithTheFormAndLineItSupports) {
  // Overwrites the terminator too, so an old heading cannot pass for a new one.
  std::memset(paged(), 'x', 41);
  onEnterCopy(program(), FORM_STATEMENT, 3);
  EXPECT_EQ(heading(), "Resident return Line 12");

  program().formTypes[FORM_RESIDENT].title = "A title much too long to fit the heading row";
  onEnterCopy(program(), FORM_STATEMENT, 3);
  EXPECT_EQ(heading(), "A title much too long to fit the heading");  // 40 characters

  std::memset(paged(), 'x', 41);
  // Another form type's copy gets no heading, and the area keeps its x.
  onEnterCopy(program(), PAYMENTS, 1);
  EXPECT_EQ(paged()[0], 'x');
}

}  // namespace
}  // namespace nytax
