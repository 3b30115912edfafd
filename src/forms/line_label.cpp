#include "forms/line_label.h"

#include "forms/form_store.h"
#include "forms/screen_definition.h"

namespace nytax {
namespace {

std::string labelOfResident(const FormStore& program, int formType, int row) {
  if (row < 0 || row > program.formTypes[formType].lastField) return "";
  const char* label = program.screens.formFields[row].lineLabel;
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

void giveBack(FormStore& program, const Selection& before) {
  ScreenTables& tables = program.screens;
  if (before.residentTables != 0) loadScreenDefinition(program, before.residentTables);
  if (before.pagedType != 0 && tables.pagedType != before.pagedType) {
    selectFormType(program, before.pagedType);
  }
  tables.currentFields = before.fields;
  tables.currentTexts = before.texts;
  tables.currentFieldStatus = before.fieldStatus;
  tables.currentData = before.data;
  tables.currentDataSize = before.dataSize;
}

}  // namespace

std::string lineLabelOf(FormStore& program, int formType, int row) {
  if (program.screens.screenTablesType == formType) {
    return labelOfResident(program, formType, row);
  }
  const Selection before = selectionOf(program.screens);
  std::string label;
  if (loadScreenDefinition(program, formType)) {
    label = labelOfResident(program, formType, row);
  } else {
    // A screen file that failed part way may have left its tables half read: the tables
    // before are read again, from the cache or their own file.
    program.screens.screenTablesType = 0;
  }
  giveBack(program, before);
  return label;
}

}  // namespace nytax
