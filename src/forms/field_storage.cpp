/*
 * Turns each row's layout offset into a pointer into the type's data area; rows past the layout
 * keep the pointer they had.
 */
#include "forms/field_storage.h"

#include "forms/data_areas.h"
#include "forms/form_store.h"
#include "forms/storage_layout.h"

namespace nytax {

void bindFieldStorage(FormStore& forms, int formType) {
  const int rows = layoutRowCount(formType);
  uint8_t* area = dataAreaOf(forms, formType);
  auto& fields = forms.screens.formFields;
  for (int row = 0; row < rows && row < FORM_FIELD_CAPACITY; ++row) {
    fields[row].storage = area + fieldOffset(formType, row);
  }
}

}  // namespace nytax
