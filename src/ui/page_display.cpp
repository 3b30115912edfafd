/*
 * Paints one page of a form through the screen primitives: the fixed texts if asked for, then each
 * field's marker and value in index order. Colour passes through program.screen.currentAttribute,
 * which each step sets just before it writes and leaves changed. The index ranges come from the
 * formType argument but the texts and fields from the tables of the current form type, so the two
 * must agree. The form header goes another way, through a ProgramScreenWriter that asks for a
 * colour per part.
 */
#include "ui/page_display.h"

#include <cstring>

#include "forms/field_display.h"
#include "forms/formatting.h"
#include "forms/screen_text_codes.h"
#include "ui/program.h"
#include "ui/screen.h"
#include "ui/screen_writer.h"

namespace nytax {

namespace {

constexpr uint8_t STYLE_BRIGHT = 1;
constexpr uint8_t STYLE_EMPHASIS = 2;
// Emphasis on a black message colour over a black background would not show.
constexpr uint8_t EMPHASIS_FALLBACK = 0x10;

void setAttribute(Program& program, uint8_t value) { program.screen.currentAttribute = value; }

// Draws one text item from its position, the column advancing by the characters drawn.
void drawText(Program& program, int row, int column, const char* text) {
  for (const char* p = text; *p != '\0'; ++p) {
    // A run is three characters: the code, the count and the character to repeat. A zero count or
    // a string that ends inside the run stops the whole item; testing the count first keeps p[2]
    // from being read past the terminator.
    if (*p == RUN_CODE) {
      const int count = static_cast<unsigned char>(p[1]);
      if (count == 0 || p[2] == '\0') return;
      putCharRun(program, row, column, static_cast<uint8_t>(p[2]), count);
      column += count;
      p += 2;
    } else if (*p == ARROW_CODE) {
      putText(program, row, column, ARROW_TEXT.data());
      column += static_cast<int>(ARROW_TEXT.size());
    } else {
      putChar(program, row, column++, static_cast<uint8_t>(*p));
    }
  }
}

void drawMarker(Program& program, const FieldDescriptor& field, uint8_t status) {
  if (status == 0) return;
  setAttribute(program, attribute(program, ATTR_TEXT) | BRIGHT);
  // The override bit wins over the others; a nonzero status without it gives the star.
  const char marker = status & STATUS_OVERRIDE ? 'O' : '*';
  putChar(program, field.row, field.column - MARKER_OFFSET, static_cast<uint8_t>(marker));
}

}  // namespace

uint8_t textAttribute(const Program& program, const ScreenText& text) {
  if (text.style == STYLE_EMPHASIS) {
    // A message attribute of 0x17 over a background of 0x10 leaves 0x07, which BRIGHT turns into
    // 0x0F. When both are zero the fallback applies and the result is 0x18.
    auto value =
        static_cast<uint8_t>(attribute(program, ATTR_MESSAGE) - program.screen.backgroundNibble);
    if (value == program.screen.backgroundNibble) value = EMPHASIS_FALLBACK;
    return value | BRIGHT;
  }
  uint8_t value = attribute(program, ATTR_TEXT);
  if (text.row == TITLE_ROW) value = attribute(program, ATTR_TOP_LINE);
  if (text.row == STATUS_ROW) value = attribute(program, ATTR_MESSAGE);
  // The row picks the colour and the bright style only adds its bit to it, so 0x17 becomes 0x1F.
  return text.style == STYLE_BRIGHT ? value | BRIGHT : value;
}

void drawPageTexts(Program& program, int formType, int page) {
  const FormType& form = program.formTypes[formType];
  // Both ends are inclusive, so a page without texts needs a last index below its first.
  for (int i = form.pageFirstText[page]; i <= form.pageLastText[page]; ++i) {
    const ScreenText& text = program.screens.currentTexts[i];
    if (text.text == nullptr) continue;
    if (text.row == TITLE_ROW) {
      setAttribute(program, attribute(program, ATTR_TOP_LINE));
      // The clear fills with the current attribute, so the top line colour must already be set.
      clearWindow(program, TITLE_ROW, TITLE_AREA_LEFT, TITLE_ROW, TITLE_AREA_RIGHT);
    }
    setAttribute(program, textAttribute(program, text));
    drawText(program, text.row, text.column, text.text);
  }
}

void drawFieldValue(Program& program, int field) {
  const FieldDescriptor& f = program.screens.currentFields[field];
  uint8_t value = attribute(program, ATTR_FIELD);
  if (f.kind & FIELD_CALCULATED) value |= BRIGHT;
  setAttribute(program, value);
  if (f.storage == nullptr) return;
  char text[FIELD_TEXT_SIZE];
  // A kind for which fieldValueText returns false is shown as its first stored byte.
  if (fieldValueText(f, text)) {
    putText(program, f.row, f.column, text);
  } else {
    putChar(program, f.row, f.column, f.storage[0]);
  }
}

void drawPage(Program& program, int formType, int page, bool withTexts) {
  // Writing a character moves the cursor, so it stays hidden until the page is complete.
  setCursorVisible(program, false);
  if (withTexts) drawPageTexts(program, formType, page);
  const FormType& form = program.formTypes[formType];
  for (int i = form.pageFirstField[page]; i <= form.pageLastField[page]; ++i) {
    drawMarker(program, program.screens.currentFields[i], program.screens.currentFieldStatus[i]);
    drawFieldValue(program, i);
  }
  setCursorVisible(program, true);
}

void drawFormHeader(Program& program, int formType, int page) {
  const FormType& form = program.formTypes[formType];
  ProgramScreenWriter screen(program, [&program](ScreenPart part) {
    const int role = part == ScreenPart::FORM_TITLE ? ATTR_TEXT : ATTR_STATUS;
    return static_cast<uint8_t>(attribute(program, role) | BRIGHT);
  });
  writeFormHeader(screen, form.title, page, form.lastPage);
}

}  // namespace nytax
