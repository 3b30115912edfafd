// Making a form type current, and its screen tables resident.
#include <cstring>
#include <vector>

#include "forms/data_areas.h"
#include "forms/form_store.h"
#include "forms/screen_definition.h"

namespace nytax {
namespace {

// The type's save area in the paging block; null when it has no bytes there.
uint8_t* saveAreaOf(FormStore& program, const FormType& type) {
  std::vector<uint8_t>& block = program.data.pagingBlock;
  if (type.dataSize == 0 || type.pagedData + type.dataSize > block.size()) return nullptr;
  return block.data() + type.pagedData;
}

// The paged area holds one supporting type's values at a time; the others wait in their
// save areas of the paging block.
void pageIn(FormStore& program, int formType) {
  ScreenTables& tables = program.screens;
  if (tables.pagedType == formType) return;
  if (tables.pagedType != 0) {
    const FormType& out = program.formTypes[tables.pagedType];
    const FormType& in = program.formTypes[formType];
    uint8_t* paged = program.data.paged.data();
    if (uint8_t* saveArea = saveAreaOf(program, out)) std::memcpy(saveArea, paged, out.dataSize);
    if (const uint8_t* saveArea = saveAreaOf(program, in)) {
      std::memcpy(paged, saveArea, in.dataSize);
    }
  }
  tables.pagedType = formType;
}

}  // namespace

void selectFormType(FormStore& program, int formType) {
  ScreenTables& tables = program.screens;
  tables.currentDataSize = program.formTypes[formType].dataSize;
  tables.currentFieldStatus = fieldStatusOf(program, formType);
  if (formType == FORM_MAIN_SCREEN) {
    tables.currentFields = tables.menuFields.data();
    tables.currentTexts = tables.menuTexts.data();
    return;
  }
  tables.currentFields = tables.formFields.data();
  tables.currentTexts = tables.formTexts.data();
  tables.currentData = dataAreaOf(program, formType);
  if (!isMainForm(formType)) pageIn(program, formType);
}

bool loadScreenDefinition(FormStore& program, int formType) {
  selectFormType(program, formType);
  FormType& type = program.formTypes[formType];
  ScreenTables& tables = program.screens;
  if (formType == FORM_MAIN_SCREEN) {
    if (type.copyCount != 0) return true;
    const bool loaded = parseScreenFile(program, FORM_MAIN_SCREEN, "NYSCREEN.S89");
    if (loaded) type.copyCount = 1;
    return loaded;
  }
  if (isMainForm(formType)) type.copyCount = 1;
  if (tables.screenTablesType == formType) return true;
  if (tables.screenTablesType != 0) saveScreenToCache(program, tables.screenTablesType);
  bool loaded = true;
  if (type.cachedTextPool.valid) {
    restoreScreenFromCache(program, formType);
  } else {
    loaded = parseScreenFile(program, formType,
                             buildPath("", type.fileName ? type.fileName : "", ".S89"));
  }
  if (loaded) tables.screenTablesType = formType;
  return loaded;
}

}  // namespace nytax
