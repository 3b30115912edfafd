// The function keys of the form-entry screen.
#include "calc/recalculation.h"
#include "entry/calculator.h"
#include "entry/entry_actions.h"
#include "entry/entry_level.h"
#include "entry/form_entry.h"
#include "entry/forms_status.h"
#include "entry/override_toggle.h"
#include "entry/supporting_forms.h"
#include "forms/data_areas.h"
#include "forms/field_value.h"
#include "forms/form_copies.h"
#include "forms/formatting.h"
#include "forms/screen_definition.h"
#include "ui/entry_frame.h"
#include "ui/key_help.h"
#include "ui/program.h"
#include "ui/screen.h"
#include "ui/yes_no_prompt.h"

namespace nytax {
namespace {

constexpr int CENTS_PER_UNIT = 100;

void redrawAll(EntryLevel& level) { level.redraw = level.withTexts = true; }

// The calculator's result goes into the current field by its kind: amounts take cents,
// whole numbers the cents / 100 truncated; other kinds take nothing.
void storeCalculatorValue(Program& program, const EntryLevel& level) {
  selectFormType(program, level.formType);
  const FieldDescriptor& field = program.screens.currentFields[level.field];
  const char kind = kindLetter(field.kind);
  if (kind == '$' || kind == 'Z') writeFieldLong(field, level.calculatorValue);
  if (kind == 'N') writeFieldLong(field, level.calculatorValue / CENTS_PER_UNIT);
  if (kind == '$' || kind == 'Z' || kind == 'N') program.unsavedChanges = true;
}

void runCalculatorKey(Program& program, EntryLevel& level) {
  redrawAll(level);
  if (runCalculator(program, level.calculatorValue) == 1) storeCalculatorValue(program, level);
  showEntryFrame(program);
}

// The copy at the level's index is gone or another one once the status screen deleted
// copies and compacted the table.
bool copyChanged(const Program& program, const EntryLevel& level) {
  const FormCopy& copy = program.copies[level.copy];
  return level.copy > program.copies.lastCopyIndex || copy.formType != level.formType ||
         copy.copyNumber != level.copyNumber;
}

// The status screen of a nested level can delete this level's copy with the copy it
// supports; the level then ends as it does after its own F8, so that it never edits a copy
// that is gone or another copy's values.
AfterKey runSupportKey(Program& program, EntryLevel& level) {
  recalculateChain(program, level.copy);
  onLeaveCopy(program, level.formType, level.copy);
  const int supporting = openSupportingForm(program, level.copy, level.field);
  if (supporting > 0) {
    runFormEntry(program, supporting);
    if (copyChanged(program, level)) return AfterKey::LEAVE;
    loadScreenDefinition(program, level.formType);
  }
  showEntryFrame(program);
  redrawAll(level);
  return AfterKey::STAY;
}

AfterKey runStatusKey(Program& program, EntryLevel& level) {
  onLeaveCopy(program, level.formType, level.copy);
  const int chosen = runStatusScreen(program);
  if (chosen == -1) recalculateAll(program);
  if (chosen >= 0) runFormEntry(program, chosen);
  if (copyChanged(program, level)) return AfterKey::LEAVE;
  loadScreenDefinition(program, level.formType);
  showEntryFrame(program);
  redrawAll(level);
  return AfterKey::STAY;
}

AfterKey runLeaveKey(Program& program, EntryLevel& level) {
  recalculateChain(program, level.copy);
  onLeaveCopy(program, level.formType, level.copy);
  if (!isMainForm(level.formType) || !program.unsavedChanges) return AfterKey::LEAVE;
  const int leave = askYesNo(program, QUIT_QUESTION);
  selectFormType(program, level.formType);
  if (leave) return AfterKey::LEAVE;
  showEntryFrame(program);
  redrawAll(level);
  return AfterKey::STAY;
}

}  // namespace

bool isEntryFunctionKey(KeyCode key) {
  return key == keys::ESC || (key >= keys::F1 && key <= keys::F10);
}

AfterKey runEntryFunctionKey(Program& program, EntryLevel& level, KeyCode key) {
  switch (key) {
    case keys::F1:
      showKeyHelp(program);
      redrawAll(level);
      clearWorkArea(program);
      break;
    case keys::F2:
      recalculateChain(program, level.copy);
      saveFromEntry(program);
      redrawAll(level);
      break;
    case keys::F3:
      primeFromEntry(program);
      redrawAll(level);
      break;
    case keys::F4:
      level.redraw = true;
      level.withTexts = false;
      break;
    case keys::F5:
      runCalculatorKey(program, level);
      break;
    case keys::F6:
      return runSupportKey(program, level);
    case keys::F7:
      printFromEntry(program);
      // Printing walks every copy: the copy on screen is made current again.
      restoreCurrentCopy(program, level.formType, level.copy);
      showEntryFrame(program);
      redrawAll(level);
      break;
    case keys::F8:
      return runStatusKey(program, level);
    case keys::F9:
      level.messageAfterRedraw = toggleOverride(program, level.field);
      level.redraw = true;
      level.withTexts = false;
      break;
    default:
      return runLeaveKey(program, level);
  }
  return AfterKey::STAY;
}

}  // namespace nytax
