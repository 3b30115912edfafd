#include "entry/calculator.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "calc/money.h"
#include "forms/field_value.h"
#include "forms/formatting.h"
#include "forms/main_screen_pages.h"
#include "forms/message_numbers.h"
#include "forms/screen_definition.h"
#include "ui/function_key_sets.h"
#include "ui/key_bar.h"
#include "ui/key_help.h"
#include "ui/menu_page.h"
#include "ui/messages.h"
#include "ui/page_binding.h"
#include "ui/page_display.h"
#include "ui/program.h"

namespace nytax {
namespace {

// The standard text-to-double conversion as the calculator knows it: leading blanks, an
// optional sign, digits, a point, an exponent; it stops at the first character that does
// not fit, and a text that does not start with a number is 0. Only that form is handed to
// strtod, so texts such as "inf" or "0x10" read as the calculator reads them.
double entryValue(const char* entry) {
  const char* p = entry;
  while (*p == ' ' || *p == '\t') ++p;
  std::string number;
  if (*p == '+' || *p == '-') number += *p++;
  size_t digits = 0;
  while (std::isdigit(static_cast<unsigned char>(*p))) number += *p++, ++digits;
  if (*p == '.') {
    number += *p++;
    while (std::isdigit(static_cast<unsigned char>(*p))) number += *p++, ++digits;
  }
  if (digits == 0) return 0.0;
  if (*p == 'e' || *p == 'E') {
    const char* q = p + 1;
    if (*q == '+' || *q == '-') ++q;
    if (std::isdigit(static_cast<unsigned char>(*q))) {
      number.append(p, q);
      while (std::isdigit(static_cast<unsigned char>(*q))) number += *q++;
    }
  }
  return std::strtod(number.c_str(), nullptr);
}

constexpr int ENTRY_LENGTH = 10;
constexpr int ENTRY_DECIMALS = 2;
enum CalculatorField { MEMORY_FIELD, RESULT_FIELD, ENTRY_FIELD, OPERATOR_FIELD };

// The calculator's values, and the bytes its page's fields show them from. The entry has
// room for any width the page gives its field.
struct Calculator {
  int32_t memory = 0;
  int32_t result = 0;
  std::array<uint8_t, 4> memoryBytes{};
  std::array<uint8_t, 4> resultBytes{};
  std::array<char, 256> entry{};
  std::array<char, 2> pendingOperator{' ', '\0'};
};

void clearEntry(Calculator& c) {
  c.entry.fill(0);
  std::memset(c.entry.data(), ' ', ENTRY_LENGTH);
}

void setUpKeys(Program& program, PageBinding& page, Calculator& c) {
  page.bind(MEMORY_FIELD, c.memoryBytes);
  page.bind(RESULT_FIELD, c.resultBytes);
  page.bind(ENTRY_FIELD, c.entry);
  page.bind(OPERATOR_FIELD, c.pendingOperator);
  clearKeySet(program);
  useKeySet(program, CALCULATOR_KEYS);
  drawKeyBar(program);
}

void drawCalculator(Program& program, PageBinding& page, Calculator& c, bool withTexts) {
  if (const FieldDescriptor* f = page.field(MEMORY_FIELD)) writeFieldLong(*f, c.memory);
  if (const FieldDescriptor* f = page.field(RESULT_FIELD)) writeFieldLong(*f, c.result);
  selectFormType(program, FORM_MAIN_SCREEN);
  drawPage(program, FORM_MAIN_SCREEN, CALCULATOR_PAGE, withTexts);
}

// An operator key, Enter or "=": the pending operator is applied, and the result is what
// the form would receive. A result past the range of an amount is refused with the bell.
void calculate(Program& program, Calculator& c, int32_t& transferValue, char next) {
  if (!applyOperator(c.pendingOperator[0], c.entry.data(), c.result)) {
    showMessage(program, MESSAGE_AMOUNT_TOO_LARGE);
  }
  transferValue = c.result;
  c.pendingOperator[0] = next;
  clearEntry(c);
}

// The keyboard flags and the rounding option as the calculator found them.
struct SavedSettings {
  uint8_t keyboardFlags;
  char roundToDollars;
};

// The memory keeps to the range of an amount as the result does.
int32_t memoryInRange(Program& program, int64_t memory) {
  if (!fitsAmountRange(memory)) showMessage(program, MESSAGE_AMOUNT_TOO_LARGE);
  return clampToAmountRange(memory);
}

// Num Lock is on and entries are never rounded while the calculator is open; the settings
// it found are given back as it closes.
SavedSettings enterCalculatorSettings(Program& program) {
  const SavedSettings saved{program.platform.keyboardFlags, program.options.roundToDollars};
  program.platform.keyboardFlags = saved.keyboardFlags | KEYBOARD_NUM_LOCK;
  program.options.roundToDollars = 'N';
  return saved;
}

void restore(Program& program, const SavedSettings& saved) {
  program.platform.keyboardFlags = saved.keyboardFlags;
  program.options.roundToDollars = saved.roundToDollars;
}

// Before an operator is typed, the entry is added to a result of 0.
void startSumWhenNoOperator(Calculator& c) {
  if (c.pendingOperator[0] != ' ') return;
  c.result = 0;
  c.pendingOperator[0] = '+';
}

// An operator key, Enter or "=" calculates; false for any other key.
bool calculateOnKey(Program& program, Calculator& c, int32_t& transferValue, KeyCode key) {
  switch (key) {
    case '+':
    case '-':
    case '*':
    case '/':
      calculate(program, c, transferValue, static_cast<char>(key));
      return true;
    case keys::ENTER:
    case '=':
      calculate(program, c, transferValue, '+');
      return true;
    default:
      return false;
  }
}

// F2 to F7 clear or move the entry, the result and the memory; false for any other key.
bool changeValuesOnKey(Program& program, Calculator& c, KeyCode key) {
  switch (key) {
    case keys::F2:
      clearEntry(c);
      return true;
    case keys::F3:
      c.memory = 0;
      return true;
    case keys::F4:
      c.result = 0;
      clearEntry(c);
      return true;
    case keys::F5:
      c.memory = memoryInRange(program, int64_t{c.memory} + c.result);
      c.result = 0;
      return true;
    case keys::F6:
      c.memory = memoryInRange(program, int64_t{c.memory} - c.result);
      c.result = 0;
      return true;
    case keys::F7:
      c.entry.fill(0);
      formatAmount(c.memory, c.entry.data(), ENTRY_LENGTH, ENTRY_DECIMALS);
      return true;
    default:
      return false;
  }
}

}  // namespace

int runCalculator(Program& program, int32_t& transferValue) {
  const SavedSettings saved = enterCalculatorSettings(program);
  // Every opening starts from 0: "Save R" before any operator key hands back 0, never the
  // result of an earlier opening.
  transferValue = 0;
  Calculator c;
  clearEntry(c);
  PageBinding page(program, CALCULATOR_PAGE);
  // The key bar and the page's texts are drawn at the start and again after the key help.
  bool drawWhole = true;
  for (;;) {
    if (drawWhole) setUpKeys(program, page, c);
    drawCalculator(program, page, c, drawWhole);
    drawWhole = false;
    startSumWhenNoOperator(c);
    const KeyCode key = runMenuPage(program, FORM_MAIN_SCREEN, CALCULATOR_PAGE);
    if (calculateOnKey(program, c, transferValue, key) || changeValuesOnKey(program, c, key)) {
      continue;
    }
    switch (key) {
      case keys::F1:
        showKeyHelp(program);
        drawWhole = true;
        break;
      case keys::F9:
        restore(program, saved);
        transferValue = roundMoney(program, transferValue);
        return 1;
      case keys::ESC:
      case keys::F10:
        restore(program, saved);
        return 0;
      default:
        break;
    }
  }
}

bool applyOperator(char op, const char* entry, int32_t& result) {
  float e = static_cast<float>(entryValue(entry) * 100.0);
  float a = static_cast<float>(result);
  switch (op) {
    case '+':
      a = a + e;
      break;
    case '-':
      a = a - e;
      break;
    case '*':
      a = static_cast<float>(static_cast<double>(a) * (static_cast<double>(e) / 100.0));
      break;
    case '/':
      if (e != 0.0f) {
        a = static_cast<float>(static_cast<double>(a) / (static_cast<double>(e) / 100.0));
      }
      break;
    default:
      break;
  }
  // Not a number (0 times an infinite entry) is past the range too, at its lower end.
  if (!(std::fabs(static_cast<double>(a)) <= AMOUNT_LIMIT)) {
    result = a > 0 ? AMOUNT_LIMIT : -AMOUNT_LIMIT;
    return false;
  }
  result = static_cast<int32_t>(a);
  return true;
}

}  // namespace nytax
