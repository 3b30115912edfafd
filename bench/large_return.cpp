#include "large_return.h"

#include <map>
#include <string>

#include "calc/recalculation.h"
#include "forms/field_value.h"
#include "forms/form_copies.h"
#include "forms/screen_definition.h"
#include "full_return.h"
#include "returns/return_loader.h"
#include "returns/save_return.h"
#include "session/supporting_copy.h"
#include "session/work_file_check.h"
#include "startup/startup.h"
#include "support/test_program.h"
#include "ui/program.h"

namespace nytax::bench {
namespace {

// The supporting forms of a resident return on the lines that take them: the parent is
// the copy index the entry names (0 the main form, -1 the credits form made first).
struct Supporting {
  int formType;
  int parent;
  int row;
};
constexpr int ON_CREDITS = -1;
constexpr Supporting SUPPORTING_FORMS[] = {
    {2, 0, 86}, {9, ON_CREDITS, 0}, {3, ON_CREDITS, 10}, {7, ON_CREDITS, 5}, {4, 0, 105},
    {5, 0, 96}, {5, 0, 96},         {6, 0, 100},         {10, 0, 116},
};
// The main form's lines that take statements.
constexpr int MAIN_STATEMENT_LINES[] = {39, 42, 47, 55, 69, 101};
// A statement's amount lines.
constexpr int STATEMENT_AMOUNT_ROWS[] = {4, 6, 8, 10, 12, 14, 16, 18};
constexpr int STATEMENT_TITLE_ROW = 2;

// Makes copy `index` resident with its form's tables current, as form entry opens it.
void enter(Program& program, int index) {
  const int formType = program.copies[index].formType;
  if (!loadScreenDefinition(program, formType) || !switchResidentCopy(program, formType, index)) {
    fail("cannot open a copy of the large return");
  }
}

int attach(Program& program, int formType, int parent, int row) {
  enter(program, parent);
  const int index = createSupportingCopy(program, formType, parent, row);
  if (index < 0) fail("cannot attach a copy to the large return");
  enter(program, index);
  return index;
}

// A title and an amount on each of the statement's first lines.
void fillStatement(Program& program, int index) {
  const FieldDescriptor* fields = program.screens.currentFields;
  writeFieldText(fields[STATEMENT_TITLE_ROW], ("STATEMENT " + std::to_string(index)).c_str());
  for (int row : STATEMENT_AMOUNT_ROWS) {
    writeFieldText(fields[row - 1], "ITEM");
    writeFieldLong(fields[row], 1000 * index + row);
  }
  onLeaveCopy(program, FORM_STATEMENT, index);
}

void attachSupportingForms(Program& program) {
  int credits = 0;
  for (const Supporting& form : SUPPORTING_FORMS) {
    const int parent = form.parent == ON_CREDITS ? credits : form.parent;
    const int index = attach(program, form.formType, parent, form.row);
    if (form.formType == 2) credits = index;
    if (form.formType == FORM_STATEMENT) fillStatement(program, index);
  }
}

// Statements on the main form's statement lines, one line after another, several on each,
// until the copy table is full: each statement's total goes to a line of the main form.
void attachStatements(Program& program) {
  for (int n = 0; program.copies.lastCopyIndex + 1 < MAX_COPIES; ++n) {
    const int row = MAIN_STATEMENT_LINES[n % std::size(MAIN_STATEMENT_LINES)];
    fillStatement(program, attach(program, FORM_STATEMENT, 0, row));
  }
}

}  // namespace

void writeLargeReturn(const std::filesystem::path& dataFolder, const std::filesystem::path& file) {
  testing::TestProgram test(std::map<std::string, std::string>{{"NYTAX89_DATA", dataFolder}});
  Program& program = test.program();
  startUp(program);
  std::filesystem::copy_file(dataFolder / "samples" / "SAMPLE.NY9", test.folder() / "SAMPLE.NY9");
  if (!openWorkFile(program, '2')) fail("cannot create the work file");
  clearReturn(program);
  if (!loadReturnFile(program, "C:\\SAMPLE.NY9")) fail("cannot load the sample return");
  attachSupportingForms(program);
  attachStatements(program);
  enter(program, 0);
  recalculateAll(program);
  const ReplaceQuestion overwrite = [](ReturnStore&, const std::string&, const std::string&) {
    return REPLACE_OVERWRITE;
  };
  if (!saveReturnAs(program, "C:", "LARGE", overwrite)) fail("cannot save the large return");
  std::filesystem::copy_file(test.folder() / "LARGE.NY9", file,
                             std::filesystem::copy_options::overwrite_existing);
  program.files().close(program.workFile);
}

}  // namespace nytax::bench
