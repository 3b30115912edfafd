/*
 * Checks the reader of the federal field table and the two writers that work from its result. A
 * sample of two forms goes through parseFederalFields, then into federalFieldsHeader, which gives
 * C++ tables and constants, and federalFieldsReference, which gives a Markdown list. Sources with
 * one fault apiece must come back as a single diagnostic naming file and line. Last, the shipped
 * table is parsed and its list compared with the copy kept in docs.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "federal/federal_fields_header.h"
#include "federal/federal_fields_reference.h"
#include "federal/federal_fields_source.h"
#include "support/case_name.h"

namespace nytax::federal {
namespace {

// Holds a field of each kind, plus a comment and a blank line that count towards line numbers but
// give no field. The tests below rely on these exact numbers, names and captions, so a change here
// has to be carried into their expected strings.
const char* const TWO_FORMS =
    "# a comment\n"
    "form 1 f1040 \"Form 1040\"\n"
    "field 0 first_name text 15 \"Your first name\"\n"
    "field 16 filing_status char \"12345\" \"Filing status\"\n"
    "\n"
    "field 60 children short 0 99 \"Line 6c: children\"\n"
    "field 80 business_income amount signed \"Line 12: business income or (loss)\"\n"
    "form 18 w2 \"Form W-2\"\n"
    "field 15 state_tax_withheld amount \"Box 17: state income tax\"\n";

// Binary mode keeps line ends as they are on disk, which matters to the exact comparison in the
// last test. A file that cannot be opened gives an empty string, not an error.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(FederalFieldsSource, ReadsEachFormWithItsFieldsKindsAndCaptions) {
  const ParsedFederalFields parsed = parseFederalFields(TWO_FORMS, "t.fields");
  // The message after << is evaluated only when the assertion fails, so errors[0] is not touched
  // while the list is empty. The assertions on sizes likewise stop the test before an index could
  // run past the end.
  ASSERT_TRUE(parsed.errors.empty()) << screens::formatDiagnostic(parsed.errors[0]);
  ASSERT_EQ(parsed.source.forms.size(), 2u);
  const FormSpec& f1040 = parsed.source.forms[0];
  EXPECT_EQ(f1040.number, 1);
  EXPECT_EQ(f1040.name, "f1040");
  EXPECT_EQ(f1040.title, "Form 1040");
  ASSERT_EQ(f1040.fields.size(), 4u);
  const FieldSpec& text = f1040.fields[0];
  EXPECT_EQ(text.kind, 'A');
  EXPECT_EQ(text.width, 15);
  EXPECT_EQ(text.caption, "Your first name");
  EXPECT_EQ(f1040.fields[1].kind, 'B');
  EXPECT_EQ(f1040.fields[1].characters, "12345");
  EXPECT_EQ(f1040.fields[2].kind, 'I');
  EXPECT_EQ(f1040.fields[2].lowest, 0);
  EXPECT_EQ(f1040.fields[2].highest, 99);
  EXPECT_EQ(f1040.fields[3].kind, '$');
  EXPECT_TRUE(f1040.fields[3].signedAmount);
  EXPECT_EQ(f1040.fields[3].line, 7);
  EXPECT_FALSE(parsed.source.forms[1].fields[0].signedAmount);
}

TEST(FederalFieldsSource, WritesTheTablesAndTheNamesOfEachForm) {
  const std::string header = federalFieldsHeader(parseFederalFields(TWO_FORMS, "t").source);
  // The search text runs across line ends, so it fixes the order of the rows as well. Ending it
  // with the closing brace proves that no third form follows w2.
  EXPECT_NE(header.find("inline constexpr FederalFormEntry FEDERAL_FORMS[] = {\n"
                        "    {1, \"f1040\", \"Form 1040\"},\n"
                        "    {18, \"w2\", \"Form W-2\"},\n};\n"),
            std::string::npos)
      << header;
  // The characters "12345" stand in their own column, and the amount searched for next has an
  // empty string there. The flag before the name is false here and true for business_income, which
  // was declared signed.
  EXPECT_NE(header.find("    {1, 16, 'B', 0, \"12345\", 0, 0, false, \"filing_status\",\n"
                        "     \"Filing status\"},\n"),
            std::string::npos)
      << header;
  EXPECT_NE(header.find("    {1, 80, '$', 0, \"\", 0, 0, true, \"business_income\",\n"),
            std::string::npos);
  // FORM is the federal form number and each field name becomes a constant equal to its field
  // number. The text runs to the closing line, so w2 may hold nothing beyond its single field.
  EXPECT_NE(header.find("namespace federal::w2 {\n"
                        "constexpr int FORM = 18;\n"
                        "constexpr int state_tax_withheld = 15;\n"
                        "}  // namespace federal::w2\n"),
            std::string::npos)
      << header;
}

TEST(FederalFieldsSource, ListsTheFieldsOfEachFormForPeople) {
  const std::string list = federalFieldsReference(parseFederalFields(TWO_FORMS, "t").source);
  EXPECT_NE(list.find("## Form W-2 (`w2`, federal form 18)\n\n"
                      "| Field | Name | Kind | Caption |\n"
                      "|---:|---|---|---|\n"
                      "| 15 | `state_tax_withheld` | amount | Box 17: state income tax |\n"),
            std::string::npos)
      << list;
  // The character set "12345" is spelled out as five separate choices.
  EXPECT_NE(list.find("| 16 | `filing_status` | one of `1` `2` `3` `4` `5` | Filing status |\n"),
            std::string::npos);
  EXPECT_NE(list.find("| 60 | `children` | number 0 to 99 | Line 6c: children |\n"),
            std::string::npos);
  // This stops at the kind column and leaves the caption unchecked. The plain amount of w2 above
  // must read just "amount", so the two together show that the signed mark changes the wording.
  EXPECT_NE(list.find("| 80 | `business_income` | amount, may be below zero |"), std::string::npos);
}

// One faulty source and the whole diagnostic it must give, file name and line included. The name
// becomes part of the test's name through CaseName, so it must be unique in the suite and made of
// characters GoogleTest accepts.
struct SourceFault {
  const char* name;
  std::string text;
  std::string message;  // "t.fields:LINE: ..."
};

class FederalFieldsSourceFails : public ::testing::TestWithParam<SourceFault> {};

TEST_P(FederalFieldsSourceFails, AtTheLineOfTheFault) {
  const ParsedFederalFields parsed = parseFederalFields(GetParam().text, "t.fields");
  // Exactly one error is wanted: a fault must not set off further messages about the same source.
  // Stopping here also keeps errors[0] from being read when nothing was reported.
  ASSERT_EQ(parsed.errors.size(), 1u) << GetParam().text;
  EXPECT_EQ(screens::formatDiagnostic(parsed.errors[0]), GetParam().message);
}

const std::string FORM = "form 1 f1040 \"Form 1040\"\n";

INSTANTIATE_TEST_SUITE_P(
    Sources, FederalFieldsSourceFails,
    ::testing::Values(
        SourceFault{"FieldBeforeTheFirstForm", "field 0 a text 5 \"A\"\n",
                    "t.fields:1: a field before the first form"},
        SourceFault{"UnknownDirective", FORM + "fields 0 a text 5 \"A\"\n",
                    "t.fields:2: unknown directive 'fields'"},
        SourceFault{"QuoteNotClosed", FORM + "field 0 a text 5 \"A\n",
                    "t.fields:2: a quote is not closed"},
        SourceFault{"LineWithoutACaption", FORM + "field 0 a amount signed\n",
                    "t.fields:2: the line does not end in a caption in quotes"},
        SourceFault{"FormNumberAbove255", "form 256 big \"Big\"\n",
                    "t.fields:1: a form number is 0 to 255"},
        SourceFault{"FormNameNotInSnakeCase", "form 1 F1040 \"Form\"\n",
                    "t.fields:1: a form name must be lower_snake_case (a-z, 0-9 and single \"_\" "
                    "between words, starting with a letter) and not a C++ keyword"},
        SourceFault{"FormNumberTwice", FORM + "form 1 again \"Again\"\n",
                    "t.fields:2: form 1 is given twice"},
        SourceFault{"FormNameTwice", FORM + "form 2 f1040 \"Again\"\n",
                    "t.fields:2: the form name \"f1040\" is given twice"},
        SourceFault{"FieldNumberAbove65535", FORM + "field 65536 a amount \"A\"\n",
                    "t.fields:2: a field number is 0 to 65535"},
        SourceFault{"FieldNameIsAKeyword", FORM + "field 0 int amount \"A\"\n",
                    "t.fields:2: a field name must be lower_snake_case (a-z, 0-9 and single \"_\" "
                    "between words, starting with a letter) and not a C++ keyword"},
        SourceFault{"TextWiderThan250", FORM + "field 0 a text 251 \"A\"\n",
                    "t.fields:2: a text's width is 1 to 250"},
        SourceFault{"CharWithoutItsCharacters", FORM + "field 0 a char \"\" \"A\"\n",
                    "t.fields:2: a char field names the characters it may hold"},
        SourceFault{"ShortRangeTheWrongWayRound", FORM + "field 0 a short 9 1 \"A\"\n",
                    "t.fields:2: a short's range is LOW HIGH, from -32768 to 32767"},
        SourceFault{"UnknownKind", FORM + "field 0 a amount negative \"A\"\n",
                    "t.fields:2: a field's kind is: text WIDTH, char \"CHARACTERS\", short LOW "
                    "HIGH, amount or amount signed"},
        SourceFault{"EmptyCaption", FORM + "field 0 a amount \"\"\n",
                    "t.fields:2: the field has no caption"},
        SourceFault{"FieldNumberTwice", FORM + "field 0 a amount \"A\"\nfield 0 b amount \"B\"\n",
                    "t.fields:3: field 0 is given twice in its form"},
        SourceFault{"FieldNameTwice", FORM + "field 0 a amount \"A\"\nfield 1 a amount \"B\"\n",
                    "t.fields:3: the field name \"a\" is given twice in its form"}),
    testing::CaseName());

// The shipped table reads without a fault, and the list in docs/ is the one it gives.
TEST(FederalFieldsSource, TheShippedListIsWrittenFromTheShippedTable) {
  // NYTAX_SOURCE_DIR has to be defined as a string by the build. The full path also serves as the
  // file name in diagnostics, so a failure points at the real table.
  const std::string source = std::string(NYTAX_SOURCE_DIR) + "/data/federal/federal.fields";
  const ParsedFederalFields parsed = parseFederalFields(readFile(source), source);
  ASSERT_TRUE(parsed.errors.empty()) << screens::formatDiagnostic(parsed.errors[0]);
  // The comparison is exact, so even a changed space or line end in the document fails it. After
  // an edit to the table, the list must be written again with the command in the message.
  EXPECT_EQ(readFile(std::string(NYTAX_SOURCE_DIR) + "/docs/federal-fields.md"),
            federalFieldsReference(parsed.source))
      << "docs/federal-fields.md is out of date: write it again with nytax89-federal-fields "
         "reference data/federal/federal.fields -o docs/federal-fields.md";
}

}  // namespace
}  // namespace nytax::federal
