// The shipped forms as the build compiled them. The dialogs bind the fields of the main
// screen's pages to their own variables by position, so each page must hold the fields they
// expect, each small enough for the variable behind it.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "forms/field_kinds.h"
#include "forms/form_catalogue.h"
#include "forms/options.h"
#include "forms/screen_definition.h"
#include "forms/screen_tables.h"
#include "forms/storage_layout.h"
#include "screens/screen_compiler.h"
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

const ScreenSource& mainScreen() {
  static const ScreenSource source = [] {
    std::vector<Diagnostic> errors;
    ScreenSource decoded = decodeScreenFile(builtFile("NYSCREEN.S89"), "NYSCREEN.S89", 0, errors);
    EXPECT_TRUE(errors.empty());
    return decoded;
  }();
  return source;
}

const SourcePage* page(int number) {
  for (const SourcePage& p : mainScreen().pages) {
    if (p.number == number) return &p;
  }
  return nullptr;
}

struct Binding {
  int page;
  int field;         // counted from the page's first field
  int storageBytes;  // of the variable the dialog binds
  char kind;         // 0: any kind that fits
};

constexpr Options kOptions{};
constexpr int kReturnName = 9;
constexpr int kDescription = 26;
constexpr int kOneCharacter = 1;

const Binding kBindings[] = {
    {2, 0, kOneCharacter, 'B'},  // menuChoice
    {4, 0, kOneCharacter, 0},
    {4, 1, kOneCharacter, 0},
    {4, 2, kOneCharacter, 0},
    {4, 3, sizeof(kOptions.printerSetup), 'A'},
    {4, 4, kOneCharacter, 0},
    {4, 5, kOneCharacter, 0},
    {4, 6, kOneCharacter, 0},
    {4, 7, kOneCharacter, 0},
    {4, 8, kOneCharacter, 0},
    {4, 9, kOneCharacter, 0},
    {4, 10, sizeof(kOptions.printColumnOffsetText), 'A'},
    {4, 11, sizeof(kOptions.printLineOffsetText), 'A'},
    {4, 12, kOneCharacter, 0},
    {4, 13, kOneCharacter, 0},
    {6, 0, 26, 'A'},  // "Continued on next page..."
    {8, 0, kReturnName, 'A'},
    {8, 1, kDescription, 'A'},
    {10, 0, sizeof(kOptions.returnsPath), 'A'},
    {10, 1, sizeof(kOptions.workPath), 'A'},
    {10, 2, sizeof(kOptions.federalPath), 'A'},
    {10, 3, kOneCharacter, 'Y'},
    {11, 0, kOneCharacter, 0},
    {11, 1, sizeof(kOptions.preparerU), 'A'},
    {11, 2, sizeof(kOptions.preparerP), 'A'},
    {11, 3, sizeof(kOptions.preparerL), 'A'},
    {11, 4, sizeof(kOptions.preparerM), 'A'},
    {11, 5, sizeof(kOptions.preparerN), 'A'},
    {11, 6, sizeof(kOptions.preparerT), 'A'},
    {11, 7, sizeof(kOptions.preparerO), 'A'},
    {11, 8, sizeof(kOptions.preparerK), 'A'},
    {13, 65, 21, 'A'},  // "More on next page..."
    {15, 0, 4, 0},
    {15, 1, 4, 0},
    {15, 2, 11, 'A'},
    {15, 3, kOneCharacter, 0},
    {16, 0, kOneCharacter, 'Y'},
    {17, 0, 26, 'A'},
    {17, 1, kReturnName, 'A'},
    {18, 0, kOneCharacter, 0},
};

TEST(ShippedMainScreen, FieldsFitTheVariablesTheDialogsBind) {
  for (const Binding& b : kBindings) {
    const SourcePage* p = page(b.page);
    ASSERT_NE(p, nullptr) << "page " << b.page;
    ASSERT_LT(b.field, static_cast<int>(p->fields.size())) << "page " << b.page;
    const SourceField& field = p->fields[b.field];
    const int size = kindValueSize(kindCodeOfLetter(static_cast<uint8_t>(field.kind)), field.width);
    EXPECT_LE(size, b.storageBytes) << "page " << b.page << " field " << b.field;
    if (b.kind != 0) {
      EXPECT_EQ(field.kind, b.kind) << "page " << b.page << " field " << b.field;
    }
  }
  EXPECT_EQ(page(15)->fields[0].kind, page(15)->fields[1].kind);
  EXPECT_EQ(kindValueSize(kindCodeOfLetter(static_cast<uint8_t>(page(15)->fields[0].kind)), 1), 4);
}

TEST(ShippedMainScreen, PagesHoldTheFieldsTheirDialogsUse) {
  // Pages that are only drawn have no fields: nothing would bind them. Page 0 holds the
  // screen's invisible first field, which a page without fields would otherwise show.
  const std::map<int, int> fieldCounts = {
      {0, 1},  {1, 0},   {2, 1},   {3, 0},  {4, 14}, {5, 0},  {6, 1},  {7, 0},  {8, 2},  {10, 11},
      {11, 9}, {12, 70}, {13, 66}, {15, 4}, {16, 1}, {17, 2}, {18, 1}, {19, 0}, {20, 0}, {21, 0}};
  for (const auto& [number, count] : fieldCounts) {
    const SourcePage* p = page(number);
    ASSERT_NE(p, nullptr) << "page " << number;
    EXPECT_EQ(static_cast<int>(p->fields.size()), count) << "page " << number;
  }
}

// Lists: five fields a row, the selection mark first and the only one the cursor stops on.
TEST(ShippedMainScreen, ListRowsStartWithTheirSelectionMark) {
  for (int number : {12, 13}) {
    const SourcePage& p = *page(number);
    const int rows = number == 12 ? 14 : 13;
    for (int row = 0; row < rows; ++row) {
      const SourceField& mark = p.fields[row * 5];
      EXPECT_EQ(kindValueSize(kindCodeOfLetter(static_cast<uint8_t>(mark.kind)), mark.width), 1)
          << "page " << number << " row " << row;
      EXPECT_FALSE(mark.skip) << "page " << number << " row " << row;
      for (int k = 1; k < 5; ++k) {
        const SourceField& field = p.fields[row * 5 + k];
        EXPECT_EQ(field.row, mark.row) << "page " << number << " row " << row;
        EXPECT_TRUE(field.skip) << "page " << number << " row " << row;
      }
    }
  }
  // Copy titles, file names, labels and copy names fit the list's text fields.
  const SourcePage& copies = *page(12);
  EXPECT_GE(copies.fields[2].width, 8);
  EXPECT_GE(copies.fields[3].width, 3);
  EXPECT_GE(copies.fields[4].width, 20);
  const SourcePage& returns = *page(13);
  EXPECT_GE(returns.fields[1].width, 8);
  EXPECT_GE(returns.fields[2].width, 8);
  EXPECT_GE(returns.fields[3].width, 5);
  EXPECT_GE(returns.fields[4].width, 25);
}

TEST(ShippedMainScreen, QuestionPageIsOneTextAndOneAnswerOnTheStatusRow) {
  const SourcePage& question = *page(16);
  ASSERT_EQ(question.texts.size(), 1u);
  ASSERT_EQ(question.fields.size(), 1u);
  EXPECT_EQ(question.texts[0].row, 24);
  EXPECT_EQ(question.fields[0].row, 24);
  EXPECT_EQ(question.fields[0].width, 1);
}

// The program reads the compiled file into its tables.
TEST(ShippedMainScreen, TheProgramReadsIt) {
  testing::TestProgram test;
  test.writeFile("NYSCREEN.S89", builtFile("NYSCREEN.S89"));
  Program& program = test.program();
  ASSERT_TRUE(parseScreenFile(program, 0, "NYSCREEN.S89"));
  const FormType& main = program.formTypes[0];
  EXPECT_EQ(main.lastPage, 21);
  int fields = 0;
  for (const SourcePage& p : mainScreen().pages) {
    if (!p.fields.empty()) {
      EXPECT_EQ(main.pageFirstField[p.number], fields) << p.number;
    }
    fields += static_cast<int>(p.fields.size());
  }
  EXPECT_EQ(main.lastField + 1, fields);
  EXPECT_EQ(program.screens.menuFields[main.pageFirstField[8] + 1].width, 25);
}

// The build's files are what the sources compile to, and print back to sources that compile
// to the same bytes.
TEST(ShippedScreens, DecompileRoundTrips) {
  for (const auto& [name, type] : {std::pair<std::string, int>{"NYSCREEN", 0}, {"IT201", 1}}) {
    std::ifstream in(std::string(NYTAX_SOURCE_DIR) + "/data/screens/" + name + ".screen");
    std::stringstream source;
    source << in.rdbuf();
    const CompiledScreen compiled = compileScreenSource(source.str(), name + ".screen");
    ASSERT_TRUE(compiled.errors.empty()) << name;
    EXPECT_EQ(compiled.bytes, builtFile(name + ".S89")) << name;
    std::vector<Diagnostic> errors;
    const std::string printed = decompileScreenFile(compiled.bytes, name + ".S89", type, errors);
    EXPECT_TRUE(errors.empty()) << name;
    EXPECT_EQ(compileScreenSource(printed, name + ".printed").bytes, compiled.bytes) << name;
  }
}

// The resident return: the program binds and reads every row of its layout; the lines that
// priming attaches supporting forms to offer the same forms to F6, and the filing status
// carries the code of its check.
TEST(ShippedResidentForm, LinesSupportTheFormsPrimingAttaches) {
  testing::TestProgram test;
  test.writeFile("NYFORMS.S89", builtFile("NYFORMS.S89"));
  test.writeFile("IT201.S89", builtFile("IT201.S89"));
  Program& program = test.program();
  ASSERT_TRUE(loadFormCatalogue(program));
  ASSERT_TRUE(parseScreenFile(program, 1, "IT201.S89"));
  EXPECT_EQ(program.formTypes[1].lastField + 1, layoutRowCount(1));
  const auto& fields = program.screens.formFields;
  const std::map<int, int> supported = {{86, 2}, {96, 5}, {100, 6}, {105, 4}, {109, 8}, {116, 10}};
  for (const auto& [row, type] : supported) EXPECT_EQ(fields[row].supportType, type) << row;
  ASSERT_NE(fields[18].lineLabel, nullptr);
  EXPECT_STREQ(fields[18].lineLabel, "F1");
  EXPECT_EQ(fields[18].kind & KIND_MASK, KIND_CHARACTER);
}

TEST(ShippedCatalogue, NamesFormsWithShortBaseNames) {
  testing::TestProgram test;
  test.writeFile("NYFORMS.S89", builtFile("NYFORMS.S89"));
  Program& program = test.program();
  ASSERT_TRUE(loadFormCatalogue(program));
  for (int type = 1; type <= 13; ++type) {
    const FormType& form = program.formTypes[type];
    ASSERT_NE(form.fileName, nullptr) << type;
    const std::string name = form.fileName;
    EXPECT_GE(name.size(), 1u) << type;
    EXPECT_LE(name.size(), 5u) << type;
    EXPECT_GE(form.maxCopies, 1) << type;
  }
  // A title fits the copy list's title column, and a statement's heading (the title of the
  // form it supports, " Line " and a label of up to three characters) fits its place.
  const int titleColumn = page(12)->fields[1].width;
  const int headingRoom = fieldRoom(FORM_STATEMENT, 0) - 1;
  for (int type = 1; type <= 13; ++type) {
    const std::string title = program.formTypes[type].title;
    EXPECT_LE(static_cast<int>(title.size()), titleColumn) << type;
    EXPECT_LE(static_cast<int>(title.size() + std::string(" Line ").size()) + 3, headingRoom)
        << type;
  }
  // The carried results of forms 5 and 6 have room for two copies.
  EXPECT_LE(program.formTypes[5].maxCopies, 2);
  EXPECT_LE(program.formTypes[6].maxCopies, 2);
  EXPECT_EQ(program.formTypes[1].maxCopies, 1);
  EXPECT_EQ(program.formTypes[11].maxCopies, 1);
  EXPECT_GT(program.formTypes[7].maxCopies, 1);
}

}  // namespace
}  // namespace nytax::screens
