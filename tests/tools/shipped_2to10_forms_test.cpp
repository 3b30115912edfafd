// The supporting forms of the resident return as shipped: IT-201-ATT, IT-220, IT-214,
// NYC-203, Y-203, the attaching statement, the estimated payments, IT-112-R and IT-2105.9.
// Each source must give one field per row of its form's storage layout, page by page, with
// kinds its rooms and roles allow; the supporting forms, validation codes and "C" marks on
// the lines the computations and checks expect; and pages that draw cleanly in the work area.
// The program must read what the compiler makes of it.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "forms/form_catalogue.h"
#include "forms/form_type.h"
#include "forms/screen_definition.h"
#include "forms/storage_layout.h"
#include "screens/screen_file_codec.h"
#include "screens/screen_source_parser.h"
#include "support/test_program.h"

namespace nytax::screens {
namespace {

struct SupportingForm {
  int type;
  std::string name;    // catalogue base name: the compiled file is NAME.S89
  std::string source;  // in data/screens
  int pages;
  std::set<int> overridable;         // computed unless left alone: they carry the "C"
  std::map<int, int> supports;       // field row -> supporting form type, every one
  std::map<int, std::string> codes;  // field row -> validation code, every one
  std::set<int> percentages;         // BasisPoints lines
  std::set<int> typed;               // filled by a computation only now and then: not calculated
  std::map<int, char> spareRooms;    // values kept in a room larger than they need
  std::set<int> unnumbered;          // amounts that are no line of their own
  int amountColumns;                 // right edges of amounts on one page
  std::set<int> computed;            // written by every run of the computation: calculated
};

std::map<int, int> statementLines() {
  std::map<int, int> lines;
  for (int page = 0; page < 3; ++page) {
    for (int k = 0; k < 15; ++k) lines[33 * page + 4 + 2 * k] = 7;
  }
  return lines;
}

std::set<int> rowRange(int first, int last, std::set<int> rows = {}) {
  for (int row = first; row <= last; ++row) rows.insert(row);
  return rows;
}

// Form 9: the income lines copied into the even rows 0 to 36, the totals and the credits.
std::set<int> otherStateComputed() {
  std::set<int> rows = {33, 37, 38, 39, 40, 43, 44, 47, 48, 49, 50, 55, 56, 58, 70, 71};
  for (int row = 0; row <= 36; row += 2) rows.insert(row);
  return rowRange(60, 68, rows);
}

// Form 10: the required payment, the installment grid but for the typed annualized
// amounts of the first three columns, the underpayments, the day counts and penalties.
std::set<int> penaltyComputed() {
  std::set<int> rows = rowRange(19, 75, {0, 11, 13, 14, 15, 16, 18});
  for (int row : {20, 27, 34}) rows.erase(row);
  return rows;
}

std::map<int, std::string> yesNoCodes(std::map<int, std::string> codes, const std::set<int>& rows) {
  for (int row : rows) codes[row] = "X";
  return codes;
}

std::map<int, std::string> propertyTaxCodes() {
  std::map<int, std::string> codes = {{0, "X"}, {1, "X"}, {2, "mm"}, {3, "X"}, {4, "X"}, {5, "P4"}};
  for (int row = 6; row <= 17; ++row) codes[row] = "X";
  for (int member = 0; member < 8; ++member) codes[28 + 3 * member] = "P4";
  return codes;
}

const std::map<int, std::string> kEarningsCodes =
    yesNoCodes({{0, "EE"}, {1, "T"}, {2, "X"}, {3, "MDY"}, {4, "MDY"}, {9, "mm"}, {17, "mm"}},
               {5, 6, 7, 8, 15, 16});

const SupportingForm kForms[] = {
    {2,
     "I201A",
     "I201A.screen",
     2,
     {},
     {{0, 9}, {5, 7}, {10, 3}},
     {},
     {},
     {0, 10, 13, 16},
     {},
     {},
     1,
     {6, 9, 14, 18}},
    {3,
     "IT220",
     "IT220.screen",
     2,
     {},
     {{40, 7}},
     {{0, "X"}, {1, "X"}},
     {},
     {},
     {},
     {},
     2,
     rowRange(28, 39, {0, 1, 16, 17, 20, 21, 41, 42, 43})},
    {4,
     "IT214",
     "IT214.screen",
     4,
     {60, 68},
     {{58, 7}},
     propertyTaxCodes(),
     {23, 62},
     {23},
     {},
     {},
     1,
     rowRange(59, 68, {12, 13, 16, 17, 21, 24, 25, 26, 52, 53})},
    {5,
     "NY203",
     "NY203.screen",
     4,
     {},
     {},
     kEarningsCodes,
     {38, 50, 52, 54, 55, 56},
     {18, 22},
     {},
     {},
     3,
     {19, 20, 21, 23, 24, 25, 26, 34, 35, 37, 38, 39, 43, 49, 50, 52, 54, 55, 56, 58}},
    {6,
     "Y203",
     "Y203.screen",
     4,
     {},
     {},
     kEarningsCodes,
     {35, 47, 49, 51, 52, 53},
     {18, 19},
     {},
     {},
     3,
     {20, 21, 22, 23, 31, 32, 34, 35, 36, 40, 46, 47, 49, 51, 52, 53, 55}},
    {7,
     "STMT",
     "STMT.screen",
     3,
     {},
     statementLines(),
     {},
     {},
     {},
     {},
     {1, 34, 67},
     1,
     {1, 34, 67}},
    {8, "ESTPY", "ESTPY.screen", 1, {}, {}, {}, {}, {}, {}, {}, 1, {6}},
    {9,
     "I112R",
     "I112R.screen",
     4,
     {47, 61},
     {},
     {},
     {48, 62},
     {},
     {},
     {},
     2,
     otherStateComputed()},
    {10,
     "I2105",
     "I2105.screen",
     3,
     {11},
     {},
     {{4, "DT1"}, {6, "DT1"}, {8, "DT1"}, {10, "DT1"}, {12, "DT2"}},
     {},
     {1, 3, 5, 7, 9},
     {{52, 'I'}, {54, '$'}, {60, '$'}, {66, '$'}},
     {},
     4,
     penaltyComputed()},
};

const std::set<std::string> kValidationCodes = {"EE", "mm", "dd", "MDY", "X",
                                                "T",  "P4", "F1", "DT1", "DT2"};
const std::set<std::string> kDateCodes = {"MDY", "DT1", "DT2"};

constexpr int WORK_TOP = 3;
constexpr int WORK_BOTTOM = 22;
constexpr int COLUMNS = 80;
constexpr int MARKS = 3;  // columns left of a field where "*", "O" and "C" are drawn

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string where(const SourceField& field) { return "field " + std::to_string(field.index); }

bool isAmount(char kind) { return std::string("$%Z@").find(kind) != std::string::npos; }
bool isFourBytes(char kind) { return kind == 'N' || isAmount(kind); }

template <typename Map, typename Value>
Value lookup(const Map& map, int key, Value fallback) {
  const auto found = map.find(key);
  return found == map.end() ? fallback : found->second;
}

// A page as the program draws it: each cell of the work area taken at most once.
class Screen {
 public:
  void take(int row, int column, int width, char fill, const std::string& what) {
    ASSERT_GE(row, WORK_TOP) << what;
    ASSERT_LE(row, WORK_BOTTOM) << what;
    ASSERT_GE(column, 1) << what;
    ASSERT_LE(column + width - 1, COLUMNS) << what;
    for (int c = column; c < column + width; ++c) {
      EXPECT_EQ(cells_[row][c], '\0') << what << " overlaps at " << row << "," << c;
      cells_[row][c] = fill;
    }
  }
  char at(int row, int column) const {
    return cells_[row][column] == '\0' ? ' ' : cells_[row][column];
  }

 private:
  std::array<std::array<char, COLUMNS + 1>, WORK_BOTTOM + 1> cells_{};
};

void checkKind(const SupportingForm& form, const SourceField& field) {
  const int room = fieldRoom(form.type, field.index);
  const char spare = lookup(form.spareRooms, field.index, '\0');
  if (spare != '\0') {
    EXPECT_EQ(field.kind, spare) << where(field);
  } else if (room == 4) {
    EXPECT_TRUE(isFourBytes(field.kind)) << where(field) << " kind " << field.kind;
  } else if (room == 2) {
    EXPECT_EQ(field.kind, 'I') << where(field);
  } else if (room == 1) {
    EXPECT_EQ(field.kind, 'B') << where(field);
  } else {
    EXPECT_EQ(field.kind, 'A') << where(field);
    EXPECT_LE(field.width, room - 1) << where(field);
  }
  EXPECT_EQ(field.kind == '%', form.percentages.count(field.index) == 1) << where(field);
  if (field.kind == 'Z') {
    EXPECT_GE(field.width, 4) << where(field);
  }
}

void checkLine(const SupportingForm& form, const SourceField& field) {
  EXPECT_EQ(field.support.value_or(0), lookup(form.supports, field.index, 0)) << where(field);
  EXPECT_EQ(field.calculated, form.computed.count(field.index) == 1) << where(field);
  if (form.overridable.count(field.index) == 1) {
    EXPECT_TRUE(field.calculated) << where(field);
  }
  if (form.typed.count(field.index) == 1) {
    EXPECT_FALSE(field.calculated) << where(field);
  }

  const std::string label = field.label.value_or("");
  const std::string code = lookup(form.codes, field.index, std::string());
  if (!code.empty()) {
    EXPECT_EQ(label, code) << where(field);
    if (kDateCodes.count(code) == 1) {
      EXPECT_EQ(field.width, 8) << where(field);
    }
    return;
  }
  EXPECT_EQ(kValidationCodes.count(label), 0u) << where(field) << " label " << label;
  // The line number of an amount is its label: it heads the statements attached to it.
  if (isAmount(field.kind) && form.unnumbered.count(field.index) == 0) {
    EXPECT_FALSE(label.empty()) << where(field);
    EXPECT_LE(label.size(), 3u) << where(field);
    EXPECT_EQ(label.find_first_not_of("0123456789"), std::string::npos) << where(field);
  }
}

void checkPage(const SupportingForm& form, const SourcePage& page, int& nextRow) {
  SCOPED_TRACE("page " + std::to_string(page.number));
  Screen screen;
  for (const SourceText& text : page.texts) {
    for (size_t k = 0; k < text.text.size(); ++k) {
      screen.take(text.row, text.column + static_cast<int>(k), 1, text.text[k],
                  "text \"" + text.text + "\"");
    }
  }
  std::set<int> rows;
  std::set<int> amountEdges;
  bool enterable = false;
  for (const SourceField& field : page.fields) {
    screen.take(field.row, field.column, field.width, '_', where(field));
    rows.insert(field.index);
    enterable = enterable || !field.skip;
    if (isAmount(field.kind)) amountEdges.insert(field.column + field.width - 1);
    checkKind(form, field);
    checkLine(form, field);
  }
  EXPECT_TRUE(enterable);
  EXPECT_LE(static_cast<int>(amountEdges.size()), form.amountColumns);
  // The page holds the next field rows.
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(*rows.begin(), nextRow);
  EXPECT_EQ(*rows.rbegin(), nextRow + static_cast<int>(page.fields.size()) - 1);
  nextRow += static_cast<int>(page.fields.size());

  for (const SourceField& field : page.fields) {
    ASSERT_GT(field.column, MARKS) << where(field);
    const char mark = form.overridable.count(field.index) == 1 ? 'C' : ' ';
    EXPECT_EQ(screen.at(field.row, field.column - MARKS), mark) << where(field);
    for (int k = 1; k < MARKS; ++k) {
      EXPECT_EQ(screen.at(field.row, field.column - k), ' ') << where(field);
    }
  }
}

// The program binds and reads every row of the compiled form, with its links and labels.
void checkProgramReads(const SupportingForm& form, const ScreenSource& source) {
  testing::TestProgram test;
  test.writeFile("NYFORMS.S89", readFile(std::string(NYTAX_BUILD_DATA_DIR) + "/NYFORMS.S89"));
  test.writeFile(form.name + ".S89", encodeScreenFile(source));
  Program& program = test.program();
  ASSERT_TRUE(loadFormCatalogue(program));
  ASSERT_TRUE(parseScreenFile(program, form.type, form.name + ".S89"));
  EXPECT_EQ(program.formTypes[form.type].lastField + 1, layoutRowCount(form.type));
  EXPECT_EQ(program.formTypes[form.type].lastPage, form.pages);
  for (const auto& [row, type] : form.supports) {
    EXPECT_EQ(program.screens.formFields[row].supportType, type) << "row " << row;
  }
  for (const auto& [row, code] : form.codes) {
    ASSERT_NE(program.screens.formFields[row].lineLabel, nullptr) << "row " << row;
    EXPECT_EQ(std::string(program.screens.formFields[row].lineLabel), code) << "row " << row;
  }
}

TEST(ShippedSupportingForms, FollowTheirLayoutsAndLines) {
  for (const SupportingForm& form : kForms) {
    SCOPED_TRACE(form.source);
    const std::string text =
        readFile(std::string(NYTAX_SOURCE_DIR) + "/data/screens/" + form.source);
    ASSERT_FALSE(text.empty());
    const ParsedSource parsed = parseScreenSource(text, form.source);
    ASSERT_TRUE(parsed.errors.empty()) << formatDiagnostic(parsed.errors.front());
    const ScreenSource& source = parsed.source;
    EXPECT_EQ(source.formType, form.type);
    ASSERT_EQ(static_cast<int>(source.pages.size()), form.pages);
    int nextRow = 0;
    for (const SourcePage& page : source.pages) checkPage(form, page, nextRow);
    EXPECT_EQ(nextRow, layoutRowCount(form.type));
    checkProgramReads(form, source);
  }
}

const SourceField* fieldOfRow(const SourcePage& page, int index) {
  for (const SourceField& field : page.fields) {
    if (field.index == index) return &field;
  }
  return nullptr;
}

// A statement keeps its heading, title and total once; each of its three pages shows them
// in the same places, above fifteen described amounts.
TEST(ShippedSupportingForms, StatementPagesShareTheirHeader) {
  const std::string text = readFile(std::string(NYTAX_SOURCE_DIR) + "/data/screens/STMT.screen");
  const ParsedSource parsed = parseScreenSource(text, "STMT.screen");
  ASSERT_TRUE(parsed.errors.empty()) << formatDiagnostic(parsed.errors.front());
  const std::vector<SourcePage>& pages = parsed.source.pages;
  ASSERT_EQ(pages.size(), 3u);
  for (int p = 0; p < 3; ++p) {
    SCOPED_TRACE("page " + std::to_string(p + 1));
    int amounts = 0;
    for (const SourceField& field : pages[p].fields) amounts += field.kind == '$' ? 1 : 0;
    EXPECT_EQ(amounts, 15);
    for (int k = 0; k < 3; ++k) {
      const int row = 33 * p + k;
      EXPECT_EQ(fieldOffset(FORM_STATEMENT, row), fieldOffset(FORM_STATEMENT, k)) << row;
      const SourceField* shown = fieldOfRow(pages[p], row);
      const SourceField* first = fieldOfRow(pages[0], k);
      ASSERT_NE(shown, nullptr) << row;
      ASSERT_NE(first, nullptr) << k;
      EXPECT_EQ(shown->row, first->row) << row;
      EXPECT_EQ(shown->column, first->column) << row;
      EXPECT_EQ(shown->kind, first->kind) << row;
      EXPECT_EQ(shown->width, first->width) << row;
      EXPECT_EQ(shown->skip, first->skip) << row;
    }
  }
}

}  // namespace
}  // namespace nytax::screens
