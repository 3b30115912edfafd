/*
 * Switches a calculated line between calculated and overridden, using the mark drawn on the screen
 * to decide whether the field qualifies and the field's status byte to decide which way to switch.
 */
#include "entry/override_toggle.h"

#include "forms/message_numbers.h"
#include "forms/screen_definition.h"
#include "ui/program.h"
#include "ui/screen.h"

namespace nytax {
namespace {

constexpr int MARK_OFFSET = 3;
constexpr uint8_t CALCULATED_MARK = 'C';
constexpr uint8_t OVERRIDDEN_MARK = 'O';

}  // namespace

int toggleOverride(Program& program, int field) {
  const FieldDescriptor& f = program.screens.currentFields[field];
  const int column = f.column - MARK_OFFSET;
  // A field in column 3 gives 0 here and has no room for a mark.
  if (column < 1) return 0;
  const uint8_t mark = readScreenChar(program, f.row, column);
  if (mark != CALCULATED_MARK && mark != OVERRIDDEN_MARK) return 0;
  uint8_t& status = program.screens.currentFieldStatus[field];
  program.unsavedChanges = true;
  // Adding here and subtracting below keeps the rest of the status byte, where openSupportingForm
  // finds the attached copy.
  if (status < STATUS_OVERRIDE) {
    status = static_cast<uint8_t>(status + STATUS_OVERRIDE);
    program.screen.currentAttribute = attribute(program, ATTR_TEXT) | BRIGHT;
    putChar(program, f.row, column, OVERRIDDEN_MARK);
    return MESSAGE_OVERRIDDEN;
  }
  status = static_cast<uint8_t>(status - STATUS_OVERRIDE);
  program.screen.currentAttribute = attribute(program, ATTR_TEXT);
  putChar(program, f.row, column, CALCULATED_MARK);
  return MESSAGE_CALCULATED;
}

}  // namespace nytax
