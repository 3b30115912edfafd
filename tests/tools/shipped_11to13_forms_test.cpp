// The shipped forms of the nonresident return as the build compiled them: the IT-203, its
// IT-203-ATT and the IT-203-B. Each must hold one field per row of its storage layout, with
// kinds its rooms allow, the supporting forms and validation codes on the lines that the
// computations and the checks expect, the "C" of the lines F9 can override, and pages that
// draw cleanly inside the work area.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "forms/form_catalogue.h"
#include "forms/screen_definition.h"
#include "forms/storage_layout.h"
#include "screens/screen_file_codec.h"
#include "support/test_program.h"

namespace nytax::screens {
namespace {

std::string builtFile(const std::string& name) {
  std::ifstream in(std::string(NYTAX_BUILD_DATA_DIR) + "/" + name, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

struct ShippedForm {
  int type;
  std::string name;                  // catalogue base name
  std::set<int> overridable;         // calculated lines that carry the "C"
  std::map<int, int> supports;       // field row -> supporting form type
  std::map<int, std::string> codes;  // field row -> validation code
  std::set<int> percentages;         // BasisPoints lines
  std::set<int> answers;             // yes/no answers, kept as "Y" or "N"
  std::set<int> statementTexts;      // descriptions that can read "See Statement"
  int amountColumns;                 // right-aligned amount columns on a page
  std::set<int> computed;            // written by every run of the computation: calculated
};

const ShippedForm kForms[] = {
    {11,
     "IT203",
     {71, 96, 102, 108},
     {{27, 13},
      {57, 7},
      {62, 7},
      {69, 7},
      {77, 7},
      {104, 12},
      {117, 5},
      {119, 6},
      {127, 8},
      {134, 10}},
     {{2, "P4"},
      {5, "P4"},
      {17, "MDY"},
      {18, "F1"},
      {21, "T"},
      {22, "X"},
      {23, "X"},
      {24, "X"},
      {97, "X"},
      {98, "X"},
      {133, "X"}},
     {111},
     {19, 20},
     {56, 61, 68, 76},
     2,
     {59,  60,  64,  65,  70,  71,  72,  78,  79,  88,  90,  92,  93,  94,  95,  96,  97,  98, 99,
      101, 102, 103, 107, 108, 109, 110, 111, 112, 114, 116, 121, 123, 128, 129, 130, 132, 133}},
    {12, "I203A", {}, {{0, 9}, {5, 7}, {10, 3}}, {}, {}, {}, {}, 1, {6, 9, 14, 18}},
    {13, "I203B", {}, {}, {}, {11}, {}, {}, 1, {7, 8, 10, 11, 12}},
};

const std::set<std::string> kValidationCodes = {"EE", "mm", "dd", "MDY", "X",
                                                "T",  "P4", "F1", "DT1", "DT2"};

constexpr int WORK_AREA_TOP = 3;
constexpr int WORK_AREA_BOTTOM = 22;
constexpr int COLUMNS = 80;
constexpr int MARK_COLUMNS = 3;  // where "*", "O" and "C" stand left of a field

// One page as drawn: texts and empty fields on the 80 x 25 screen, each cell owned once.
class PageGrid {
 public:
  void put(int row, int column, int width, char fill, const std::string& what) {
    ASSERT_GE(row, WORK_AREA_TOP) << what;
    ASSERT_LE(row, WORK_AREA_BOTTOM) << what;
    ASSERT_GE(column, 1) << what;
    ASSERT_LE(column + width - 1, COLUMNS) << what;
    for (int k = 0; k < width; ++k) {
      char& cell = cells_[row][column + k];
      EXPECT_EQ(cell, '\0') << what << " overlaps at row " << row << " column " << column + k;
      cell = fill;
    }
  }
  void putText(const SourceText& text) {
    for (size_t k = 0; k < text.text.size(); ++k) {
      put(text.row, text.column + static_cast<int>(k), 1, text.text[k],
          "text \"" + text.text + "\"");
    }
  }
  // The character drawn at a cell; a blank where nothing is drawn.
  char at(int row, int column) const {
    const char c = cells_[row][column];
    return c == '\0' ? ' ' : c;
  }

 private:
  std::array<std::array<char, COLUMNS + 1>, WORK_AREA_BOTTOM + 1> cells_{};
};

bool isAmountKind(char kind) { return kind == '$' || kind == '%' || kind == 'Z' || kind == '@'; }

template <typename Map>
typename Map::mapped_type valueOr(const Map& map, int key, typename Map::mapped_type fallback) {
  const auto found = map.find(key);
  return found == map.end() ? fallback : found->second;
}

void checkFieldKind(const ShippedForm& form, const SourceField& field) {
  const int room = fieldRoom(form.type, field.index);
  const std::string where = "field " + std::to_string(field.index);
  switch (room) {
    case 4:
      EXPECT_NE(std::string("N$%Z@").find(field.kind), std::string::npos) << where;
      EXPECT_EQ(field.kind == '%', form.percentages.count(field.index) == 1) << where;
      break;
    case 2:
      EXPECT_EQ(field.kind, 'I') << where;
      break;
    case 1:
      EXPECT_EQ(field.kind, form.answers.count(field.index) == 1 ? 'Y' : 'B') << where;
      break;
    default:
      EXPECT_EQ(field.kind, 'A') << where;
      EXPECT_LE(field.width, room - 1) << where;
  }
  if (form.statementTexts.count(field.index) == 1) {
    EXPECT_EQ(field.width, 20) << where;
  }
  if (field.label == "MDY") {
    EXPECT_EQ(field.width, 8) << where;
  }
}

void checkFieldLinks(const ShippedForm& form, const SourceField& field) {
  const std::string where = "field " + std::to_string(field.index);
  const int support = valueOr(form.supports, field.index, 0);
  EXPECT_EQ(field.support.value_or(0), support) << where;
  // A line a supporting form fills is typed while no copy is attached.
  if (support != 0) {
    EXPECT_FALSE(field.calculated) << where;
  }
  EXPECT_EQ(field.calculated, form.computed.count(field.index) == 1) << where;
  if (form.overridable.count(field.index) == 1) {
    EXPECT_TRUE(field.calculated) << where;
  }

  const std::string code = valueOr(form.codes, field.index, std::string());
  const std::string label = field.label.value_or("");
  if (!code.empty()) {
    EXPECT_EQ(label, code) << where;
    return;
  }
  // Any other label is a line number, shown in statement headings; it must not select a
  // check by accident.
  EXPECT_EQ(kValidationCodes.count(label), 0u) << where << " label " << label;
  EXPECT_LE(label.size(), 3u) << where;
  if (isAmountKind(field.kind)) {
    EXPECT_FALSE(label.empty()) << where;
  }
}

// The three columns left of a field hold nothing but the "C" of an overridable line.
void checkMarkColumns(const ShippedForm& form, const PageGrid& grid, const SourceField& field) {
  const std::string where = "field " + std::to_string(field.index);
  ASSERT_GT(field.column, MARK_COLUMNS) << where;
  const char expected = form.overridable.count(field.index) == 1 ? 'C' : ' ';
  EXPECT_EQ(grid.at(field.row, field.column - MARK_COLUMNS), expected) << where;
  for (int k = 1; k < MARK_COLUMNS; ++k) {
    EXPECT_EQ(grid.at(field.row, field.column - k), ' ') << where;
  }
}

void checkPage(const ShippedForm& form, const SourcePage& page) {
  SCOPED_TRACE("page " + std::to_string(page.number));
  PageGrid grid;
  for (const SourceText& text : page.texts) grid.putText(text);
  bool enterable = false;
  std::set<int> amountEdges;
  for (const SourceField& field : page.fields) {
    grid.put(field.row, field.column, field.width, '_', "field " + std::to_string(field.index));
    enterable = enterable || !field.skip;
    if (isAmountKind(field.kind)) amountEdges.insert(field.column + field.width - 1);
  }
  EXPECT_TRUE(enterable);
  EXPECT_LE(static_cast<int>(amountEdges.size()), form.amountColumns);
  for (const SourceField& field : page.fields) checkMarkColumns(form, grid, field);
}

TEST(ShippedNonresidentForms, FollowTheirLayoutsLinksAndPages) {
  for (const ShippedForm& form : kForms) {
    SCOPED_TRACE(form.name);
    const std::string bytes = builtFile(form.name + ".S89");
    ASSERT_FALSE(bytes.empty());
    std::vector<Diagnostic> errors;
    const ScreenSource source = decodeScreenFile(bytes, form.name, form.type, errors);
    EXPECT_TRUE(errors.empty());

    // A file holds its fields in row order, so the n-th field read is row n.
    int rows = 0;
    for (const SourcePage& page : source.pages) {
      checkPage(form, page);
      for (const SourceField& field : page.fields) {
        checkFieldKind(form, field);
        checkFieldLinks(form, field);
        ++rows;
      }
    }
    EXPECT_EQ(rows, layoutRowCount(form.type));

    // The program finds the file under the catalogue's name and reads every row.
    testing::TestProgram test;
    test.writeFile("NYFORMS.S89", builtFile("NYFORMS.S89"));
    test.writeFile(form.name + ".S89", bytes);
    Program& program = test.program();
    ASSERT_TRUE(loadFormCatalogue(program));
    EXPECT_STREQ(program.formTypes[form.type].fileName, form.name.c_str());
    ASSERT_TRUE(parseScreenFile(program, form.type, form.name + ".S89"));
    EXPECT_EQ(program.formTypes[form.type].lastField + 1, layoutRowCount(form.type));
  }
}

}  // namespace
}  // namespace nytax::screens
