/*
 * Checks the C++ header written from parsed screen sources, and the rule for the names allowed in
 * it. Small sources are parsed first, then handed together to writeFormLinesHeader, which returns
 * either the text or a list of errors. Clashes between forms show up only at that second step, so
 * the faulty cases still have to parse without error.
 */
#include "screens/form_lines_header.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/line_names.h"
#include "screens/screen_source_parser.h"
#include "support/case_name.h"

namespace nytax::screens {
namespace {

// Uses EXPECT because GoogleTest's ASSERT macros return without a value and cannot stand in a
// function that returns one. After a parse error the test is marked failed but goes on with
// whatever source was read.
ScreenSource parsed(const std::string& text, const std::string& file = "fixture.src") {
  ParsedSource result = parseScreenSource(text, file);
  EXPECT_TRUE(result.errors.empty()) << formatDiagnostic(result.errors.front());
  return result.source;
}

// The fields are deliberately out of order, 1 before 0, and field 6 has no name.
const char* const PAYMENTS =
    "form 8 estimated_payments\npage 1\n 3 |1 ____ 2 ____\n 4 |Total ____\n"
    "field 1 $ 4 name second\nfield 0 $ 4 label 1 name first\nfield 6 Z 4 calc\n";
const char* const MAIN_SCREEN = "form 0 main_screen\npage 1\n 3 |Menu _\nfield 0 B 1\n";

TEST(FormLinesHeader, EnumeratesEveryFormTypeAndNamesTheRowsOfEachForm) {
  // The payments form, type 8, is passed before the main screen, type 0, so that the order checked
  // at the end cannot come from the order of the arguments.
  const FormLinesHeader header =
      writeFormLinesHeader({parsed(PAYMENTS), parsed(MAIN_SCREEN, "main.src")});
  ASSERT_TRUE(header.errors.empty());
  const std::string& text = header.text;
  EXPECT_NE(text.find("enum class FormKind : int {\n"
                      "  MAIN_SCREEN = 0,\n"
                      "  SPARE_1 = 1,\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("  ESTIMATED_PAYMENTS = 8,\n"), std::string::npos);
  // Types without a source are filled in as SPARE_n, up to 14, although the highest type given is
  // 8.
  EXPECT_NE(text.find("  SPARE_14 = 14,\n};\n"), std::string::npos);
  // Rows in row order, whatever the order of the field lines; unnamed rows have no constant.
  EXPECT_NE(text.find("namespace lines::estimated_payments {\n"
                      "constexpr int TYPE = formType(FormKind::ESTIMATED_PAYMENTS);\n"
                      "constexpr int first = 0;\n"
                      "constexpr int second = 1;\n"
                      "}  // namespace lines::estimated_payments\n"),
            std::string::npos)
      << text;
  // The closing brace directly after TYPE shows that the main screen's one field, which is
  // unnamed, adds nothing.
  EXPECT_NE(text.find("namespace lines::main_screen {\n"
                      "constexpr int TYPE = formType(FormKind::MAIN_SCREEN);\n}"),
            std::string::npos);
  // The main screen (type 0) comes first.
  EXPECT_LT(text.find("lines::main_screen"), text.find("lines::estimated_payments"));
}

// A set of sources, one string per file, that parse singly but cannot share a header.
struct FormFault {
  const char* name;
  std::vector<std::string> sources;
  std::string first;  // the first message, "file:line: ..."
};

class FormLinesHeaderFails : public ::testing::TestWithParam<FormFault> {};

TEST_P(FormLinesHeaderFails, AtTheFormLine) {
  std::vector<ScreenSource> sources;
  for (size_t i = 0; i < GetParam().sources.size(); ++i) {
    // Files are named by position, s0.src, s1.src, which is how the expected messages refer to
    // them.
    sources.push_back(parsed(GetParam().sources[i], "s" + std::to_string(i) + ".src"));
  }
  const FormLinesHeader header = writeFormLinesHeader(sources);
  ASSERT_FALSE(header.errors.empty());
  // Any error means no text at all, not a partial header. Only the first message is compared, so
  // more may follow it.
  EXPECT_TRUE(header.text.empty());
  EXPECT_EQ(formatDiagnostic(header.errors[0]), GetParam().first);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, FormLinesHeaderFails,
    ::testing::Values(FormFault{"FormWithoutAName",
                                {"# the payments\nform 8\npage 1\n 3 |_\nfield 0 $ 1\n"},
                                "s0.src:2: the form has no name (\"form N NAME\")"},
                      FormFault{
                          "FormNameTwice",
                          {PAYMENTS, "form 9 estimated_payments\npage 1\n 3 |_\nfield 0 $ 1\n"},
                          "s1.src:1: the form name \"estimated_payments\" is already s0.src's"},
                      FormFault{"FormTypeTwice",
                                {PAYMENTS, "form 8 payments\npage 1\n 3 |_\nfield 0 $ 1\n"},
                                "s1.src:1: form type 8 is already s0.src's"}),
    testing::CaseName());

TEST(LineNames, AreLowerSnakeCaseWordsThatAreNoKeyword) {
  for (const char* name : {"wages", "line_2", "it2105_9", "a", "x1_y2_z3"}) {
    EXPECT_TRUE(isLineName(name)) << name;
  }
  // Names become C++ constants, so keywords are refused, among them xor_eq, an operator spelled as
  // a word. The last entry has a letter outside ASCII, written as its UTF-8 bytes.
  for (const char* name : {"", "Wages", "2nd", "_wages", "wages_", "two__words", "with-dash", "int",
                           "return", "xor_eq", "caf\xc3\xa9"}) {
    EXPECT_FALSE(isLineName(name)) << name;
  }
}

}  // namespace
}  // namespace nytax::screens
