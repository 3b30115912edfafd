/*
 * Switches the print run to another copy in two steps: the form type's screen definition loads
 * first, and the resident copy changes only once that has succeeded.
 */
#include "print/current_copy.h"

#include "forms/form_copies.h"
#include "forms/screen_definition.h"
#include "print/print_store.h"

namespace nytax {

bool makeCopyCurrent(PrintStore& print, int copyIndex) {
  if (copyIndex < 0 || copyIndex >= MAX_COPIES) return false;
  const int formType = print.copies[copyIndex].formType;
  if (formType == FORM_MAIN_SCREEN || formType >= FORM_TYPE_COUNT) return false;
  if (!loadScreenDefinition(print, formType)) return false;
  switchResidentCopy(print, formType, copyIndex);
  return true;
}

}  // namespace nytax
