// Federal values reaching their state lines: each kind of value, the lines that sum several
// federal fields, fields the mapping does not know, and priming more than once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prime_fixture.h"
#include "support/case_name.h"

namespace nytax {
namespace {

using testing::FederalFileBuilder;
using testing::PrimeFixture;

class PrimeFieldsTest : public ::testing::TestWithParam<int> {
 protected:
  PrimeFieldsTest() : f(GetParam()) {}
  // The state line for a resident or a nonresident return.
  int line(int resident, int nonresident) const {
    return GetParam() == FORM_RESIDENT ? resident : nonresident;
  }
  PrimeFixture f;
};

INSTANTIATE_TEST_SUITE_P(BothMainForms, PrimeFieldsTest,
                         ::testing::Values(FORM_RESIDENT, FORM_NONRESIDENT), [](const auto& info) {
                           return info.param == FORM_RESIDENT ? "Resident" : "Nonresident";
                         });

TEST_P(PrimeFieldsTest, EachKindOfValueReachesItsStateLine) {
  const int main = GetParam();
  FederalFileBuilder file;
  file.form(1)
      .text(0, "DOE JOHN Q", 25)
      .text(11, "ALBANY", 25)
      .character(16, '2')
      .shortValue(64, 3)
      .amount(74, 4567890)
      .amount(142, -1250)
      .form(12)
      .shortValue(21, 2)
      .form(15)
      .text(9, "NY 12207", 10)
      .amount(72, 31400);
  ASSERT_EQ(f.prime("DOE", file), 1);

  EXPECT_EQ(f.text(main, 0), "DOE JOHN Q               ");
  EXPECT_EQ(f.text(main, 9), "ALBANY    ");  // cut to the state line's ten characters
  EXPECT_EQ(f.text(main, 7), "NY 12207  ");
  EXPECT_EQ(f.flag(main, 18), '2');
  EXPECT_EQ(f.count(main, line(22, 25)), 3);
  EXPECT_EQ(f.amount(main, line(23, 26)), 4567890);
  EXPECT_EQ(f.amount(main, line(83, 106)), -1250);
  EXPECT_EQ(f.count(main, line(82, 105)), 2);
  EXPECT_EQ(f.amount(main, line(36, 52)), 31400);
}

TEST_P(PrimeFieldsTest, AFederalTextLongerThanTheStateLineIsCutToFit) {
  const int main = GetParam();
  const std::string before = f.text(main, 3);
  FederalFileBuilder file;
  file.form(1).text(0, std::string(40, 'W'), 40);
  ASSERT_EQ(f.prime("LONG", file), 1);
  EXPECT_EQ(f.text(main, 0), std::string(25, 'W'));
  // Line 3 follows line 0 in the data area.
  EXPECT_EQ(f.text(main, 3), before);
}

TEST_P(PrimeFieldsTest, TheFederalCheckMarksBecomeYesOrNo) {
  const int main = GetParam();
  f.setFlag(main, 19, 'Y');
  f.setFlag(main, 20, 'Y');
  FederalFileBuilder file;
  // Federal form 15 marks the line that is 20 on the resident and 19 on the nonresident;
  // federal form 1 leaves the other one unmarked. The typed answers give way to the file.
  file.form(1).character(main == FORM_RESIDENT ? 122 : 121, ' ').form(15).character(86, 'X');
  ASSERT_EQ(f.prime("MARKS", file), 1);
  EXPECT_EQ(f.flag(main, line(20, 19)), 'Y');
  EXPECT_EQ(f.flag(main, line(19, 20)), 'N');
}

TEST_P(PrimeFieldsTest, AnAnswerTheFileHoldsNothingForIsLeftAsTyped) {
  const int main = GetParam();
  f.setFlag(main, 19, 'Y');
  f.setFlag(main, 20, 'Y');
  FederalFileBuilder file;
  file.form(15).character(86, ' ');
  ASSERT_EQ(f.prime("ONEMARK", file), 1);
  EXPECT_EQ(f.flag(main, line(20, 19)), 'N');
  EXPECT_EQ(f.flag(main, line(19, 20)), 'Y');
}

struct DependentsCase {
  const char* name;
  std::vector<int> federalFields;  // of federal form 1: 60 has 1, 61 has 2, 62 has 4
  int16_t expected;                // the line held 9 before
};

class PrimeDependentsTest : public ::testing::TestWithParam<DependentsCase> {};

TEST_P(PrimeDependentsTest, ConsecutiveRowsSumIntoOneLine) {
  for (const int main : {FORM_RESIDENT, FORM_NONRESIDENT}) {
    PrimeFixture f(main);
    const int target = main == FORM_RESIDENT ? 78 : 100;
    f.setCount(main, target, 9);
    FederalFileBuilder file;
    file.form(1);
    for (const int field : GetParam().federalFields) {
      file.shortValue(field, static_cast<int16_t>(1 << (field - 60)));
    }
    ASSERT_EQ(f.prime("DEPS", file), 1);
    EXPECT_EQ(f.count(main, target), GetParam().expected) << "main form " << main;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrimeDependentsTest,
    ::testing::Values(DependentsCase{"AllThreeReplaceTheLine", {60, 61, 62}, 1 + 2 + 4},
                      DependentsCase{"WithoutTheFirstTheyAddToIt", {61, 62}, 9 + 2 + 4},
                      DependentsCase{"TheFirstAloneReplacesIt", {60}, 1}),
    testing::CaseName());

// The state return after priming from `file`, as bytes: the main form's values and status
// bytes, and the copy table's size.
std::string primedState(const FederalFileBuilder& file) {
  PrimeFixture f;
  f.setFlag(FORM_RESIDENT, 19, 'X');
  EXPECT_EQ(f.prime("STATE", file), 1);
  Program& program = f.program();
  return std::string(program.data.resident.begin(), program.data.resident.end()) +
         std::string(program.data.fieldStatus[FORM_RESIDENT].begin(),
                     program.data.fieldStatus[FORM_RESIDENT].end()) +
         std::to_string(program.copies.lastCopyIndex);
}

TEST(PrimeUnknownFieldsTest, FieldsInNoRowAreIgnored) {
  FederalFileBuilder unknown;
  unknown
      .amount(0, 111)  // before any form record
      .form(1)
      .amount(3, 222)
      .amount(143, 333)
      .form(14)
      .amount(27, 444)
      .form(16)
      .amount(0, 555)
      .form(99)
      .amount(999, 666);
  EXPECT_EQ(primedState(unknown), primedState(FederalFileBuilder()));
}

TEST(PrimeEmptyFileTest, AFileWithoutRecordsLeavesTheAnswersAndWithholdingAndRecalculates) {
  PrimeFixture f;
  f.setFlag(FORM_RESIDENT, 19, 'Y');
  f.setFlag(FORM_RESIDENT, 20, 'Y');
  f.setAmount(FORM_RESIDENT, 105, 10000);
  f.setAmount(FORM_RESIDENT, 106, 700);
  f.setAmount(FORM_RESIDENT, 109, 2500);
  f.program().unsavedChanges = false;
  ASSERT_EQ(f.prime("EMPTY", FederalFileBuilder()), 1);
  EXPECT_TRUE(f.program().unsavedChanges);  // the return now has the federal file's name
  EXPECT_EQ(f.flag(FORM_RESIDENT, 19), 'Y');
  EXPECT_EQ(f.flag(FORM_RESIDENT, 20), 'Y');
  EXPECT_EQ(f.amount(FORM_RESIDENT, 106), 700);
  EXPECT_EQ(f.amount(FORM_RESIDENT, 110), 13200);  // total payments, recalculated
  EXPECT_EQ(f.program().copies.lastCopyIndex, 0);
}

TEST(PrimeHeaderTest, TheFederalDescriptionReplacesTheReturns) {
  PrimeFixture f;
  std::memcpy(f.program().returnDescription.data(), "Old description          ", 25);
  FederalFileBuilder file;
  file.header("Federal 1989").carry().form(1).amount(74, 100);
  ASSERT_EQ(f.prime("HEAD", file), 1);
  EXPECT_STREQ(f.program().returnDescription.data(), "Federal 1989             ");
  EXPECT_EQ(f.amount(FORM_RESIDENT, 23), 100);  // the records after the carried bytes count
}

TEST(PrimeTwiceTest, PrimingAgainAddsTheAddingRowsAgain) {
  PrimeFixture f;
  f.setCount(FORM_RESIDENT, 78, 1);
  FederalFileBuilder file;
  file.form(1)
      .shortValue(61, 2)
      .shortValue(62, 3)
      .amount(74, 5000)
      .form(14)
      .amount(24, 700)
      .form(18)
      .amount(15, 900)
      .text(16, "NY", 2);
  ASSERT_EQ(f.prime("TWICE", file), 1);
  ASSERT_EQ(f.primeNamed("TWICE"), 1);
  EXPECT_EQ(f.count(FORM_RESIDENT, 78), 1 + 2 * (2 + 3));
  // Stored lines and the withholding totals are replaced, and the forms made the first
  // time are used again.
  EXPECT_EQ(f.amount(FORM_RESIDENT, 23), 5000);
  EXPECT_EQ(f.amount(testing::MINIMUM_TAX_FORM, 2), 700);
  EXPECT_EQ(f.amount(FORM_RESIDENT, 106), 900);
  EXPECT_EQ(f.program().copies.lastCopyIndex, 2);
}

}  // namespace
}  // namespace nytax
