/*
 * Runs validateField on one made-up field at a time and checks its answer, the stored bytes, the
 * message on row 24 and the bell. The answer 1 lets the value stand and 0 refuses it. CheckedField
 * builds the field and makes it the program's current table; the parameterized test feeds it a
 * table of cases, and a second table compares the full text of the refusals. A check may change
 * the bytes even when it refuses them, so they are compared after both answers.
 */
#include "session/validation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "forms/form_fields.h"
#include "forms/message_texts.h"
#include "support/case_name.h"
#include "support/test_program.h"

namespace nytax {
namespace {

struct Case {
  const char* name;
  int formType;
  const char* label;
  std::string value;  // stored bytes (texts without the terminator)
  char filingStatus;
  int expected;            // validateField's answer
  int message;             // message shown on failure, 0 when none
  std::string afterwards;  // the stored bytes after the check
};

class ValidationTest : public ::testing::TestWithParam<Case> {};

// The message on row 24 carries the text of the numbered message without its class
// character.
bool showsMessage(testing::TestProgram& test, int number) {
  return test.screenRow(24).find(messageText(number) + 1) != std::string::npos;
}

// A field of the label holding the value, the only field of the current tables, checked
// with the filing status.
struct CheckedField {
  // A value may hold at most 16 bytes, as validate copies it here whole; the longest ones have 12.
  uint8_t storage[16] = {};
  FieldDescriptor field;

  int validate(Program& program, int formType, const char* label, const std::string& value,
               char filingStatus) {
    // The filing status goes to row 18 of form 1 whatever form is checked. It must be there before
    // validateField runs, because the EE rule for 2 depends on it.
    writeChar(program, 1, 18, filingStatus);
    std::memcpy(storage, value.data(), value.size());
    field.lineLabel = label;
    field.storage = storage;
    // The width follows from the value, so a case must write out its trailing blanks: "applied"
    // with five blanks makes a field of 12.
    field.width = static_cast<uint8_t>(value.size());
    program.screens.currentFields = &field;
    return validateField(program, formType, 0);
  }
};

TEST_P(ValidationTest, AppliesTheRuleOfTheLabel) {
  const Case& c = GetParam();
  testing::TestProgram test;
  CheckedField checked;
  uint8_t* storage = checked.storage;
  EXPECT_EQ(checked.validate(test.program(), c.formType, c.label, c.value, c.filingStatus),
            c.expected);
  // Comparing by the length of afterwards takes in zero bytes, at which a C string would end.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(storage), c.afterwards.size()), c.afterwards);
  if (c.message != 0) {
    EXPECT_TRUE(showsMessage(test, c.message)) << test.screenRow(24);
  } else {
    EXPECT_EQ(test.console().bells, 0);
  }
}

// Months and days are two-byte numbers, low byte first: 13 is 0x0D 0x00. The length 2 is passed
// because without it the string would end before the zero byte.
const std::string MM13("\x0d\x00", 2);
const std::string MM12("\x0c\x00", 2);
const std::string DD32("\x20\x00", 2);
const std::string DD31("\x1f\x00", 2);

// A lower-case "y" is refused as a mark but stays in the field as "Y". Month and day have separate
// limits, which lets February 31 pass, while day 32 and the year 05 give message 31. On form 10,
// 13-02-90 fails as a date with 31, whereas 12-31-89 is a proper date but too early for DT2 and
// gives 36. The DT1 rule does not reach form 3, and the unknown label ZZ accepts its text
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Codes, ValidationTest,
    ::testing::Values(
        // Joint answer: blank becomes 1; 2 needs a joint filing status.
        Case{"JointAnswerBlankBecomes1", 1, "EE", " ", '1', 1, 0, "1"},
        Case{"JointAnswer2WithoutAJointStatus", 1, "EE", "2", '1', 0, 21, "2"},
        Case{"JointAnswer2WithAJointStatus", 1, "EE", "2", '2', 1, 0, "2"},
        Case{"JointAnswer3", 1, "EE", "3", '2', 0, 2, "3"},
        Case{"Month13", 1, "mm", MM13, '1', 0, 2, MM13},
        Case{"Month12", 1, "mm", MM12, '1', 1, 0, MM12},
        Case{"Day32", 1, "dd", DD32, '1', 0, 2, DD32},
        Case{"Day31", 1, "dd", DD31, '1', 1, 0, DD31},
        Case{"DateInMonth13", 1, "MDY", "13-01-89", '1', 0, 31, "13-01-89"},
        Case{"DateOfZeros", 1, "MDY", "00-00-89", '1', 1, 0, "00-00-89"},
        Case{"DateOfAnotherYear", 1, "MDY", "01-15-05", '1', 0, 31, "01-15-05"},
        Case{"DateOfFebruary31", 1, "MDY", "02-31-89", '1', 1, 0, "02-31-89"},
        Case{"DateOnDay32", 1, "MDY", "01-32-89", '1', 0, 31, "01-32-89"},
        Case{"BlankDate", 1, "MDY", "        ", '1', 1, 0, "        "},
        Case{"DateSeeStatement", 1, "MDY", "See Stmt", '1', 1, 0, "See Stmt"},
        Case{"MarkXInLowerCase", 2, "X", "x", '1', 1, 0, "X"},
        Case{"MarkOtherThanX", 2, "X", "y", '1', 0, 2, "Y"},
        Case{"MarkUnderscore", 2, "X", "_", '1', 1, 0, "_"},
        Case{"Type3", 2, "T", "3", '1', 1, 0, "3"}, Case{"Type4", 2, "T", "4", '1', 0, 2, "4"},
        // Preparer numbers: the words, a blank start, or digits, dashes and blanks.
        Case{"PreparerNumberApplied", 1, "P4", "applied     ", '1', 1, 0, "APPLIED     "},
        Case{"PreparerNumberDigits", 1, "P4", "123-45-6789 ", '1', 1, 0, "123-45-6789 "},
        Case{"PreparerNumberWithALetter", 1, "P4", "123-4A-6789 ", '1', 0, 2, "123-4A-6789 "},
        // The upper case stays although the value is refused.
        Case{"PreparerNumberWithALowerCaseLetter", 1, "P4", "123-4a-6789 ", '1', 0, 2,
             "123-4A-6789 "},
        Case{"PreparerNumberBlankStart", 1, "P4", "          zz", '1', 1, 0, "          ZZ"},
        // Filing status check of the main forms, on the filing status line only.
        Case{"NonresidentFilingStatus6", 11, "F1", "6", '6', 0, 2, "6"},
        Case{"NonresidentFilingStatus5", 11, "F1", "5", '5', 1, 0, "5"},
        Case{"FilingStatusOfASupportingForm", 2, "F1", "6", '6', 1, 0, "6"},
        // Payment dates of the penalty form.
        Case{"PaymentBefore1989", 10, "DT1", "12-31-88", '1', 0, 35, "12-31-88"},
        Case{"PaymentOnJanuary1", 10, "DT1", "01-01-89", '1', 1, 0, "01-01-89"},
        Case{"SecondDateIn1989", 10, "DT2", "12-31-89", '1', 0, 36, "12-31-89"},
        Case{"SecondDateIn1990", 10, "DT2", "01-02-90", '1', 1, 0, "01-02-90"},
        Case{"SecondDateInMonth13", 10, "DT2", "13-02-90", '1', 0, 31, "13-02-90"},
        Case{"SecondDateSeeStatement", 10, "DT2", "See Stmt", '1', 1, 0, "See Stmt"},
        Case{"PaymentDateOnAnotherForm", 3, "DT1", "12-31-88", '1', 1, 0, "12-31-88"},
        Case{"UnknownLabel", 1, "ZZ", "anything", '1', 1, 0, "anything"}),
    testing::CaseName());

// A refusal of message 2 says what the check allows.
TEST(ValidationTest, ARefusalSaysWhatIsAllowed) {
  const struct {
    int formType;
    const char* label;
    std::string value;
    const char* message;
  } cases[] = {
      {1, "EE", "3", "Invalid value: 1 or 2"},
      {1, "mm", MM13, "Invalid value: at most 12"},
      {1, "dd", DD32, "Invalid value: at most 31"},
      {2, "X", "y", "Invalid value: X or blank"},
      {2, "T", "4", "Invalid value: 1, 2, 3 or blank"},
      {1, "P4", "123-4A-6789 ", "Invalid value: 123-45-6789, APPLIED, NRA, DECEDENT"},
      {1, "F1", "6", "Invalid value: 1 to 5"},
  };
  for (const auto& c : cases) {
    testing::TestProgram test;
    CheckedField checked;
    // The first byte of the value also serves as the filing status, which gives the F1 case 6 in
    // both places.
    EXPECT_EQ(checked.validate(test.program(), c.formType, c.label, c.value, c.value[0]), 0)
        << c.label;
    const std::string shown = test.screenRow(24).substr(2, 51);
    // Trailing blanks are cut off. On a blank row the search gives npos, and npos + 1 is 0, so the
    // text would compare as empty.
    EXPECT_EQ(shown.substr(0, shown.find_last_not_of(' ') + 1), c.message);
    EXPECT_EQ(test.console().bells, 1) << c.label;
  }
}

TEST(ValidationTest, FieldWithoutLabelIsNeverChecked) {
  testing::TestProgram test;
  uint8_t storage[2] = {'?', 0};
  // The label is left unset, so no rule applies and even '?' gets the answer 1.
  FieldDescriptor field;
  field.storage = storage;
  test.program().screens.currentFields = &field;
  EXPECT_EQ(validateField(test.program(), 1, 0), 1);
  EXPECT_EQ(storage[0], '?');
}

}  // namespace
}  // namespace nytax
