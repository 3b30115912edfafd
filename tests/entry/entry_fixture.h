#pragma once
// A return open on the headless program for the form-entry flows: a main screen with the
// frame, help, question, save, calculator and line-list pages, and small forms of types 1,
// 5, 8 and 9 written as screen files into drive C.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "entry/form_entry.h"
#include "forms/field_value.h"
#include "forms/message_texts.h"
#include "forms/screen_definition.h"
#include "session/new_return.h"
#include "support/form_store_fixture.h"
#include "support/headless_console.h"
#include "support/screen_file_builder.h"
#include "support/test_program.h"
#include "ui/keyboard.h"
#include "ui/program.h"
#include "ui/screen_fixture.h"

namespace nytax::testing {

// Field rows of the main form (type 1); row n stands on screen row 5 + n of page 1.
constexpr int CALCULATED_LINE = 0;   // '$', marked "C" three columns to its left
constexpr int COUNT_LINE = 1;        // 'N'
constexpr int MONTH_LINE = 2;        // 'I' with the "mm" check
constexpr int PAYMENTS_LINE = 3;     // supported by form 8 (one copy)
constexpr int OTHER_STATE_LINE = 4;  // supported by form 9 (five copies), label "L4"
constexpr int PLAIN_LINE = 5;        // '$' without mark or support
constexpr int SECOND_PAGE_LINE = 6;  // the only field of page 2
constexpr int FIELD_COLUMN = 40;
constexpr int MARK_COLUMN = FIELD_COLUMN - 3;

// The screen row of a statement's total.
constexpr int STATEMENT_TOTAL_ROW = 20;

constexpr int CITY_EARNINGS = 5;
constexpr int PAYMENTS = 8;
constexpr int OTHER_STATE = 9;

inline int screenRowOf(int line) { return line == SECOND_PAGE_LINE ? 5 : 5 + line; }

class EntryTest : public ::testing::Test {
 protected:
  EntryTest() : menu(program()) {
    buildMainScreen();
    planFormMemory(program());
    nameFormType(program(), FORM_RESIDENT, "MAIN", "RESIDENT FIXTURE", 1);
    nameFormType(program(), CITY_EARNINGS, "CITY5", "CITY FIXTURE", 2);
    nameFormType(program(), PAYMENTS, "PAY8", "PAYMENTS FIXTURE", 1);
    nameFormType(program(), OTHER_STATE, "OTH9", "OTHER STATE FIXTURE", 5);
    nameFormType(program(), FORM_STATEMENT, "STMT", "STATEMENT FIXTURE", 50);
    writeMainForm();
    writeSupportingForm("CITY5.S89", "CITY PAGE", 'B', 1);
    writeSupportingForm("PAY8.S89", "PAYMENTS PAGE", '$', 10);
    writeSupportingForm("OTH9.S89", "OTHER STATE PAGE", '$', 10);
    writeStatement();
    Options& options = program().options;
    options.workDrive = 'C';
    options.roundToDollars = 'N';
    std::strcpy(options.returnsPath.data(), "C:");
    program().workFilePath = "TEMP!.S89";
    program().files().create(program().workFilePath, program().workFile);
    std::memset(program().returnName.data(), ' ', 8);
    std::memset(program().returnDescription.data(), ' ', 25);
  }
  ~EntryTest() override {
    if (program().workFile >= 0) program().files().close(program().workFile);
  }

  Program& program() { return test.program(); }
  platform::HeadlessConsole& console() { return test.console(); }

  void press(const std::vector<int>& codes) {
    for (int code : codes) console().pushKey(code);
  }
  void typeText(const std::string& text) { console().pushText(text); }

  void startMainForm() { ASSERT_EQ(startNewReturn(program(), FORM_RESIDENT), 1); }

  // Runs the copy until the keys run out: the screen is then what a person would be
  // looking at.
  void runUntilKeysRunOut(int copyIndex = 0) {
    EXPECT_THROW(runFormEntry(program(), copyIndex), platform::KeyQueueExhausted);
  }
  // Runs the copy and expects it to be left with the last key typed.
  void runToTheEnd(int copyIndex = 0) {
    runFormEntry(program(), copyIndex);
    EXPECT_EQ(console().keysLeft(), 0u);
  }

  // The main form's values and status bytes.
  int32_t mainLong(int row) { return readFieldLong(program().screens.formFields[row]); }
  uint8_t mainStatus(int row) { return program().data.fieldStatus[FORM_RESIDENT][row]; }

  bool rowShows(int row, const std::string& text) {
    return test.screenRow(row).find(text) != std::string::npos;
  }
  bool showsMessage(int number) { return rowShows(24, messageText(number) + 1); }
  char cell(int row, int column) { return test.screenRow(row)[column - 1]; }

  TestProgram test;
  ScreenFixture menu;

 private:
  void buildMainScreen() {
    menu.page(16).text(24, 3, "");
    menu.field(24, 1, kindOf('Y'), 1);
    menu.page(1).text(1, 2, "NYS 1989").text(23, 1, "<\x50=");
    menu.page(0).text(1, 20, "FUNCTION KEY HELP");
    menu.page(5).text(21, 3, "LIST FOOTER");
    menu.page(8).text(1, 20, "SAVE THE RETURN");
    menu.field(6, 40, kindOf('A'), 8);
    menu.field(8, 40, kindOf('A'), 25);
    menu.page(15).text(6, 50, "CALCULATOR");
    const uint8_t shown = kindOf('Z') | FIELD_CALCULATED | FIELD_SKIP;
    menu.field(8, 60, shown, 14);
    menu.field(9, 60, shown, 14);
    menu.field(10, 64, kindOf('A'), 10);
    menu.field(10, 60, kindOf('B') | FIELD_SKIP, 1);
    menu.page(4).text(1, 28, "PRINT SETTINGS");
    const char settings[] = "BBBAYYBYYYAAYB";
    for (int n = 0; n < 14; ++n) {
      const int width = n == 3 ? 40 : (n == 10 || n == 11 ? 3 : 1);
      menu.field(3 + n, 60, kindOf(settings[n]), width);
    }
    menu.page(12).text(4, 3, "Sel Form");
    for (int row = 6; row < 20; ++row) {
      menu.field(row, 4, kindOf('B'), 1);
      menu.field(row, 7, kindOf('A') | FIELD_SKIP, 32);
      menu.field(row, 41, kindOf('A') | FIELD_SKIP, 8);
      menu.field(row, 51, kindOf('A') | FIELD_SKIP, 3);
      menu.field(row, 56, kindOf('A') | FIELD_SKIP, 20);
    }
  }

  static FieldRecord line(int row, char kind, int width, int column = FIELD_COLUMN) {
    FieldRecord f;
    f.row = static_cast<uint8_t>(row);
    f.column = static_cast<uint8_t>(column);
    f.kind = kind;
    f.width = static_cast<uint8_t>(width);
    return f;
  }
  static FieldRecord supported(FieldRecord f, int supportType, const std::string& label) {
    f.supportType = supportType;
    f.label = label;
    return f;
  }

  void writeMainForm() {
    FieldRecord calculated = line(5, '$', 10);
    calculated.calculated = true;
    ScreenFileBuilder file;
    file.page(1)
        .text(3, 5, 0, "MAIN PAGE ONE")
        .text(5, MARK_COLUMN, 0, "C")
        .field(calculated)
        .field(line(6, 'N', 10))
        .field(supported(line(7, 'I', 2), 0, "mm"))
        .field(supported(line(8, '$', 10), PAYMENTS, "L3"))
        .field(supported(line(9, '$', 10), OTHER_STATE, "L4"))
        .field(line(10, '$', 10))
        .page(2)
        .text(3, 5, 0, "MAIN PAGE TWO")
        .field(line(5, '$', 10));
    test.writeFile("MAIN.S89", file.bytes());
  }

  // The heading rows, the total (row 1) and the first two lines of a statement's page 1.
  void writeStatement() {
    ScreenFileBuilder file;
    file.page(1)
        .text(STATEMENT_TOTAL_ROW, 5, 0, "TOTAL")
        .field(line(3, 'A', 40, 5))
        .field(line(STATEMENT_TOTAL_ROW, '$', 10))
        .field(line(4, 'A', 40, 5))
        .field(line(6, 'A', 30, 5))
        .field(line(6, '$', 10))
        .field(line(7, 'A', 30, 5))
        .field(line(7, '$', 10));
    test.writeFile("STMT.S89", file.bytes());
  }

  // Two fields of a kind that fits the first two rows of the type's storage.
  void writeSupportingForm(const std::string& name, const std::string& title, char kind,
                           int width) {
    ScreenFileBuilder file;
    file.page(1)
        .text(3, 5, 0, title)
        .field(line(5, kind, width))
        .field(supported(line(6, kind, width), OTHER_STATE, "S1"));
    test.writeFile(name, file.bytes());
  }
};

}  // namespace nytax::testing
