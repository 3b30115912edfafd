/*
 * Picks memory by form type: both main forms overlay one area and the other types take turns in
 * the paged one, so only one type's values occupy it.
 */
#include "forms/data_areas.h"

#include "forms/form_store.h"

namespace nytax {

uint8_t* dataAreaOf(FormStore& program, int formType) {
  return isMainForm(formType) ? program.data.resident.data() : program.data.paged.data();
}

int dataAreaSize(int formType) {
  return isMainForm(formType) ? RESIDENT_AREA_SIZE : PAGED_AREA_SIZE;
}

uint8_t* fieldStatusOf(FormStore& program, int formType) {
  const int owner = formType == FORM_NONRESIDENT ? FORM_RESIDENT : formType;
  return program.data.fieldStatus[owner].data();
}

}  // namespace nytax
