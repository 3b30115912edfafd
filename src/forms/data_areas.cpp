/*
 * Picks storage by form type alone; since every supporting type gets the same paged area, the
 * pointer reaches whichever type's values were paged in last.
 */
#include "forms/data_areas.h"

#include "forms/form_store.h"

namespace nytax {

uint8_t* dataAreaOf(FormStore& forms, int formType) {
  return isMainForm(formType) ? forms.data.resident.data() : forms.data.paged.data();
}

int dataAreaSize(int formType) {
  return isMainForm(formType) ? RESIDENT_AREA_SIZE : PAGED_AREA_SIZE;
}

uint8_t* fieldStatusOf(FormStore& forms, int formType) {
  const int owner = formType == FORM_NONRESIDENT ? FORM_RESIDENT : formType;
  return forms.data.fieldStatus[owner].data();
}

}  // namespace nytax
