/*
 * Makes screen files from the storage layout and links new supporting copies into a program's
 * return. attachCopy() fills in the new copy's record, hangs it on its type's chain, then brings
 * the parent and at last the new copy in through useCopy(). The copy table, the form types' counts
 * and chain ends, and the parent's field status must agree after each call.
 */
#include "support/return_builder.h"

#include <algorithm>

#include "forms/data_areas.h"
#include "forms/form_copies.h"
#include "forms/screen_definition.h"
#include "forms/storage_layout.h"
#include "support/screen_file_builder.h"

namespace nytax::testing {
namespace {

constexpr int FIELDS_PER_PAGE = 18;

FieldRecord layoutField(int formType, int row) {
  FieldRecord field;
  field.row = static_cast<uint8_t>(3 + row % FIELDS_PER_PAGE);
  const int room = fieldRoom(formType, row);
  if (room == 1) {
    field.kind = 'B';
    field.width = 1;
  } else if (room < 4) {
    field.kind = 'I';
    field.width = 5;
  } else if (room == 4) {
    field.kind = '$';
    field.width = 10;
  } else {
    field.kind = 'A';
    // A text takes one byte less than its room and is cut at 60: room 21 gives width 20, room 80
    // gives 60.
    field.width = static_cast<uint8_t>(std::min(room - 1, 60));
  }
  return field;
}

// Adds the copy to the end of its type's chain.
void chainCopy(Program& program, int formType, int index) {
  FormType& type = program.formTypes[formType];
  // The caller has already counted the new copy, so a count of 1 means the chain was empty and has
  // no last copy to link from.
  if (type.copyCount == 1) {
    type.firstCopy = static_cast<uint8_t>(index);
  } else {
    program.copies[type.lastCopy].nextCopy = static_cast<int16_t>(index);
  }
  type.lastCopy = static_cast<uint8_t>(index);
}

}  // namespace

std::string layoutScreenFile(int formType) {
  ScreenFileBuilder builder;
  for (int row = 0; row < layoutRowCount(formType); ++row) {
    if (row % FIELDS_PER_PAGE == 0) {
      builder.page(static_cast<uint8_t>(row / FIELDS_PER_PAGE + 1)).text(1, 1, 0, "FORM");
    }
    builder.field(layoutField(formType, row));
  }
  return builder.bytes();
}

int useCopy(Program& program, int index) {
  const int formType = program.copies[index].formType;
  selectFormType(program, formType);
  return switchResidentCopy(program, formType, index);
}

int attachCopy(Program& program, int formType, int parent, int parentField) {
  const int index = ++program.copies.lastCopyIndex;
  const FormCopy& parentCopy = program.copies[parent];
  FormCopy& copy = program.copies[index];
  copy = FormCopy{};
  copy.formType = static_cast<uint8_t>(formType);
  copy.copyNumber = ++program.formTypes[formType].copyCount;
  copy.parentType = parentCopy.formType;
  copy.parentCopyNumber = parentCopy.copyNumber;
  copy.parentField = static_cast<uint8_t>(parentField);
  copy.secondParentField = static_cast<uint8_t>(parentField);
  // A copy that names itself as the next one ends the chain; chainCopy() changes this when a later
  // copy is added.
  copy.nextCopy = static_cast<int16_t>(index);
  copy.depth = static_cast<uint8_t>(parentCopy.depth + 1);
  chainCopy(program, formType, index);
  // The parent has to be resident before its field status is touched, as the status is looked up
  // by form type and not by copy.
  int transfers = useCopy(program, parent);
  uint8_t& status = fieldStatusOf(program, parentCopy.formType)[parentField];
  // Only the first copy is noted on the line: with copies 3 and 5 attached to it in turn, the
  // status stays 3.
  if (status == 0) status = static_cast<uint8_t>(index);
  transfers &= useCopy(program, index);
  return transfers ? index : -1;
}

}  // namespace nytax::testing
