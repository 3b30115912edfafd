#include "support/generated_return.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "entry/override_toggle.h"
#include "forms/field_kinds.h"
#include "forms/field_value.h"
#include "forms/form_copies.h"
#include "forms/form_type.h"
#include "forms/message_numbers.h"
#include "forms/screen_definition.h"
#include "session/new_return.h"
#include "session/supporting_copy.h"
#include "session/validation.h"
#include "ui/page_display.h"
#include "ui/screen.h"

namespace nytax::testing {
namespace {

// Values a line is offered before it is left blank, when its checks refuse each.
constexpr int ATTEMPTS = 12;
// Copies of a form that may have several, on one line.
constexpr int SEVERAL_COPIES = 2;
// Statements on each line of a main form; one elsewhere.
constexpr int MAIN_FORM_STATEMENTS = 2;
// What a user types: letters, figures, signs and a few PC characters beyond ASCII.
constexpr std::string_view TYPED_CHARACTERS =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcxyz0123456789-.,&'/#\x80\x81\x82\x90\x99\x9A\xA4\xA5\xE1";
constexpr std::string_view FIGURES = "0123456789-";
constexpr std::string_view ANSWERS = "123456789XYNP_ ";
constexpr int DATE_WIDTH = 8;
constexpr int COPY_NAME_WIDTH = 20;
constexpr int DESCRIPTION_WIDTH = 25;
constexpr int32_t LARGEST_AMOUNT = 10000000;  // hundredths
constexpr int32_t FULL_PERCENT = 10000;

class Draw {
 public:
  explicit Draw(uint32_t seed) : random_(seed) {}
  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool oneIn(int n) { return between(1, n) == 1; }
  char from(std::string_view characters) {
    return characters[static_cast<size_t>(between(0, static_cast<int>(characters.size()) - 1))];
  }
  std::string text(std::string_view characters, int length) {
    std::string out;
    for (int i = 0; i < length; ++i) out += from(characters);
    return out;
  }

 private:
  std::mt19937 random_;
};

std::string dateText(Draw& draw) {
  char date[DATE_WIDTH + 1];
  std::snprintf(date, sizeof date, "%02d-%02d-%02d", draw.between(1, 12), draw.between(1, 31),
                draw.between(10, 99));
  return date;
}

// Words, figures or a date, as long as the field takes.
std::string typedText(Draw& draw, int width) {
  const int shape = draw.between(0, 2);
  if (shape == 2 && width >= DATE_WIDTH) return dateText(draw);
  const std::string_view characters = shape == 1 ? FIGURES : TYPED_CHARACTERS;
  return draw.text(characters, draw.between(1, width));
}

// The largest number of `digits` figures, at most that of four.
int32_t widest(int digits) {
  int32_t largest = 1;
  for (int i = 0; i < std::min(digits, 4); ++i) largest *= 10;
  return largest - 1;
}

void storeTyped(Draw& draw, const FieldDescriptor& field) {
  switch (field.kind & KIND_MASK) {
    case KIND_TEXT:
      writeFieldText(field, typedText(draw, field.width).c_str());
      break;
    case KIND_CHARACTER:
      field.storage[0] = static_cast<uint8_t>(draw.from(ANSWERS));
      break;
    case KIND_YES_NO:
      field.storage[0] = static_cast<uint8_t>(draw.from("YN"));
      break;
    case KIND_SHORT:
      writeFieldShort(field, static_cast<int16_t>(draw.between(-9, widest(field.width))));
      break;
    case KIND_PERCENT:
      writeFieldLong(field, draw.between(0, FULL_PERCENT));
      break;
    default:
      writeFieldLong(field, draw.between(-LARGEST_AMOUNT / 100, LARGEST_AMOUNT));
  }
}

// Offers the line values until its checks take one; one they all refuse leaves it as it was.
void fillLine(Program& program, Draw& draw, int formType, int row) {
  const FieldDescriptor& field = program.screens.currentFields[row];
  const size_t size = static_cast<size_t>(kindValueSize(field.kind, field.width));
  const std::vector<uint8_t> before(field.storage, field.storage + size);
  for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
    storeTyped(draw, field);
    if (validateField(program, formType, row)) return;
  }
  std::copy(before.begin(), before.end(), field.storage);
}

bool takesInput(const FieldDescriptor& field) {
  return field.storage != nullptr && field.width > 0 &&
         (field.kind & (FIELD_CALCULATED | FIELD_SKIP)) == 0;
}

// Most input lines of the current form, some left blank.
void fillInputLines(Program& program, Draw& draw, int formType) {
  for (int row = 0; row <= program.formTypes[formType].lastField; ++row) {
    if (takesInput(program.screens.currentFields[row]) && !draw.oneIn(5)) {
      fillLine(program, draw, formType, row);
    }
  }
}

// On each page as the screen shows it, every other computed line that the override key
// takes, given a value of its own.
void overrideComputedLines(Program& program, Draw& draw, int formType) {
  const FormType& type = program.formTypes[formType];
  std::vector<bool> seen(type.lastField + 1u, false);
  bool overrideNext = true;
  for (int page = 0; page <= type.lastPage; ++page) {
    clearWorkArea(program);
    drawPage(program, formType, page, true);
    for (int row = type.pageFirstField[page]; row <= type.pageLastField[page]; ++row) {
      const FieldDescriptor& field = program.screens.currentFields[row];
      if (seen[row] || (field.kind & FIELD_CALCULATED) == 0 || field.storage == nullptr) continue;
      seen[row] = true;
      const bool chosen = overrideNext;
      overrideNext = !overrideNext;
      if (chosen && toggleOverride(program, row) == MESSAGE_OVERRIDDEN) storeTyped(draw, field);
    }
  }
}

template <size_t N>
void storePadded(std::array<char, N>& stored, const std::string& text) {
  stored.fill(' ');
  std::copy(text.begin(), text.begin() + std::min(text.size(), N - 1), stored.begin());
  stored.back() = '\0';
}

// As form entry opens copy `index`: its form's screen, its values resident, its heading.
bool enterCopy(Program& program, int index) {
  const int formType = program.copies[index].formType;
  if (!loadScreenDefinition(program, formType)) return false;
  if (program.formTypes[formType].residentCopy == 0 && !isMainForm(formType)) {
    initCopyData(program, formType);
  }
  if (!switchResidentCopy(program, formType, index)) return false;
  onEnterCopy(program, formType, index);
  return true;
}

void fillCopy(Program& program, Draw& draw, int index) {
  const int formType = program.copies[index].formType;
  fillInputLines(program, draw, formType);
  overrideComputedLines(program, draw, formType);
  // Leaving a statement names it after its title.
  if (index % 2 == 1 && formType != FORM_STATEMENT) {
    storePadded(program.copies[index].copyName, draw.text(TYPED_CHARACTERS, COPY_NAME_WIDTH));
  }
}

struct SupportedLine {
  int row;
  int formType;
};

// The lines of the current form that take a supporting form, in row order.
std::vector<SupportedLine> supportedLines(const Program& program, int formType) {
  std::vector<SupportedLine> lines;
  for (int row = 0; row <= program.formTypes[formType].lastField; ++row) {
    const FieldDescriptor& field = program.screens.currentFields[row];
    if (field.width > 0 && field.supportType != 0) lines.push_back({row, field.supportType});
  }
  return lines;
}

// The copies of `formType` to attach to a line of copy `parent`: one of a form that has one,
// several of one that may have several; statements several on a main form, a statement
// behind the first line of a statement on a main form, one elsewhere.
int copiesToAttach(const Program& program, int parent, int formType, bool firstLine) {
  const FormType& type = program.formTypes[formType];
  const int room = type.maxCopies - type.copyCount;
  if (formType != FORM_STATEMENT) return std::min(room, SEVERAL_COPIES);
  const FormCopy& copy = program.copies[parent];
  if (copy.depth == 0) return std::min(room, MAIN_FORM_STATEMENTS);
  if (copy.formType != FORM_STATEMENT) return std::min(room, 1);
  return copy.depth == 1 && firstLine ? std::min(room, 1) : 0;
}

// Attaches, enters, fills and leaves each copy that the lines of copy `parent` take, as F6
// on each line would, parent first; the new copies' indexes are appended to `built`.
bool attachCopies(Program& program, Draw& draw, int parent, std::vector<int>& built) {
  if (!enterCopy(program, parent)) return false;
  const std::vector<SupportedLine> lines = supportedLines(program, program.copies[parent].formType);
  for (size_t i = 0; i < lines.size(); ++i) {
    const int count = copiesToAttach(program, parent, lines[i].formType, i == 0);
    for (int n = 0; n < count; ++n) {
      if (!enterCopy(program, parent)) return false;
      const int index = createSupportingCopy(program, lines[i].formType, parent, lines[i].row);
      if (index < 0 || !enterCopy(program, index)) return false;
      fillCopy(program, draw, index);
      onLeaveCopy(program, lines[i].formType, index);
      built.push_back(index);
    }
  }
  return true;
}

}  // namespace

bool generateReturn(Program& program, int mainForm, uint32_t seed) {
  Draw draw(seed);
  if (!startNewReturn(program, mainForm)) return false;
  fillCopy(program, draw, 0);
  std::vector<int> built{0};
  for (size_t i = 0; i < built.size(); ++i) {
    if (!attachCopies(program, draw, built[i], built)) return false;
  }
  storePadded(program.returnDescription, draw.text(TYPED_CHARACTERS, DESCRIPTION_WIDTH));
  return enterCopy(program, 0);
}

}  // namespace nytax::testing
