/*
 * Lays out small screen pages and checks where their texts and fields may stand: clear of each
 * other, inside the work area and out of the cells before a field that are kept for its mark. The
 * table cases go through zoneFaults, which parses a source and runs checkPageZones on each page.
 * The last test gives sources to the screen compiler, which enforces only part of these rules.
 */
#include "screens/page_zones.h"

#include <gtest/gtest.h>

#include <string>

#include "screens/screen_compiler.h"
#include "screens/screen_source_parser.h"
#include "support/case_name.h"

namespace nytax::screens {
namespace {

std::string zoneFaults(const std::string& text) {
  const ParsedSource parsed = parseScreenSource(text, "z.src");
  // This cannot be an ASSERT, which needs a function returning void. A source that fails to parse
  // marks the test as failed, and the pages read so far are still checked.
  EXPECT_TRUE(parsed.errors.empty()) << formatDiagnostic(parsed.errors.front());
  std::string out;
  for (const SourcePage& page : parsed.source.pages) {
    for (const Diagnostic& d : checkPageZones(parsed.source, page))
      out += formatDiagnostic(d) + "\n";
  }
  return out;
}

struct ZoneCase {
  const char* name;
  std::string source;
  std::string fault;  // empty: the page is clean; otherwise part of the one message
};

class PageZones : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(PageZones, FindsWhatCollidesOrLeavesTheWorkArea) {
  const std::string faults = zoneFaults(GetParam().source);
  if (GetParam().fault.empty()) {
    EXPECT_EQ(faults, "");
  } else {
    // Only a part of the message is looked for, so a case can name just the words that matter to
    // it.
    EXPECT_NE(faults.find(GetParam().fault), std::string::npos) << faults;
  }
}

// Columns count from 1, and the three cells before a field are its mark cells. In CalculatedMark
// the field starts at column 13 and the "C" at column 10, the one place where it is allowed; in
// TextJustBeforeTheMark the field starts at 8 and a "C" at 6 is refused. In FieldsOverlap field 0
// covers columns 8 to 11 and field 1 covers 5 to 8, so they meet at 8.
INSTANTIATE_TEST_SUITE_P(
    Pages, PageZones,
    ::testing::Values(
        ZoneCase{"CalculatedMark", "form 8\npage 1\n 3 |Line ... C  ____\nfield 0 $ 4 calc\n", ""},
        ZoneCase{"BlankMarkCells", "form 8\npage 1\n 3 |Line ...   ____\nfield 0 $ 4\n", ""},
        ZoneCase{"TextInTheMarkCells", "form 8\npage 1\n 3 |Line ...  ____\nfield 0 $ 4\n",
                 "z.src:4: field 0: a text stands in its mark cells at row 3 column 8"},
        ZoneCase{"TextJustBeforeTheMark", "form 8\npage 1\n 3 |Line C ____\nfield 0 $ 4\n",
                 "z.src:4: field 0: a text stands in its mark cells at row 3 column 6"},
        ZoneCase{"OtherMarkThanC", "form 8\npage 1\n 3 |Line ABC  ____\nfield 0 $ 4\n",
                 "(only a \"C\""},
        ZoneCase{"TextInTheSecondFieldsMark",
                 "form 8\npage 1\n 3 |Line   ____ x ____\nfield 0 $ 4\nfield 1 $ 4\n",
                 "field 1: a text stands in its mark cells at row 3 column 13"},
        ZoneCase{"FieldInTheNextFieldsMark",
                 "form 8\npage 1\n 3 |Line   ________\nfield 0 $ 4\nfield 1 $ 4\n",
                 "field 1: field 0 stands in its mark cells at row 3 column 11"},
        ZoneCase{"MarkOffTheScreen", "form 8\npage 1\n 3 |__\nfield 0 $ 2\n",
                 "its mark at column - 3 would be off"},
        ZoneCase{"TextOnRow2", "form 8\npage 1\n 2 |Heading\n 3 |Line   ____\nfield 0 $ 4\n",
                 "z.src:3: a text of a form stands on row 2 column 1, outside the work area"},
        ZoneCase{"FieldOnRow23", "form 8\npage 1\n 3 |Line\nfield 0 $ 4 at 23,10\n",
                 "z.src:4: field 0 stands on row 23 column 10, outside the work area"},
        ZoneCase{"TextsOverlap", "form 8\npage 1\n 3 |Line   ____\n 3 |   x\nfield 0 $ 4\n",
                 "a text overlaps another text at row 3 column 4"},
        ZoneCase{"FieldsOverlap",
                 "form 8\npage 1\n 3 |Line   ____\nfield 0 $ 4\nfield 1 $ 4 at 3,5\n",
                 "field 1 overlaps field 0 at row 3 column 8"},
        // The main screen draws menus, titles and prompts anywhere, beside their fields.
        ZoneCase{"MainScreenAnywhere",
                 "form 0\npage 1\n 1 |Choice _\n24 |Prompt==>_\nfield 0 B 1\nfield 1 B 1\n", ""},
        ZoneCase{"MainScreenFieldsOverlap",
                 "form 0\npage 1\n 1 |Choice _\nfield 0 B 1\nfield 1 B 1 at 1,8\n",
                 "field 1 overlaps field 0 at row 1 column 8"}),
    testing::CaseName());

// The compiler refuses overlaps on every screen, but leaves the reading rules of a form's
// page (work area, mark cells) to the review of the shipped forms.
TEST(PageZones, TheCompilerRefusesOverlapsOnly) {
  // Field 0 covers columns 4 to 13 of row 3 and the "x" stands at column 4. The fault is reported
  // at the field's source line, 5, and not at the text's.
  const CompiledScreen overlap = compileScreenSource(
      "form 8\npage 1\n 3 |1  __________\n 3 |   x\nfield 0 $ 10\nfield 1 $ 10 at 5,1\n"
      "field 2 $ 10 at 6,1\nfield 3 $ 10 at 7,1\nfield 4 $ 10 at 8,1\nfield 5 $ 10 at 9,1\n"
      "field 6 $ 10 at 10,1\n",
      "o.src");
  ASSERT_FALSE(overlap.errors.empty());
  EXPECT_EQ(formatDiagnostic(overlap.errors[0]),
            "o.src:5: field 0 overlaps a text at row 3 column 4");
  // The text stands on row 1, outside the work area, and its "1" fills a mark cell of field 0; the
  // other fields start at column 1, with no room for a mark. None of this overlaps, so it
  // compiles.
  const CompiledScreen tight = compileScreenSource(
      "form 8\npage 1\n 1 |1  __________\nfield 0 $ 10\nfield 1 $ 10 at 5,1\n"
      "field 2 $ 10 at 6,1\nfield 3 $ 10 at 7,1\nfield 4 $ 10 at 8,1\nfield 5 $ 10 at 9,1\n"
      "field 6 $ 10 at 10,1\n",
      "t.src");
  EXPECT_TRUE(tight.errors.empty()) << formatDiagnostic(tight.errors.front());
}

}  // namespace
}  // namespace nytax::screens
