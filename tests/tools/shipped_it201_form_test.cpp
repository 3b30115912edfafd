// The shipped IT-201 (form type 1) as the build compiled it: one field per row of its
// storage layout with the kind its room allows, the computed lines bright and the "C" on
// exactly those an override can keep, the supporting forms and validation codes on the
// lines the computations and checks expect, and each page reading in line order with its
// amounts in one right-aligned column.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "forms/storage_layout.h"
#include "screens/page_render.h"
#include "screens/screen_file_codec.h"

namespace nytax::screens {
namespace {

constexpr int FORM = 1;

std::string builtFile(const std::string& name) {
  std::ifstream in(std::string(NYTAX_BUILD_DATA_DIR) + "/" + name, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Lines every computation of the return writes.
const std::set<int> kComputed = {40, 43, 48, 49, 50, 56,  57,  66,  68,  70,  71,  72,
                                 73, 74, 75, 76, 77, 79,  80,  81,  84,  85,  88,  89,
                                 91, 93, 94, 95, 99, 102, 104, 110, 111, 112, 114, 115};
// Computed lines that keep a value the user put in with F9.
const std::set<int> kOverridable = {49, 74, 80, 85, 93, 94, 99};
const std::map<int, int> kSupports = {{86, 2},   {105, 4}, {96, 5}, {100, 6}, {109, 8},
                                      {116, 10}, {39, 7},  {42, 7}, {47, 7},  {55, 7}};
const std::map<int, std::string> kCodes = {{2, "P4"}, {5, "P4"}, {17, "MDY"}, {18, "F1"},
                                           {21, "X"}, {75, "X"}, {76, "X"},   {115, "X"}};
const std::set<std::string> kValidationCodes = {"EE", "mm", "dd", "MDY", "X",
                                                "T",  "P4", "F1", "DT1", "DT2"};
const std::set<int> kAnswers = {19, 20, 92, 98};         // compared with "Y"
const std::set<int> kStatementTexts = {38, 41, 46, 54};  // can read "See Statement"
// The federal income lines 1 to 19 and the rows that hold them.
const std::map<int, std::string> kFederalLines = {
    {23, "1"},  {24, "2"},  {25, "3"},  {26, "4"},  {27, "5"},  {28, "6"},  {29, "7"},
    {30, "8"},  {31, "9"},  {32, "10"}, {33, "11"}, {34, "12"}, {35, "13"}, {36, "14"},
    {37, "15"}, {39, "16"}, {40, "17"}, {42, "18"}, {43, "19"}};

template <typename Map>
auto valueOr(const Map& map, int key, typename Map::mapped_type fallback) {
  const auto found = map.find(key);
  return found == map.end() ? fallback : found->second;
}

void checkKind(const SourceField& field) {
  const std::string where = "field " + std::to_string(field.index);
  const int room = fieldRoom(FORM, field.index);
  if (room == 4) {
    EXPECT_TRUE(field.kind == '$' || field.kind == 'Z') << where;
  } else if (room == 2) {
    EXPECT_EQ(field.kind, 'I') << where;
  } else if (room == 1) {
    EXPECT_EQ(field.kind, kAnswers.count(field.index) ? 'Y' : 'B') << where;
  } else {
    EXPECT_EQ(field.kind, 'A') << where;
    EXPECT_LE(field.width, room - 1) << where;
  }
  if (kStatementTexts.count(field.index)) {
    EXPECT_EQ(field.width, 20) << where;
  }
  if (field.label == "MDY") {
    EXPECT_EQ(field.width, 8) << where << ": a date is typed as MM-DD-YY";
  }
}

void checkLine(const SourceField& field, const RenderedScreen& screen,
               std::set<std::string>& amountLabels) {
  const std::string where = "field " + std::to_string(field.index);
  const std::string label = field.label.value_or("");
  EXPECT_EQ(field.calculated, kComputed.count(field.index) == 1) << where;
  const bool marked = field.column > 3 && screen[field.row - 1][field.column - 4] == 'C';
  EXPECT_EQ(marked, kOverridable.count(field.index) == 1) << where << ": the \"C\"";
  const int support = field.support.value_or(0);
  if (kSupports.count(field.index)) {
    EXPECT_EQ(support, kSupports.at(field.index)) << where;
  } else if (support != 0) {
    EXPECT_EQ(support, 7) << where << ": only statements support further lines";
    EXPECT_EQ(fieldRoom(FORM, field.index), 4) << where;
  }
  EXPECT_EQ(kValidationCodes.count(label) ? label : "", valueOr(kCodes, field.index, "")) << where;
  if (fieldRoom(FORM, field.index) == 4) {
    EXPECT_TRUE(label.size() >= 1 && label.size() <= 3 && !kValidationCodes.count(label))
        << where << ": an amount line is labelled with its line number";
    EXPECT_TRUE(amountLabels.insert(label).second) << where << ": line " << label << " twice";
  }
  if (kFederalLines.count(field.index)) {
    EXPECT_EQ(label, kFederalLines.at(field.index)) << where;
  }
}

TEST(ShippedIt201Form, LinesKindsMarksAndPages) {
  std::vector<Diagnostic> errors;
  const ScreenSource form = decodeScreenFile(builtFile("IT201.S89"), "IT201.S89", FORM, errors);
  ASSERT_TRUE(errors.empty());
  std::set<std::string> amountLabels;
  int nextRow = 0;
  for (size_t p = 0; p < form.pages.size(); ++p) {
    const SourcePage& page = form.pages[p];
    const RenderedScreen screen = renderFormPage(form, p, {});
    std::vector<const SourceField*> reading;
    std::set<int> amountEnds;
    bool enterable = false;
    for (const SourceField& field : page.fields) {
      reading.push_back(&field);
      checkKind(field);
      checkLine(field, screen, amountLabels);
      enterable = enterable || !field.skip;
      if (field.kind == '$' || field.kind == 'Z') amountEnds.insert(field.column + field.width);
    }
    // The cursor follows the lines in the order their values are kept.
    std::stable_sort(reading.begin(), reading.end(), [](const auto* a, const auto* b) {
      return a->row != b->row ? a->row < b->row : a->column < b->column;
    });
    for (const SourceField* field : reading) EXPECT_EQ(field->index, nextRow++);
    EXPECT_TRUE(enterable) << "page " << page.number;
    EXPECT_LE(amountEnds.size(), 1u) << "page " << page.number << ": one amount column";
  }
  EXPECT_EQ(nextRow, layoutRowCount(FORM));
}

}  // namespace
}  // namespace nytax::screens
