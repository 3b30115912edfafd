// Attaching statement: up to 45 described amounts on three pages. Its total is written into
// the line of the parent form the statement is attached to, every time it is computed.
#include <cstdint>

#include "calc/form_computations.h"
#include "calc/money.h"
#include "forms/form_copies.h"
#include "forms/form_fields.h"
#include "forms/form_lines.h"
#include "forms/form_store.h"
#include "forms/screen_definition.h"

namespace nytax {
namespace {

constexpr int PAGES = 3;
constexpr int ROWS_PER_PAGE = lines::statement::heading_page_2 - lines::statement::heading_page_1;
constexpr int LINES_PER_PAGE = 15;
// Shown on every page: the totals of the three pages share one place.
constexpr int TOTAL_ROW = lines::statement::total_page_3;

Money statementTotal(FormStore& forms) {
  Money total = 0;
  for (int page = 0; page < PAGES; ++page) {
    for (int k = 0; k < LINES_PER_PAGE; ++k) {
      const int row = ROWS_PER_PAGE * page + lines::statement::amount_1 + 2 * k;
      total = addMoney(forms, total, readMoney(forms, FORM_STATEMENT, row));
    }
  }
  return total;
}

void storeAmount(uint8_t* place, Money value) {
  const auto bits = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) place[i] = static_cast<uint8_t>(bits >> (8 * i));
}

// Writes the total through the storage of the parent's line. When the parent copy is gone or
// its screen cannot be loaded the field tables are not the parent's, so nothing is written.
// The line is found in the parent form's cached tables where it can be: a return's
// statements mostly stand on lines of other forms, and making the parent's tables resident
// and the statement's again for each one cost more than all the rest of its computation.
void storeInParentLine(FormStore& forms, const FormCopy& statement, Money total) {
  if (statement.parentField >= FORM_FIELD_CAPACITY) return;
  const int parentType = statement.parentType;
  const int parent = nthCopyOfType(forms, parentType, statement.parentCopyNumber);
  if (parent < 0) return;
  uint8_t* place = fieldStorageOf(forms, parentType, statement.parentField);
  if (place != nullptr) {
    selectFormType(forms, parentType);
  } else if (loadScreenDefinition(forms, parentType)) {
    place = forms.screens.formFields[statement.parentField].storage;
  } else {
    return;
  }
  switchResidentCopy(forms, parentType, parent);
  if (place != nullptr) storeAmount(place, total);
}

}  // namespace

void computeForm7(FormStore& forms, int copyIndex) {
  selectFormType(forms, FORM_STATEMENT);
  const Money total = statementTotal(forms);
  writeMoney(forms, FORM_STATEMENT, TOTAL_ROW, total);

  const FormCopy statement = forms.copies[copyIndex];
  storeInParentLine(forms, statement, total);

  loadScreenDefinition(forms, FORM_STATEMENT);
  switchResidentCopy(forms, FORM_STATEMENT, copyIndex);
}

}  // namespace nytax
