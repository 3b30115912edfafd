#include "ui/mouse_keys.h"

#include <cstring>

#include "forms/main_screen_pages.h"
#include "forms/screen_layout.h"
#include "ui/navigation.h"
#include "ui/page_display.h"
#include "ui/program.h"
#include "ui/screen.h"

namespace nytax {

namespace {

// The form type whose tables are current: the main screen's or the form's.
int currentFormType(const Program& program) {
  const ScreenTables& tables = program.screens;
  return tables.currentFields == tables.menuFields.data() ? FORM_MAIN_SCREEN
                                                          : tables.screenTablesType;
}

bool enterable(const Program& program, int field) {
  return (program.screens.currentFields[field].kind & FIELD_SKIP) == 0;
}

// `margin` cells either side of the field count as the field too: the editor shows one
// blank either side in the edit colour.
bool covers(const FieldDescriptor& field, ScreenPlace place, int margin) {
  return field.width > 0 && place.row == field.row && place.column >= field.column - margin &&
         place.column < field.column + field.width + margin;
}

// The field of the page under the place, -1 for none; the field's own cells first.
int fieldUnder(const Program& program, int formType, int page, ScreenPlace place) {
  const FormType& form = program.formTypes[formType];
  for (int margin = 0; margin <= 1; ++margin) {
    for (int i = form.pageFirstField[page]; i <= form.pageLastField[page]; ++i) {
      if (covers(program.screens.currentFields[i], place, margin)) return i;
    }
  }
  return -1;
}

// The first field of the page on the row that the cursor may stop on, -1 for none.
int enterableFieldOnRow(const Program& program, int formType, int page, int row) {
  const FormType& form = program.formTypes[formType];
  for (int i = form.pageFirstField[page]; i <= form.pageLastField[page]; ++i) {
    if (program.screens.currentFields[i].row == row && enterable(program, i)) return i;
  }
  return -1;
}

// A choice of a menu: one character, at least two blanks, then what it does. The key is
// the character when the place is on the text.
std::optional<KeyCode> choiceKey(const ScreenText& text, ScreenPlace place) {
  const char* words = text.text;
  if (place.row != text.row || std::strpbrk(words, "<^") != nullptr) return std::nullopt;
  const size_t start = std::strspn(words, " ");
  const size_t length = std::strlen(words);
  const bool choice = start + 3 < length && words[start + 1] == ' ' && words[start + 2] == ' ';
  const int first = text.column + static_cast<int>(start);
  if (!choice || place.column < first || place.column >= text.column + static_cast<int>(length)) {
    return std::nullopt;
  }
  return static_cast<KeyCode>(static_cast<unsigned char>(words[start]));
}

std::optional<KeyCode> menuChoiceAt(const Program& program, int page, ScreenPlace place) {
  const FormType& form = program.formTypes[FORM_MAIN_SCREEN];
  for (int i = form.pageFirstText[page]; i <= form.pageLastText[page]; ++i) {
    if (auto key = choiceKey(program.screens.currentTexts[i], place)) return key;
  }
  return std::nullopt;
}

}  // namespace

std::optional<KeyCode> keyForMouse(Program& program, const platform::MouseReport& report) {
  const bool formPages = program.ui.keySet.pageKeysEndEdit;
  switch (report.action) {
    case platform::MouseAction::WHEEL_DOWN:
      return formPages ? keys::PGDN : keys::DOWN;
    case platform::MouseAction::WHEEL_UP:
      return formPages ? keys::PGUP : keys::UP;
    case platform::MouseAction::PRESS:
      break;
  }
  if (report.row + 1 == KEY_BAR_ROW)
    return keys::functionKey(report.column / KEY_BAR_KEY_WIDTH + 1);
  program.ui.click = {report.row + 1, report.column + 1};
  return keys::MOUSE_CLICK;
}

std::optional<KeyCode> keyForClick(const Program& program, int field) {
  const int formType = currentFormType(program);
  const int page = pageOfField(program, formType, field);
  const ScreenPlace place = program.ui.click;
  int target = fieldUnder(program, formType, page, place);
  if (target >= 0 && !enterable(program, target)) {
    target = enterableFieldOnRow(program, formType, page, place.row);
  }
  if (target >= 0) {
    if (target == field) return std::nullopt;
    return keys::moveToField(target);
  }
  if (formType == FORM_MAIN_SCREEN && program.screens.currentFields[field].width == 1) {
    return menuChoiceAt(program, page, place);
  }
  return std::nullopt;
}

}  // namespace nytax
