/*
 * Points each row of the current form field table into its type's data area by layout offset,
 * stopping at the shorter of layout and table.
 */
#include "forms/field_storage.h"

#include "forms/data_areas.h"
#include "forms/form_store.h"
#include "forms/storage_layout.h"

namespace nytax {

void bindFieldStorage(FormStore& program, int formType) {
  const int rows = layoutRowCount(formType);
  uint8_t* area = dataAreaOf(program, formType);
  auto& fields = program.screens.formFields;
  for (int row = 0; row < rows && row < FORM_FIELD_CAPACITY; ++row) {
    fields[row].storage = area + fieldOffset(formType, row);
  }
}

}  // namespace nytax
