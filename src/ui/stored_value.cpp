/*
 * Copies a field's stored bytes and redraws the field when they differ from an earlier copy.
 */
#include "ui/stored_value.h"

#include "forms/field_kinds.h"
#include "ui/page_display.h"
#include "ui/program.h"

namespace nytax {

std::vector<uint8_t> storedBytes(const FieldDescriptor& field) {
  // Without storage both copies are empty and compare equal, so nothing is redrawn.
  if (field.storage == nullptr) return {};
  return std::vector<uint8_t>(field.storage,
                              field.storage + kindValueSize(field.kind, field.width));
}

void showIfRewritten(Program& program, int field, const std::vector<uint8_t>& before) {
  if (storedBytes(program.screens.currentFields[field]) != before) drawFieldValue(program, field);
}

}  // namespace nytax
