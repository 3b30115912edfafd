/*
 * Checks the field reference that is written from screen sources and the form catalogue. Small
 * screens are parsed from text first, then their captions or the whole written tables are compared
 * with the expected strings. The fixtures are drawn so that one screen row shows one caption rule.
 */
#include "screens/field_reference.h"

#include <gtest/gtest.h>

#include <string>

#include "screens/screen_source_parser.h"

namespace nytax::screens {
namespace {

ScreenSource parsed(const std::string& text) {
  ParsedSource result = parseScreenSource(text, "fixture.src");
  // The message is built only when the check fails, so front() is not called on an empty list. An
  // ASSERT cannot stand here because the function returns a value.
  EXPECT_TRUE(result.errors.empty()) << formatDiagnostic(result.errors.front());
  return result.source;
}

TEST(FieldReference, CaptionsComeFromTheTextsLeftOfEachField) {
  const ScreenSource source = parsed(
      "form 8\npage 1\n"
      " 3 |  16  Other income, identify   ________ ....   ______\n"
      " 4 |  17  Total income ........ C   ______\n"
      " 5 |  Taken:   standard (X)   _   itemized (X)   _\n"
      " 6 |      ______\n"
      "field 0 A 8\nfield 1 $ 6 label 16\nfield 2 $ 6 calc label 17\n"
      "field 3 B 1\nfield 4 B 1\nfield 5 $ 6\n");
  const SourcePage& page = source.pages[0];
  // Field 0 has no label and keeps the "16"; field 1 is labelled 16, so the number goes, and it
  // reaches back past field 0 for its text. Leader dots, the C before field 2 and runs of blanks
  // are dropped. Field 4 takes only what follows field 3. The loop is bounded by the page, so keep
  // one entry here for each field.
  const char* const expected[] = {
      "16 Other income, identify", "Other income, identify", "Total income",
      "Taken: standard (X)",       "itemized (X)",           ""};
  for (size_t i = 0; i < page.fields.size(); ++i) {
    EXPECT_EQ(fieldCaption(page, page.fields[i]), expected[i]) << "field " << i;
  }
}

TEST(FieldReference, ListsEveryFormsPagesAndRowsInFormOrder) {
  const std::vector<CatalogueEntry> catalogue = parseCatalogueEntries(
      "MAIN,MAIN SCREEN,0,1,,\nONE,FORM ONE,1,1,X,\r\nTWO,FORM | TWO,2,1,,\n");
  ASSERT_EQ(catalogue.size(), 3u);
  EXPECT_EQ(catalogue[2].type, 2);
  EXPECT_EQ(catalogue[2].baseName, "TWO");
  EXPECT_EQ(catalogue[1].title, "FORM ONE");
  // The forms come in the order 2, 0, 1, and form 2 draws field 1 above field 0, so the sorted
  // result cannot come from the input order.
  const std::vector<ScreenSource> sources = {
      parsed("form 2\npage 1\n 3 |  Tax ....   ____\nfield 1 Z 4 calc label 9\n"
             " 4 |  Name   ___\nfield 0 A 3\n"),
      parsed("form 0\npage 1\n 3 |Menu _\nfield 0 B 1\n"),
      parsed(
          "form 1 one\npage 1\n 3 |  Wages ...   ____\nfield 0 $ 4 label 1 name wages support 2\n"
          "page 2\n 3 |  Status   _\nfield 1 B 1 label F1\n"),
  };
  const std::string reference = writeFieldReference(sources, catalogue);
  const std::string table =
      "| Row | Name | Label | Caption | Kind | Width | Computed | Supporting form |\n"
      "|---:|---|---|---|---|---:|---|---|\n";
  const std::string expected =
      "\n## Form 1: FORM ONE (ONE), named `one`\n"
      "\n### Page 1\n\n" +
      table +
      "| 0 | `wages` | 1 | Wages | $ amount | 4 |  | 2 TWO |\n"
      "\n### Page 2\n\n" +
      table +
      "| 1 |  | F1 | Status | B character | 1 |  |  |\n"
      "\n## Form 2: FORM \\| TWO (TWO)\n"
      "\n### Page 1\n\n" +
      table +
      "| 0 |  |  | Name | A text | 3 |  |  |\n"
      "| 1 |  | 9 | Tax | Z amount, zero shown | 4 | yes |  |\n";
  // Must stop the test here: substr() throws when the position is npos.
  ASSERT_NE(reference.find("\n## Form"), std::string::npos);
  EXPECT_EQ(reference.substr(reference.find("\n## Form")), expected);
  EXPECT_EQ(reference.find("MAIN"), std::string::npos);  // the main screen is no form
}

}  // namespace
}  // namespace nytax::screens
