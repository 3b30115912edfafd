/*
 * Gives a print test a ready program to print from. The PrintTest constructor names the form
 * types, writes their screen files, makes copy 0 the main form, sets the options and points the
 * program's run at a memory sink and a fake screen. A test then attaches copies with addCopy,
 * stores values through the setters, calls the printing code and compares printed() and the fake's
 * records. The setters go through makeCurrent because field storage is reached through the
 * program's current screen, so setting a value can also change which copy is current.
 */
#pragma once
// A small return for the print tests: a resident main form whose fields cover every kind,
// a supporting form, a two-copy form, statements and estimated payments, each drawn from
// a screen file written into drive C. Print output goes to memory; the screen is a fake
// that records what the run shows and can answer Esc.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "forms/field_kinds.h"
#include "forms/form_copies.h"
#include "forms/screen_definition.h"
#include "forms/storage_layout.h"
#include "print/print_run.h"
#include "print/print_screen.h"
#include "print/print_sink.h"
#include "support/form_store_fixture.h"
#include "support/return_builder.h"
#include "support/screen_file_builder.h"
#include "support/test_program.h"
#include "ui/program.h"

namespace nytax::testing {

constexpr int MAIN = 1;
constexpr int CREDITS = 2;   // a supporting form of one copy, sequence number 7
constexpr int CITY_TAX = 5;  // two copies; its first field says whose earnings
constexpr int STATEMENT = 7;
constexpr int PAYMENTS = 8;

// Rows of the main form's fixture screen by kind.
constexpr int TEXT_ROW = 0;        // 'A', width 25
constexpr int FILING_ROW = 18;     // 'B'
constexpr int YES_NO_ROW = 19;     // 'Y'
constexpr int CHARACTER_ROW = 20;  // 'B'
constexpr int SHORT_ROW = 22;      // 'I', width 5
// The rows from here to NUMBER_ROW must stay consecutive and in this order: kindsScreenFile picks
// the kind letter by row - MONEY_ROW, so row 25 gets kinds[2], 'Z'.
constexpr int MONEY_ROW = 23;      // '$', width 10
constexpr int PERCENT_ROW = 24;    // '%', width 10
constexpr int ZERO_ROW = 25;       // 'Z', width 10
constexpr int DECIMAL_ROW = 26;    // '@', width 10
constexpr int NUMBER_ROW = 27;     // 'N', width 10

// Bytes of a layout, written as their values.
template <typename... Bytes>
std::string bytes(Bytes... values) {
  // The braces make a string of exactly these characters, where parentheses could take two values
  // as a count and a character. Zero bytes are kept: bytes(225, 0, 221) has three bytes.
  return std::string{static_cast<char>(static_cast<uint8_t>(values))...};
}

// Printer bytes as readable text: printable characters as they are, others as \xNN, so a
// failing comparison shows where the streams differ.
inline std::string escaped(std::string_view text) {
  std::string out;
  // Unsigned, so that byte 221 prints as \xDD; a negative char would be widened to eight hex
  // digits and overflow the two meant for it. The backslash is written as \x5C, so it cannot be
  // mistaken for the start of an escape.
  for (unsigned char c : text) {
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n\n";
    } else if (c >= 32 && c < 127 && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02X", c);
      out += code;
    }
  }
  return out;
}

// A printed line of the composed sections: 80 columns (more with inserted bytes).
inline std::string printedLine(std::string_view text, size_t width = 80) {
  std::string line(text);
  // The test also keeps the unsigned subtraction from wrapping: a text longer than the width is
  // left whole, while "TWO" gets 77 blanks.
  if (line.size() < width) line.append(width - line.size(), ' ');
  return line + "\r\n";
}

class FakePrintScreen : public PrintScreen {
 public:
  void clearRows(int firstRow, int lastRow) override {
    events.push_back("clear " + std::to_string(firstRow) + "-" + std::to_string(lastRow));
  }
  void showText(int row, int column, std::string_view text) override {
    events.push_back(std::to_string(row) + "," + std::to_string(column) + " " + std::string(text));
  }
  bool escapePressed() override {
    ++polls;
    // Esc stays pressed once its poll is reached: with escapeAtPoll 4 the first three polls answer
    // false and every later one true, until the test resets polls.
    return escapeAtPoll > 0 && polls >= escapeAtPoll;
  }
  bool waitForKey() override {
    events.push_back("wait");
    return escapeAtWait;
  }
  void report(std::string_view message) override { reports.emplace_back(message); }

  std::vector<std::string> events;
  std::vector<std::string> reports;
  int polls = 0;
  int escapeAtPoll = 0;  // 0: never
  bool escapeAtWait = false;
};

inline std::string kindsScreenFile() {
  ScreenFileBuilder builder;
  builder.page(1).text(1, 1, 0, "MAIN");
  for (int row = 0; row < layoutRowCount(MAIN); ++row) {
    FieldRecord field;
    field.row = static_cast<uint8_t>(3 + row % 18);
    // The kind has to fit the bytes the form's layout reserves for the field. A text gives up one
    // byte for its closing zero, so a room of 26 makes a text of width 25.
    const int room = fieldRoom(MAIN, row);
    if (room == 1) {
      field.kind = row == YES_NO_ROW ? 'Y' : 'B';
      field.width = 1;
    } else if (room == 2) {
      field.kind = 'I';
      field.width = 5;
    } else if (room == 4) {
      const char kinds[] = {'$', '%', 'Z', '@', 'N'};
      field.kind = row >= MONEY_ROW && row <= NUMBER_ROW ? kinds[row - MONEY_ROW] : '$';
      field.width = 10;
    } else {  // texts, the state's two letters among them
      field.kind = 'A';
      field.width = static_cast<uint8_t>(room - 1);
    }
    builder.field(field);
  }
  return builder.bytes();
}

class PrintTest : public ::testing::Test {
 protected:
  explicit PrintTest(std::map<std::string, std::string> environment = {})
      : test_(std::move(environment)), program_(test_.program()) {
    nameFormType(program_, MAIN, "RES", "RESIDENT RETURN", 1);
    nameFormType(program_, CREDITS, "CRED", "CREDITS FORM", 1);
    nameFormType(program_, CITY_TAX, "CITY", "CITY EARNINGS TAX", 2);
    nameFormType(program_, STATEMENT, "STMT", "ATTACHING STATEMENT", 99);
    nameFormType(program_, PAYMENTS, "EST", "ESTIMATED PAYMENTS", 1);
    program_.formTypes[CREDITS].sequenceNumber = 7;
    setPrintFormId(MAIN, "IT201");
    planFormMemory(program_);
    test_.writeFile("RES.S89", kindsScreenFile());
    test_.writeFile("CRED.S89", layoutScreenFile(CREDITS));
    test_.writeFile("CITY.S89", layoutScreenFile(CITY_TAX));
    test_.writeFile("STMT.S89", layoutScreenFile(STATEMENT));
    test_.writeFile("EST.S89", layoutScreenFile(PAYMENTS));
    // EXPECT rather than ASSERT, because GoogleTest's fatal assertions cannot be used in a
    // constructor.
    EXPECT_EQ(program_.files().create("C:\\TEMP!.S89", program_.workFile), platform::DOS_OK);
    clearReturn(program_);
    startMainForm();
    setDefaultOptions();
    PrintRun& run = program_.run;
    run.sink = &sink_;
    run.screen = &screen_;
    run.printedFlags.fill(' ');
    run.selectedByCopy.fill('Y');
  }

  Program& program() { return program_; }
  TestProgram& test() { return test_; }
  FakePrintScreen& screen() { return screen_; }
  std::string& printed() { return sink_.bytes; }
  char& printFlag(int position) { return program_.options.printFlags[position]; }

  void setPrinterType(char type) {
    program_.options.printerType = type;
    // The run holds its own built codes, so changing the option alone would leave it printing with
    // those of the former type.
    program_.run.printerCodes = buildPrinterCodes(type);
  }

  // Copy 0, a blank resident main form.
  void startMainForm() {
    FormCopy main;
    main.formType = MAIN;
    main.copyNumber = 1;
    // Four bytes: three blanks and the literal's closing zero.
    std::memcpy(main.lineLabel.data(), "   ", 4);
    program_.copies[0] = main;
    program_.copies.lastCopyIndex = 0;
    ASSERT_EQ(loadScreenDefinition(program_, MAIN), 1);
    initCopyData(program_, MAIN);
  }

  // Attaches a new copy of `formType` to field `parentField` of copy `parent`, linked
  // among the parent's supporting copies as the Supp key links it.
  int addCopy(int formType, int parent, int parentField, const char* label) {
    const int index = ++program_.copies.lastCopyIndex;
    FormType& type = program_.formTypes[formType];
    FormCopy& parentCopy = program_.copies[parent];
    FormCopy copy;
    copy.formType = static_cast<uint8_t>(formType);
    copy.copyNumber = ++type.copyCount;
    copy.parentType = parentCopy.formType;
    copy.parentCopyNumber = parentCopy.copyNumber;
    copy.parentField = static_cast<uint8_t>(parentField);
    copy.secondParentField = static_cast<uint8_t>(parentField);
    std::strncpy(copy.lineLabel.data(), label, 3);
    // The newest copy of a type points to itself, which marks the end of the type's chain; the
    // former last copy is then pointed at it. After copies 1 and 2 of one type, both have nextCopy
    // 2.
    copy.nextCopy = static_cast<int16_t>(index);
    copy.depth = static_cast<uint8_t>(parentCopy.depth + 1);
    if (type.copyCount == 1) {
      type.firstCopy = static_cast<uint8_t>(index);
    } else {
      program_.copies[type.lastCopy].nextCopy = static_cast<int16_t>(index);
    }
    type.lastCopy = static_cast<uint8_t>(index);
    // Must come before the copy is stored, since linkSibling sets prevSibling in this local
    // object.
    linkSibling(parentCopy, copy, index);
    program_.copies[index] = copy;
    // Read before makeCurrent switches the resident copy; afterwards it would no longer tell
    // whether the type had one.
    const bool first = type.residentCopy == 0;
    makeCurrent(index);
    if (first) initCopyData(program_, formType);
    makeCurrent(parent);
    // Reached after the parent is current again, because the status belongs to the parent's field.
    // It keeps the index of the first copy attached there; later ones are found through the
    // sibling links.
    uint8_t& status = program_.screens.currentFieldStatus[parentField];
    if (status == 0) status = static_cast<uint8_t>(index);
    return index;
  }

  // A failed assertion leaves this function but not its caller, which goes on with whatever copy
  // was current; the test is still marked as failed.
  void makeCurrent(int index) {
    const int formType = program_.copies[index].formType;
    ASSERT_EQ(loadScreenDefinition(program_, formType), 1);
    ASSERT_EQ(switchResidentCopy(program_, formType, index), 1);
  }
  // Use the reference before making another copy current, as it points into the current screen's
  // table.
  FieldDescriptor& field(int index, int row) {
    makeCurrent(index);
    return program_.screens.currentFields[row];
  }
  uint8_t& status(int index, int row) {
    makeCurrent(index);
    return program_.screens.currentFieldStatus[row];
  }
  // Fills the field as a padded text: "JOHN" in a width of 25 is followed by 21 blanks and a zero
  // at storage[25]. Longer text is cut at the width.
  void setText(int index, int row, std::string_view text) {
    FieldDescriptor& f = field(index, row);
    ASSERT_EQ(kindLetterOf(f.kind), 'A');
    std::memset(f.storage, ' ', f.width);
    std::memcpy(f.storage, text.data(), std::min<size_t>(text.size(), f.width));
    f.storage[f.width] = 0;
  }
  void setChar(int index, int row, char value) { field(index, row).storage[0] = value; }
  void setShort(int index, int row, int16_t value) {
    FieldDescriptor& f = field(index, row);
    // Low byte first: -42 is stored as D6 FF.
    f.storage[0] = static_cast<uint8_t>(value);
    f.storage[1] = static_cast<uint8_t>(static_cast<uint16_t>(value) >> 8);
  }
  void setAmount(int index, int row, int32_t value) {
    FieldDescriptor& f = field(index, row);
    // Four bytes are written below, so a smaller field would be overrun. They go low byte first:
    // 123456 becomes 40 E2 01 00.
    ASSERT_EQ(kindValueSize(f.kind, f.width), 4);
    const auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) f.storage[i] = static_cast<uint8_t>(bits >> (8 * i));
  }

 private:
  void setPrintFormId(int formType, std::string_view id) {
    auto& printFormId = program_.formTypes[formType].printFormId;
    printFormId.fill(' ');
    std::memcpy(printFormId.data(), id.data(), id.size());
    printFormId.back() = '\0';
  }

  void setDefaultOptions() {
    Options& options = program_.options;
    options.printFlags.fill('N');
    options.printFlags[0] = ' ';
    options.printFlags[PRINT_ALL_FORMS] = 'Y';
    options.printFlags[MAIN_FORM_LAYOUT] = '1';
    options.printFlags[SUPPORT_FORM_LAYOUT] = '1';
    options.printFlags[PRINTER_PORT] = '1';
    options.printFlags[COPIES_TO_PRINT] = '1';
    options.printFlags[COPIES_PER_FORM] = 'Y';
    options.roundToDollars = 'N';
    options.preparerFlag = 'N';
    setPrinterType('1');
  }

  void linkSibling(FormCopy& parentCopy, FormCopy& copy, int index) {
    // A negative index means no link. Later children are added at the end of the list, which keeps
    // them in the order they were attached.
    if (parentCopy.firstChild < 0) {
      parentCopy.firstChild = static_cast<int16_t>(index);
      return;
    }
    int sibling = parentCopy.firstChild;
    while (program_.copies[sibling].nextSibling >= 0)
      sibling = program_.copies[sibling].nextSibling;
    program_.copies[sibling].nextSibling = static_cast<int16_t>(index);
    copy.prevSibling = static_cast<int16_t>(sibling);
  }

  // Declared before program_, which is bound to this object's program in the initializer list;
  // members are initialized in the order of declaration.
  TestProgram test_;
  Program& program_;
  MemorySink sink_;
  FakePrintScreen screen_;
};

}  // namespace nytax::testing
