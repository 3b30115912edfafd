/*
 * Resets the copy tables and builds copy 0 as the blank main form of a new return.
 */
#include "session/new_return.h"

#include <cstring>

#include "forms/form_copies.h"
#include "forms/form_store.h"
#include "forms/screen_definition.h"

namespace nytax {

int startNewReturn(FormStore& forms, int formType) {
  resetCopyCounts(forms);
  forms.copies.lastCopyIndex = 0;
  forms.screens.screenTablesType = 0;
  forms.screens.pagedType = 0;
  forms.formTypes[formType].copyCount = 0;
  // On failure the counts and table types are already reset, while copy 0 has not been filled
  // here.
  if (!loadScreenDefinition(forms, formType)) return 0;
  initCopyData(forms, formType);
  FormCopy& copy = forms.copies[0];
  copy = FormCopy{};
  copy.formType = static_cast<uint8_t>(formType);
  copy.copyNumber = 1;
  // Three blanks and a terminator: an empty label is blank text.
  std::memset(copy.lineLabel.data(), ' ', 3);
  copy.lineLabel[3] = '\0';
  std::memset(copy.copyName.data(), ' ', 20);
  copy.copyName[20] = '\0';
  return 1;
}

}  // namespace nytax
