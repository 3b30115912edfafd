#include "entry/form_entry.h"

#include <vector>

#include "calc/recalculation.h"
#include "entry/entry_level.h"
#include "entry/statement_total.h"
#include "forms/data_areas.h"
#include "forms/form_copies.h"
#include "forms/main_screen_pages.h"
#include "forms/screen_definition.h"
#include "session/validation.h"
#include "ui/entry_frame.h"
#include "ui/field_editor.h"
#include "ui/function_key_sets.h"
#include "ui/messages.h"
#include "ui/navigation.h"
#include "ui/page_display.h"
#include "ui/program.h"
#include "ui/result_line.h"
#include "ui/screen.h"
#include "ui/stored_value.h"
#include "ui/too_large_message.h"

namespace nytax {
namespace {

// Brings the page of the current field on screen and redraws what is due.
void showPage(Program& program, EntryLevel& level) {
  const int t = level.formType;
  if (!fieldIsOnPage(program, t, level.page, level.field)) {
    level.redraw = level.withTexts = true;
    level.page = pageOfField(program, t, level.field);
    clearWorkArea(program);
  }
  if (!level.redraw) return;
  level.redraw = false;
  recalculateChain(program, level.copy);
  selectFormType(program, t);
  drawPage(program, t, level.page, level.withTexts);
  drawFormHeader(program, t, level.page);
  showResultLine(program);
  if (level.messageAfterRedraw != 0) {
    showMessage(program, level.messageAfterRedraw);
    level.messageAfterRedraw = 0;
  }
  showTooLargeMessage(program, level.copy);
  // What a dialog did stands last, until the next key.
  showMessageAfterRedraw(program);
}

// The keys that move between fields and pages (a click on a field among them); false for any
// other key.
bool moveByKey(Program& program, EntryLevel& level, KeyCode key) {
  const int t = level.formType;
  int& field = level.field;
  switch (key) {
    case keys::TAB:
    case keys::ENTER:
      field = nextField(program, t, level.page, field);
      return true;
    case keys::SHIFT_TAB:
    case keys::UP:
      field = previousField(program, t, level.page, field);
      return true;
    case keys::DOWN:
      field = downField(program, t, level.page, field);
      return true;
    case keys::HOME:
      field = firstEnterableField(program, t, level.page);
      return true;
    case keys::END:
      field = lastEnterableField(program, t, level.page);
      return true;
    case keys::PGDN:
      field = nextPage(program, t, level.page);
      return true;
    case keys::PGUP:
      field = previousPage(program, t, level.page);
      return true;
    default:
      if (!keys::movesToField(key)) return false;
      field = keys::clickedField(key);
      return true;
  }
}

// Opens the copy: its screen definition, its values (blank for a copy never opened) and
// the work it needs on entry. False when the screen file cannot be loaded.
bool enterCopy(Program& program, const EntryLevel& level) {
  const int t = level.formType;
  if (!loadScreenDefinition(program, t)) return false;
  if (program.formTypes[t].residentCopy == 0 && !isMainForm(t)) initCopyData(program, t);
  switchResidentCopy(program, t, level.copy);
  onEnterCopy(program, t, level.copy);
  return true;
}

// Validation may store the value in its checked form (upper case, a default answer); the
// field then shows what is stored.
bool validateShowingStored(Program& program, const EntryLevel& level) {
  const std::vector<uint8_t> typed = storedBytes(program.screens.currentFields[level.field]);
  const bool valid = validateField(program, level.formType, level.field) != 0;
  showIfRewritten(program, level.field, typed);
  return valid;
}

}  // namespace

void runFormEntry(Program& program, int copyIndex) {
  EntryLevel level;
  level.copy = copyIndex;
  level.formType = program.copies[copyIndex].formType;
  level.copyNumber = program.copies[copyIndex].copyNumber;
  clearWholeScreen(program);
  program.screen.lastClockText.fill(0);
  showEntryFrame(program);
  if (!enterCopy(program, level)) return;
  level.field = firstEnterableField(program, level.formType, 1);
  for (;;) {
    showPage(program, level);
    const EditResult ended = editField(program, level.field);
    const bool unchecked = ended.endedBy(keys::F1) || ended.endedBy(keys::F5);
    // A refused value keeps the cursor in the field; the key that ended the edit is dropped.
    if (!unchecked && !validateShowingStored(program, level)) continue;
    if (level.formType == FORM_STATEMENT) updateStatementTotal(program, level.page);
    const KeyCode key = ended.key;
    if (moveByKey(program, level, key)) continue;
    if (!isEntryFunctionKey(key)) {
      beep(program);
      continue;
    }
    if (runEntryFunctionKey(program, level, key) == AfterKey::LEAVE) return;
  }
}

}  // namespace nytax
