#include "session/new_return.h"

#include <cstring>

#include "forms/form_copies.h"
#include "forms/form_store.h"
#include "forms/screen_definition.h"

namespace nytax {

int startNewReturn(FormStore& program, int formType) {
  resetCopyCounts(program);
  program.copies.lastCopyIndex = 0;
  program.screens.screenTablesType = 0;
  program.screens.pagedType = 0;
  program.formTypes[formType].copyCount = 0;
  if (!loadScreenDefinition(program, formType)) return 0;
  initCopyData(program, formType);
  FormCopy& copy = program.copies[0];
  copy = FormCopy{};
  copy.formType = static_cast<uint8_t>(formType);
  copy.copyNumber = 1;
  std::memset(copy.lineLabel.data(), ' ', 3);
  copy.lineLabel[3] = '\0';
  std::memset(copy.copyName.data(), ' ', 20);
  copy.copyName[20] = '\0';
  return 1;
}

}  // namespace nytax
