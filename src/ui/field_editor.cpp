#include "ui/field_editor.h"

#include <cstring>
#include <vector>

#include "forms/formatting.h"
#include "forms/message_numbers.h"
#include "forms/typed_text.h"
#include "ui/messages.h"
#include "ui/mouse_keys.h"
#include "ui/program.h"
#include "ui/result_line.h"
#include "ui/screen.h"
#include "ui/stored_value.h"

namespace nytax {

namespace {

// The field being edited, its text as the screen shows it and the cursor position in it.
struct Edit {
  const FieldDescriptor& field;
  char kind;
  int width;
  char buffer[256];
  int position = 0;
  bool touched = false;
};

void showBuffer(Program& program, const Edit& edit, uint8_t value) {
  const FieldDescriptor& f = edit.field;
  program.screen.currentAttribute = value;
  putChar(program, f.row, f.column - 1, ' ');
  putText(program, f.row, f.column, edit.buffer);
  putChar(program, f.row, f.column + edit.width, ' ');
}

void readBufferFromScreen(Program& program, Edit& edit) {
  for (int j = 0; j < edit.width; ++j) {
    edit.buffer[j] =
        static_cast<char>(readScreenChar(program, edit.field.row, edit.field.column + j));
  }
  edit.buffer[edit.width] = '\0';
}

void showEditing(Program& program, const Edit& edit) {
  setCursorVisible(program, false);
  showBuffer(program, edit, ATTR_EDIT);
  moveCursor(program, edit.field.row, edit.field.column + edit.position);
  setCursorVisible(program, true);
}

void clearPendingMessage(Program& program) {
  setCursorVisible(program, false);
  clearMessageArea(program);
  program.ui.messagePending = false;
  // The message stood where the form's result line stands: the line comes back.
  if (program.ui.resultLineShown) showResultLine(program);
  setCursorVisible(program, true);
}

// Puts a typed character at the cursor; true when it filled the field's last position.
bool typeCharacter(Program& program, Edit& edit, char c) {
  edit.touched = true;
  if (edit.position == 0) std::memset(edit.buffer, ' ', static_cast<size_t>(edit.width));
  char* at = edit.buffer + edit.position;
  if (program.ui.insertMode) {
    std::memmove(at + 1, at, static_cast<size_t>(edit.width - edit.position - 1));
  }
  *at = c;
  if (edit.position == edit.width - 1) return true;
  ++edit.position;
  return false;
}

void applyEditKey(Program& program, Edit& edit, KeyCode key) {
  const int w = edit.width;
  int& p = edit.position;
  switch (key) {
    case keys::BACKSPACE:
      if (p > 0) --p;
      edit.buffer[p] = ' ';
      break;
    case keys::LEFT:
      if (p > 0) --p;
      break;
    case keys::RIGHT:
      if (p < w - 1) ++p;
      break;
    case keys::INS:
      program.ui.insertMode = !program.ui.insertMode;
      showInsertIndicator(program, program.ui.insertMode);
      break;
    case keys::DEL:
      std::memmove(edit.buffer + p, edit.buffer + p + 1, static_cast<size_t>(w - p - 1));
      edit.buffer[w - 1] = ' ';
      break;
    case keys::CTRL_END:
      std::memset(edit.buffer + p, ' ', static_cast<size_t>(w - p));
      break;
    default:
      beep(program);
      return;
  }
  edit.touched = true;
}

// Handles a key that neither ends the edit nor moves; true when typing filled the field.
bool handleKey(Program& program, Edit& edit, int fieldIndex, KeyClass keyClass, KeyCode key) {
  const uint8_t status = program.screens.currentFieldStatus[fieldIndex];
  if (status >= 1 && status <= STATUS_COPY_MASK) {
    showMessage(program, MESSAGE_SUPPORTING_FORM_PRESENT);
    return false;
  }
  if (edit.width == 0) return false;
  if (keyClass == KeyClass::EDIT) {
    applyEditKey(program, edit, key);
    return false;
  }
  const char c = acceptedCharacter(edit.kind, static_cast<char>(key));
  if (c == 0) {
    beep(program);
    return false;
  }
  return typeCharacter(program, edit, c);
}

bool roundsToDollars(const Program& program) { return program.options.roundToDollars == 'Y'; }

// Turns the edited text into the field's value. The buffer is converted in place, so the
// field then shows the text as stored. A value past the range never comes here: the edit
// does not end with it.
void storeBuffer(Program& program, Edit& edit) {
  if (edit.kind == 'A') {
    // The underscores of the display are fill, never data.
    char* text = edit.buffer;
    for (int j = edit.width - 1; j >= 0 && (text[j] == '_' || text[j] == ' '); --j) text[j] = ' ';
  }
  storeTypedText(edit.field, edit.buffer, roundsToDollars(program));
}

// An amount past the range of an amount is not stored: the edit goes on with the text as
// typed. Other kinds always fit.
bool fitsItsField(const Program& program, const Edit& edit) {
  if (edit.kind != 'N' && !isDecimalKind(edit.kind)) return true;
  char text[sizeof edit.buffer];
  std::memcpy(text, edit.buffer, sizeof text);
  return typedAmount(text, edit.kind, roundsToDollars(program)).has_value();
}

// Stores the edit; a form's value that it changes is a change of the return (the main
// screen's fields are the program's own settings and answers).
void storeNoting(Program& program, Edit& edit) {
  const std::vector<uint8_t> before = storedBytes(edit.field);
  storeBuffer(program, edit);
  const bool formField = program.screens.currentFields != program.screens.menuFields.data();
  if (formField && storedBytes(edit.field) != before) program.unsavedChanges = true;
}

}  // namespace

EditResult editField(Program& program, int field) {
  Edit edit{program.screens.currentFields[field],
            kindLetter(program.screens.currentFields[field].kind),
            program.screens.currentFields[field].width,
            {}};
  readBufferFromScreen(program, edit);
  EditResult result{0, EditEnding::END_KEY};
  for (;;) {
    if (edit.width > 0) showEditing(program, edit);
    KeyCode key = readKey(program);
    if (program.ui.messagePending) clearPendingMessage(program);
    if (key == keys::MOUSE_CLICK) {
      const std::optional<KeyCode> clicked = keyForClick(program, field);
      if (!clicked) continue;  // beside every field and choice, or on this field
      key = *clicked;
    }
    const KeyClass keyClass = classifyKey(program.ui.keySet, key);
    if (keyClass == KeyClass::END) {
      result = {key, EditEnding::END_KEY};
    } else if (keyClass == KeyClass::MOVE) {
      result = {key, EditEnding::MOVE_KEY};
    } else if (handleKey(program, edit, field, keyClass, key)) {
      result = {keys::TAB, EditEnding::FIELD_FILLED};
    } else {
      continue;
    }
    if (!edit.touched || fitsItsField(program, edit)) break;
    showMessage(program, MESSAGE_AMOUNT_TOO_LARGE);
  }
  if (edit.touched) storeNoting(program, edit);
  if (edit.width > 0) showBuffer(program, edit, attribute(program, ATTR_FIELD));
  return result;
}

}  // namespace nytax
