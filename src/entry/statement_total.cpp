#include "entry/statement_total.h"

#include "calc/money.h"
#include "forms/form_fields.h"
#include "forms/form_lines.h"
#include "forms/formatting.h"
#include "forms/screen_definition.h"
#include "ui/navigation.h"
#include "ui/program.h"
#include "ui/screen.h"

namespace nytax {
namespace {

constexpr int STATEMENT_PAGES = 3;
constexpr int ROWS_PER_PAGE = lines::statement::heading_page_2 - lines::statement::heading_page_1;
constexpr int LINES_PER_PAGE = 15;
constexpr int TOTAL_ROW = lines::statement::total_page_1;     // shown again on the other pages
constexpr int FIRST_AMOUNT_ROW = lines::statement::amount_1;  // then every second row of the page

Money statementTotal(Program& program) {
  Money total = 0;
  for (int p = 0; p < STATEMENT_PAGES; ++p) {
    for (int k = 0; k < LINES_PER_PAGE; ++k) {
      const int row = ROWS_PER_PAGE * p + FIRST_AMOUNT_ROW + 2 * k;
      total = addMoney(program, total, readMoney(program, FORM_STATEMENT, row));
    }
  }
  return total;
}

}  // namespace

void updateStatementTotal(Program& program, int page) {
  const Money total = statementTotal(program);
  writeMoney(program, FORM_STATEMENT, TOTAL_ROW, total);
  const FormType& type = program.formTypes[FORM_STATEMENT];
  // Each page has its own total field over the one stored value; the one of this page shows.
  for (int p = 0; p < STATEMENT_PAGES; ++p) {
    const int field = ROWS_PER_PAGE * p + TOTAL_ROW;
    if (field > type.lastField || !fieldIsOnPage(program, FORM_STATEMENT, page, field)) continue;
    const FieldDescriptor& f = program.screens.currentFields[field];
    char text[256 + AMOUNT_TEXT_SIZE];
    formatAmount(total, text, f.width, 2);
    program.screen.currentAttribute = attribute(program, ATTR_FIELD);
    putText(program, f.row, f.column, text);
  }
}

}  // namespace nytax
