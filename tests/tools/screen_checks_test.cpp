/*
 * Feeds small screen sources to compileScreenSource, and hand-built inputs to checkLabelPool and
 * checkCatalogue, then compares the diagnostics that come back as text. Faults in single lines
 * start from one valid seven-field form in which form8With swaps lines, so a case differs from a
 * compiling source only where it says; form-level cases spell out short sources of their own.
 * Capacity cases generate inputs just over a limit, usually beside one that just fits.
 */
#include "screens/screen_checks.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "screens/screen_compiler.h"
#include "support/case_name.h"

namespace nytax::screens {
namespace {

// A valid form of type 8 (seven 32-bit rows); cases replace one of its lines.
const std::vector<std::string> kForm8 = {
    "form 8",                             // 1
    "page 1",                             // 2
    " 1*|ESTIMATED TAX PAYMENTS",         // 3
    " 3 |1  __________   2  __________",  // 4
    " 4 |3  __________   4  __________",  // 5
    " 5 |5  __________   6  __________",  // 6
    " 7 |Total __________",               // 7
    "field 0 $ 10 label 1",               // 8
    "field 1 $ 10 label 2",               // 9
    "field 2 $ 10 label 3",               // 10
    "field 3 $ 10 label 4",               // 11
    "field 4 $ 10 label 5",               // 12
    "field 5 $ 10 label 6",               // 13
    "field 6 Z 10 calc skip",             // 14
};

std::string form8With(const std::map<size_t, std::string>& replacements) {
  std::string out;
  for (size_t i = 0; i < kForm8.size(); ++i) {
    const auto replaced = replacements.find(i + 1);
    out += (replaced == replacements.end() ? kForm8[i] : replaced->second) + "\n";
  }
  return out;
}

std::string form8With(size_t line, const std::string& replacement) {
  return form8With({{line, replacement}});
}

// An empty result stands for no diagnostics. Each diagnostic adds a line of its own, so comparing
// the whole string also pins their number and order.
std::string errorsOf(const std::vector<Diagnostic>& errors) {
  std::string out;
  for (const Diagnostic& d : errors) out += formatDiagnostic(d) + "\n";
  return out;
}

// Baseline for the replacement cases: with a fault in kForm8 itself, they could trip over that one
// instead of the fault they plant.
TEST(ScreenChecks, TheFixtureFormIsValid) {
  EXPECT_EQ(errorsOf(compileScreenSource(form8With({}), "f8.src").errors), "");
}

// One source and the diagnostic it must produce first; further diagnostics that follow from the
// same fault are not compared.
struct BadSource {
  const char* name;
  std::string source;
  std::string where;    // "file:line"
  std::string message;  // part of the message
};

class ScreenChecksFail : public ::testing::TestWithParam<BadSource> {};

TEST_P(ScreenChecksFail, WithFileAndLine) {
  const CompiledScreen compiled = compileScreenSource(GetParam().source, "bad.src");
  // ASSERT ends the test here when nothing was reported, because errors[0] below would read from
  // an empty vector.
  ASSERT_FALSE(compiled.errors.empty());
  // A faulty source must yield no output at all, not even the records that precede the fault.
  EXPECT_TRUE(compiled.bytes.empty());
  const std::string first = formatDiagnostic(compiled.errors[0]);
  // The two extra characters take in the ": " after the line number. Without them "bad.src:1"
  // would also match a diagnostic at "bad.src:14".
  EXPECT_EQ(first.substr(0, GetParam().where.size() + 2), GetParam().where + ": ") << first;
  EXPECT_NE(first.find(GetParam().message), std::string::npos) << first;
}

INSTANTIATE_TEST_SUITE_P(
    Form8, ScreenChecksFail,
    ::testing::Values(
        BadSource{"TextNeedsItsTerminator", form8With(8, "field 0 A 10 label 1"), "bad.src:8",
                  "needs 11 bytes"},
        BadSource{"ShortWiderThanItsStorage", form8With(8, "field 0 I 10 label 1"), "bad.src:8",
                  "has 4"},
        BadSource{"CalculatedFieldTooNarrow",
                  form8With({{7, " 7 |Total"}, {14, "field 6 Z 3 calc skip at 7,7"}}), "bad.src:14",
                  "at least 4"},
        BadSource{"MarkerWithoutAField", form8With(14, ""), "bad.src:7", "has no field"},
        BadSource{"AmountWiderThanItsMarker", form8With(8, "field 0 $ 11 label 1"), "bad.src:8",
                  "has 10 places"},
        BadSource{"FieldWithoutAMarker", form8With(7, " 7 |Total"), "bad.src:14", "has no marker"},
        BadSource{"FieldOutOfOrder", form8With(9, "field 8 $ 10 label 2"), "bad.src:9",
                  "out of order"},
        BadSource{"LabelOfFourCharacters", form8With(8, "field 0 $ 10 label 1234"), "bad.src:8",
                  "one to three"},
        BadSource{"SupportOfAMainForm", form8With(8, "field 0 $ 10 support 11"), "bad.src:8",
                  "no supporting form"},
        BadSource{"SupportWithoutAForm", form8With(8, "field 0 $ 10 support"), "bad.src:8",
                  "unknown field option"},
        BadSource{"UnknownKind", form8With(8, "field 0 Q 10"), "bad.src:8", "kind must be"},
        BadSource{"PagesOutOfOrder", form8With(2, "page 2"), "bad.src:2", "numbered 1, 2, 3"},
        BadSource{"DisplayOnAFormPage", form8With(2, "page 1 display"), "bad.src:2",
                  "\"display\" is for"},
        BadSource{"RowWithTwoMarkers", form8With(4, " 3 |1  __________   2  ___________"),
                  "bad.src:10", "has 1 places"},
        BadSource{"RowAbove25", form8With(4, "26 |x"), "bad.src:4", "row must be from 1 to 25"},
        BadSource{"PageAbove24", form8With(2, "page 25"), "bad.src:2", "from 0 to 24"},
        BadSource{"CaretForTheArrow", form8With(3, " 1*|TAX ^"), "bad.src:3", "write \"==>\""},
        BadSource{"TextPastColumn80", form8With(3, " 1*|" + std::string(81, 'x')), "bad.src:3",
                  "column 80"},
        BadSource{"TabInAText", form8With(3, " 1*|a\tb"), "bad.src:3", "cannot show"},
        BadSource{"LoneBackslash", form8With(3, " 1*|a\\b"), "bad.src:3", "must be followed"},
        BadSource{"UnknownLine", form8With(3, "frame"), "bad.src:3", "unknown line"},
        BadSource{"FormLineWithoutAName", form8With(1, "form 15"), "bad.src:1", "form takes"},
        BadSource{"FormNameNotInSnakeCase", form8With(1, "form 8 Estimated"), "bad.src:1",
                  "a form name must be"},
        BadSource{"FormLineWithAnExtraWord", form8With(1, "form 8 payments extra"), "bad.src:1",
                  "form takes"},
        BadSource{"LineNameInCapitals", form8With(8, "field 0 $ 10 name First"), "bad.src:8",
                  "lower_snake_case"},
        BadSource{"LineNameStartingWithADigit", form8With(8, "field 0 $ 10 name 1st"), "bad.src:8",
                  "a line name must be"},
        BadSource{"LineNameWithADoubleUnderscore", form8With(8, "field 0 $ 10 name first__payment"),
                  "bad.src:8", "line name"},
        BadSource{"LineNameEndingInAnUnderscore", form8With(8, "field 0 $ 10 name first_"),
                  "bad.src:8", "line name"},
        BadSource{"LineNameIsAKeyword", form8With(8, "field 0 $ 10 name default"), "bad.src:8",
                  "C++ keyword"},
        BadSource{"NameWithoutALineName", form8With(8, "field 0 $ 10 name"), "bad.src:8",
                  "unknown field option"},
        BadSource{"LineNameTwice",
                  form8With({{8, "field 0 $ 10 name paid"}, {12, "field 4 $ 10 name paid"}}),
                  "bad.src:12", "\"paid\" is already field 0's (line 8)"},
        BadSource{"NoFormLine", form8With(1, "# no form"), "bad.src:14", "names no form"},
        BadSource{"AtOutsideTheScreen", form8With(2, "page 1\n field 9 $ 10 at 30,1"), "bad.src:3",
                  "at takes"}),
    testing::CaseName());

// Form-level faults are reported at the "form" line.
INSTANTIATE_TEST_SUITE_P(
    WholeForm, ScreenChecksFail,
    ::testing::Values(
        BadSource{"FewerFieldsThanTheLayout", "form 8\npage 1\n 3 |1 __________\nfield 0 $ 10\n",
                  "bad.src:1", "its storage layout has 7 rows"},
        BadSource{"FormTypeWithoutALayout", "form 14\npage 1\n 3 |a _\nfield 0 B 1\n", "bad.src:1",
                  "no storage layout"},
        BadSource{"PageAfterAHigherOne", "form 0\npage 3\n 3 |a\npage 2\n 4 |b _\nfield 0 B 1\n",
                  "bad.src:4", "comes after page 3"},
        BadSource{"PageWithoutAStop", "form 0\npage 3\n 3 |a _\nfield 0 B 1 skip\n", "bad.src:2",
                  "no field the cursor can stop on"},
        BadSource{"TextBeforeTheFirstPage", "form 0\n 3 |a\n", "bad.src:2",
                  "before the first page"},
        BadSource{"FieldAloneOnAPage", "form 0\npage 3\nfield 0 B 1 at 5,80\n", "bad.src:1",
                  "fields and texts"},
        BadSource{"FieldPastTheScreenEdge", "form 0\npage 3\n 3 |a\nfield 0 A 5 at 5,78\n",
                  "bad.src:4", "does not fit on the screen"}),
    testing::CaseName());

// Sources that are too big for the program's tables and pools.
std::string mainScreenWithTexts(int pages, int rowsPerPage, int textWidth) {
  std::string out = "form 0\n";
  int field = 0;
  for (int page = 0; page < pages; ++page) {
    out += "page " + std::to_string(page) + "\n";
    for (int row = 1; row <= rowsPerPage; ++row) {
      // A text is one letter repeated, 'b' on row 1, 'c' on row 2. These sources test the number
      // of texts, not their bytes: 256 texts of width 3 take at most 1,024 bytes with terminators,
      // well below the pool's 6,000.
      out += std::to_string(row) + " |" + std::string(textWidth, 'a' + row % 26) + "\n";
    }
    // A page without a field the cursor can stop on would be a fault of its own. Field numbers run
    // on across the pages, and row 25 stays free while rowsPerPage is at most 24.
    out += "field " + std::to_string(field++) + " B 1 at 25,1\n";
  }
  return out;
}

TEST(ScreenChecks, TableAndPoolCapacities) {
  // 17 pages of 15 rows give 255 texts, the last number that fits; 16 pages of 16 rows give 256.
  EXPECT_EQ(errorsOf(compileScreenSource(mainScreenWithTexts(17, 15, 3), "ok.src").errors), "");
  EXPECT_EQ(errorsOf(compileScreenSource(mainScreenWithTexts(16, 16, 3), "t.src").errors),
            "t.src:1: 256 texts; the table holds 255\n");
  // 25 pages of three texts of 79 characters that do not compress fill the pool exactly.
  std::string full = "form 0\n";
  // Each text takes its 79 characters plus a terminator, so 25 * 3 * 80 = 6,000 bytes. With only
  // 75 texts the table limit stays out of play.
  for (int page = 0; page < 25; ++page) {
    full += "page " + std::to_string(page) + "\n";
    for (int row = 1; row <= 3; ++row) {
      std::string text;
      // Alternating 'a' and 'b' leaves no run of equal characters. One repeated letter would
      // shrink to a few repeat codes and the pool would be nowhere near full.
      for (int c = 0; c < 79; ++c) text += static_cast<char>('a' + (c % 2));
      full += std::to_string(row) + " |" + text + "\n";
    }
    full += "field " + std::to_string(page) + " B 1 at 25,1\n";
  }
  EXPECT_EQ(errorsOf(compileScreenSource(full, "full.src").errors), "");
  // The extra line joins page 24, the last one opened, and adds one character and a terminator:
  // 6,002 bytes.
  EXPECT_EQ(errorsOf(compileScreenSource(full + "9 |x\n", "over.src").errors),
            "over.src:1: the texts take 6002 bytes; the pool holds 6000\n");
}

// A form's tables hold 200 texts and 200 fields: texts spread over the seven pages of the
// fixture form, two to a row.
std::string form8WithTexts(int texts) {
  std::string out = "form 8\n";
  for (int page = 1; page <= 7; ++page) {
    out += "page " + std::to_string(page) + "\n";
    // Text i goes to page i % 7 + 1. Of 200 texts, pages 1 to 4 get 29 each and the others 28; the
    // 201st, i = 200, goes to page 5.
    for (int i = page - 1; i < texts; i += 7) {
      // The first 24 texts of a page fill rows 1 to 24 at column 1, and the next ones start again
      // at row 1 in column 41. For i = 196, i / 7 is 28, which gives row 5, column 41.
      const int row = 1 + (i / 7) % 24;
      const int column = 1 + 40 * (i / 7 / 24);
      out += std::to_string(row) + " |" + std::string(column - 1, ' ') + "t\n";
    }
    // One field per page uses exactly the seven rows of this form's layout and gives each page its
    // cursor stop, so only the number of texts can be at fault.
    out += "field " + std::to_string(page - 1) + " $ 10 at 25,1\n";
  }
  return out;
}

TEST(ScreenChecks, FormTablesHold200TextsAnd200Fields) {
  EXPECT_EQ(errorsOf(compileScreenSource(form8WithTexts(200), "ok.src").errors), "");
  EXPECT_EQ(errorsOf(compileScreenSource(form8WithTexts(201), "t.src").errors),
            "t.src:1: 201 texts; the table holds 200\n");
  std::string fields = "form 7\npage 1\n 1 |fields\n";
  for (int i = 0; i < 201; ++i) {
    // Fields four wide start five columns apart in rows 2 to 21, so none overlap: field 200 sits
    // at row 2, column 51.
    fields += "field " + std::to_string(i) + " $ 4 at " + std::to_string(2 + i % 20) + "," +
              std::to_string(1 + 5 * (i / 20)) + "\n";
  }
  // The message is searched for, not compared whole, so other diagnostics may stand beside it.
  EXPECT_NE(errorsOf(compileScreenSource(fields, "f.src").errors)
                .find("f.src:1: 201 fields; the table holds 200\n"),
            std::string::npos);
}

TEST(ScreenChecks, FieldTableOfTheMainScreenHolds255) {
  auto withFields = [](int count) {
    std::string out = "form 0\npage 1\n 1 |fields\n";
    for (int i = 0; i < count; ++i) {
      // Fields run down rows 2 to 21 before the next column begins; field 255 lands at row 17,
      // column 13.
      out += "field " + std::to_string(i) + " B 1 at " + std::to_string(2 + i % 20) + "," +
             std::to_string(1 + i / 20) + "\n";
    }
    return out;
  };
  EXPECT_EQ(errorsOf(compileScreenSource(withFields(255), "ok.src").errors), "");
  // The first 40 characters end right after "holds ", so the capacity named in the message is not
  // compared. The limit is still pinned, because 255 fields pass just above.
  EXPECT_EQ(errorsOf(compileScreenSource(withFields(256), "many.src").errors).substr(0, 40),
            "many.src:1: 256 fields; the table holds ");
}

TEST(ScreenChecks, LabelPoolHoldsTheLabelsOfAllForms) {
  // Fills a ScreenSource directly instead of compiling text, so only what the pool check needs is
  // set. The page must be added before pages.back() is used.
  auto formWithLabels = [](const std::string& file, int labels) {
    ScreenSource source;
    source.file = file;
    source.formType = 0;
    source.formLine = 1;
    source.pages.emplace_back();
    for (int i = 0; i < labels; ++i) {
      SourceField field;
      // The number stays between 100 and 999, so each label has exactly three characters. Both
      // files start again at 100, and the expected totals count the repeated labels in full.
      field.label = std::to_string(100 + i % 900);
      source.pages.back().fields.push_back(field);
    }
    return source;
  };
  // 550 labels of three characters and a terminator fill 2,200 bytes.
  const std::vector<ScreenSource> fits = {formWithLabels("a.src", 300),
                                          formWithLabels("b.src", 250)};
  EXPECT_EQ(errorsOf(checkLabelPool(fits)), "");
  const std::vector<ScreenSource> over = {formWithLabels("a.src", 300),
                                          formWithLabels("b.src", 251)};
  // 551 labels of four bytes take 2,204. The first file's 300 use only 1,200, so the total passes
  // the limit in b.src and the fault is reported there, at its formLine.
  EXPECT_EQ(errorsOf(checkLabelPool(over)),
            "b.src:1: with this form the labels of all forms take 2204 bytes; the label pool "
            "holds 2200\n");
}

// Catalogue lines: base name, title, sequence number, copies, print form, each ended by a comma.
std::string catalogueLine(const std::string& name, const std::string& title) {
  return name + "," + title + ",1,1,PF,\n";
}

// Line k + 1 holds the name "F" and k, so a line appended after catalogueOf(n) is expected in the
// diagnostics as line n + 1.
std::string catalogueOf(int lines, const std::string& title = "FORM") {
  std::string out;
  for (int k = 0; k < lines; ++k) out += catalogueLine("F" + std::to_string(k), title);
  return out;
}

TEST(ScreenChecks, CatalogueTheProgramCanLoad) {
  struct Case {
    std::string text;
    std::string errors;
  };
  const std::string title39(39, 'T');  // 15 titles of 39 characters fill 600 bytes
  // Names of five characters cannot fill the name pool; only an overlong main-screen line,
  // itself a fault, can: 201 + 3 * 6 bytes and an empty fifth name fill 220.
  std::string names219 = catalogueLine(std::string(200, 'M'), "T");
  for (int k = 0; k < 3; ++k) names219 += catalogueLine("ABCDE", "T");
  const std::string overlong = "c:1: a catalogue line holds at most 119 characters\n";
  // The second case shows what is accepted: a first line whose name exceeds five characters, a
  // line without a print form, and a CRLF line end. Titles count a terminator each, so the
  // overfull pool holds 14 * 40 + 41 = 601 bytes. After 219 bytes of names, "A" adds two and gives
  // 221, while an empty name adds one and just fits, leaving only its length at fault. The
  // 110-character title makes a line of 3 + 110 + 8 = 121 characters.
  const Case cases[] = {
      {catalogueOf(15, title39), ""},
      {catalogueLine("NYSCREEN", "MAIN") + catalogueOf(2) + "F2,FORM,1,1,\r\n", ""},
      {names219 + catalogueLine("", "T"), overlong + "c:5: a base name has 1 to 5 characters\n"},
      {names219 + catalogueLine("A", "T"),
       overlong + "c:5: with this line the base names take 221 bytes; the pool holds 220\n"},
      {catalogueOf(14, title39) + catalogueLine("F", title39 + "T"),
       "c:15: with this line the titles take 601 bytes; the pool holds 600\n"},
      {catalogueOf(15) + catalogueLine("MORE", "T"),
       "c:16: the catalogue has lines for form types 0 to 14 only\n"},
      {catalogueOf(1) + catalogueLine("ABCDEF", "T"), "c:2: a base name has 1 to 5 characters\n"},
      {catalogueOf(1) + catalogueLine("", "T"), "c:2: a base name has 1 to 5 characters\n"},
      {catalogueOf(1) + "F1,FORM,1,1\n",
       "c:2: a catalogue line gives name, title, sequence number and copies, each ended by a "
       "comma\n"},
      {catalogueOf(1) + catalogueLine("F1", std::string(110, 'T')),
       "c:2: a catalogue line holds at most 119 characters\n"},
      {catalogueOf(3) + "F3,FORM,1,1,",
       "c:4: the last line has no line end and would not be read\n"},
  };
  for (const Case& c : cases) {
    // The cases have no names, so a failure prints the catalogue text to show which one it was.
    SCOPED_TRACE(c.text);
    EXPECT_EQ(errorsOf(checkCatalogue(c.text, "c")), c.errors);
  }
}

}  // namespace
}  // namespace nytax::screens
