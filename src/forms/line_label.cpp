#include "forms/line_label.h"

#include "forms/form_store.h"
#include "forms/screen_definition.h"

namespace nytax {
namespace {

std::string labelOfResident(const FormStore& forms, int formType, int row) {
  if (row < 0 || row > forms.formTypes[formType].lastField) return "";
  const char* label = forms.screens.formFields[row].lineLabel;
  return label != nullptr ? label : "";
}

// What the look-up changes and gives back: the resident tables, the paged data and the
// selection made from them.
struct Selection {
  int residentTables;
  int pagedType;
  FieldDescriptor* fields;
  ScreenText* texts;
  uint8_t* fieldStatus;
  uint8_t* data;
  uint16_t dataSize;
};

Selection selectionOf(const ScreenTables& tables) {
  return {tables.screenTablesType,   tables.pagedType,   tables.currentFields,  tables.currentTexts,
          tables.currentFieldStatus, tables.currentData, tables.currentDataSize};
}

void giveBack(FormStore& forms, const Selection& before) {
  ScreenTables& tables = forms.screens;
  if (before.residentTables != 0) loadScreenDefinition(forms, before.residentTables);
  if (before.pagedType != 0 && tables.pagedType != before.pagedType) {
    selectFormType(forms, before.pagedType);
  }
  tables.currentFields = before.fields;
  tables.currentTexts = before.texts;
  tables.currentFieldStatus = before.fieldStatus;
  tables.currentData = before.data;
  tables.currentDataSize = before.dataSize;
}

}  // namespace

std::string lineLabelOf(FormStore& forms, int formType, int row) {
  if (forms.screens.screenTablesType == formType) {
    return labelOfResident(forms, formType, row);
  }
  const Selection before = selectionOf(forms.screens);
  std::string label;
  if (loadScreenDefinition(forms, formType)) {
    label = labelOfResident(forms, formType, row);
  } else {
    // A screen file that failed part way may have left its tables half read: the tables
    // before are read again, from the cache or their own file.
    forms.screens.screenTablesType = 0;
  }
  giveBack(forms, before);
  return label;
}

}  // namespace nytax
