/*
 * Builds the benchmark return in two steps: prepareFormStore registers the forms and opens the
 * work file, then attachEveryCopy hangs copies on a main form that the caller has to start in
 * between. The tables at the top decide which forms exist, how many copies each may have and where
 * each copy goes. Failures checked here end the process through fail, so neither step returns a
 * status.
 */
#include "full_return.h"

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>

#include "forms/form_copies.h"
#include "session/work_file_check.h"
#include "support/form_store_fixture.h"
#include "support/return_builder.h"

namespace nytax::bench {
namespace {

constexpr int STATEMENT_MAX_COPIES = 99;
constexpr int EARNINGS_MAX_COPIES = 2;

// Where each supporting form is attached: the main-form line its result goes to, or for
// forms 3 and 9 the form-2 line.
struct Attachment {
  int formType;
  int parentField;
  bool onForm2;
};
// Form 2 must stay ahead of forms 3 and 9, since they attach to the copy index it was given. Forms
// 5 and 6 are listed twice, as often as EARNINGS_MAX_COPIES allows.
constexpr Attachment SUPPORTING_FORMS[] = {
    {2, 87, false},  {3, 10, true},    {9, 0, true},    {4, 105, false},
    {5, 96, false},  {5, 96, false},   {6, 100, false}, {6, 100, false},
    {8, 109, false}, {10, 116, false}, {12, 90, false}, {13, 23, false},
};
// Main-form amount lines that statements stand behind.
constexpr int STATEMENT_LINES[] = {24, 25, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 39, 42, 47, 55};

// Screen file names by form type.
constexpr const char* SCREEN_FILES[] = {nullptr, "RES", "CRED", "MIN", "PROP", "CITY", "YONK",
                                        "STMT",  "PAY", "OTHR", "PEN", "NONR", "NCRD", "DAYS"};

}  // namespace

void fail(const char* what) {
  std::cerr << what << '\n';
  std::exit(1);
}

void prepareFormStore(testing::TestProgram& test) {
  Program& program = test.program();
  for (int type = 1; type < static_cast<int>(std::size(SCREEN_FILES)); ++type) {
    const int maxCopies = type == FORM_STATEMENT   ? STATEMENT_MAX_COPIES
                          : type == 5 || type == 6 ? EARNINGS_MAX_COPIES
                                                   : 1;
    testing::nameFormType(program, type, SCREEN_FILES[type], SCREEN_FILES[type], maxCopies);
    test.writeFile(std::string(SCREEN_FILES[type]) + ".S89", testing::layoutScreenFile(type));
  }
  testing::planFormMemory(program);
  // Three bytes, to take in the null that ends "C:".
  std::memcpy(program.options.workPath.data(), "C:", 3);
  program.options.workDrive = 'C';
  program.workFilePath = "C:\\TEMP!.S89";
  if (!openWorkFile(program, '1')) fail("cannot create the work file");
}

void attachEveryCopy(Program& program, FillCopy fillCopy) {
  int form2 = 0;
  for (const Attachment& a : SUPPORTING_FORMS) {
    const int index =
        testing::attachCopy(program, a.formType, a.onForm2 ? form2 : 0, a.parentField);
    if (index < 0) fail("cannot attach a supporting form");
    if (a.formType == 2) form2 = index;
    fillCopy(program, a.formType);
  }
  int line = 0;
  // lastCopyIndex + 1 is the number of copies in use. The main form and twelve supporting forms
  // make 13, so a table of 100 takes 87 statements: five times round the 16 lines, then the first
  // seven again.
  while (program.copies.lastCopyIndex + 1 < MAX_COPIES) {
    const int parentField = STATEMENT_LINES[line++ % std::size(STATEMENT_LINES)];
    if (testing::attachCopy(program, FORM_STATEMENT, 0, parentField) < 0) {
      fail("cannot attach a statement");
    }
    fillCopy(program, FORM_STATEMENT);
  }
  if (testing::useCopy(program, 0) != 1) fail("cannot return to the main form");
}

}  // namespace nytax::bench
