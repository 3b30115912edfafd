#pragma once
// Which data area and FieldStatus array belong to a form type.
#include <cstdint>

namespace nytax {
struct FormStore;

// Where row 18 of both main forms, the filing status, lives in the resident area.
constexpr int FILING_STATUS_OFFSET = 350;

// Start of the area the type's values live in while it is current: the resident area for
// the main forms, the paged area for every other type.
uint8_t* dataAreaOf(FormStore& forms, int formType);
int dataAreaSize(int formType);

// The type's FieldStatus array (types 1 and 11 share one; type 0 is the main screen's).
uint8_t* fieldStatusOf(FormStore& forms, int formType);

}  // namespace nytax
