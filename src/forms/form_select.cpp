// Making a form type current, and its screen tables resident.
#include <cstring>
#include <vector>

#include "forms/data_areas.h"
#include "forms/form_store.h"
#include "forms/screen_definition.h"

namespace nytax {
namespace {

// The type's save area in the paging block; null when it has no bytes there.
uint8_t* saveAreaOf(FormStore& forms, const FormType& type) {
  std::vector<uint8_t>& block = forms.data.pagingBlock;
  if (type.dataSize == 0 || type.pagedData + type.dataSize > block.size()) return nullptr;
  return block.data() + type.pagedData;
}

// The paged area holds one supporting type's values at a time; the others wait in their
// save areas of the paging block.
void pageIn(FormStore& forms, int formType) {
  ScreenTables& tables = forms.screens;
  if (tables.pagedType == formType) return;
  if (tables.pagedType != 0) {
    const FormType& out = forms.formTypes[tables.pagedType];
    const FormType& in = forms.formTypes[formType];
    uint8_t* paged = forms.data.paged.data();
    if (uint8_t* saveArea = saveAreaOf(forms, out)) std::memcpy(saveArea, paged, out.dataSize);
    if (const uint8_t* saveArea = saveAreaOf(forms, in)) {
      std::memcpy(paged, saveArea, in.dataSize);
    }
  }
  tables.pagedType = formType;
}

}  // namespace

void selectFormType(FormStore& forms, int formType) {
  ScreenTables& tables = forms.screens;
  tables.currentDataSize = forms.formTypes[formType].dataSize;
  tables.currentFieldStatus = fieldStatusOf(forms, formType);
  if (formType == FORM_MAIN_SCREEN) {
    tables.currentFields = tables.menuFields.data();
    tables.currentTexts = tables.menuTexts.data();
    return;
  }
  tables.currentFields = tables.formFields.data();
  tables.currentTexts = tables.formTexts.data();
  tables.currentData = dataAreaOf(forms, formType);
  if (!isMainForm(formType)) pageIn(forms, formType);
}

bool loadScreenDefinition(FormStore& forms, int formType) {
  selectFormType(forms, formType);
  FormType& type = forms.formTypes[formType];
  ScreenTables& tables = forms.screens;
  if (formType == FORM_MAIN_SCREEN) {
    if (type.copyCount != 0) return true;
    const bool loaded = parseScreenFile(forms, FORM_MAIN_SCREEN, "NYSCREEN.S89");
    if (loaded) type.copyCount = 1;
    return loaded;
  }
  if (isMainForm(formType)) type.copyCount = 1;
  if (tables.screenTablesType == formType) return true;
  if (tables.screenTablesType != 0) saveScreenToCache(forms, tables.screenTablesType);
  bool loaded = true;
  if (type.cachedTextPool.valid) {
    restoreScreenFromCache(forms, formType);
  } else {
    loaded =
        parseScreenFile(forms, formType, buildPath("", type.fileName ? type.fileName : "", ".S89"));
  }
  if (loaded) tables.screenTablesType = formType;
  return loaded;
}

}  // namespace nytax
