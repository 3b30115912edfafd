// The form catalogue ("NYFORMS.S89") at start-up. A catalogue the reader refuses leaves the
// form-type table as it was and ends the start with message 0; one it reads starts the
// program with every name and title inside its pool, the print form identifiers nine
// characters long and the built-in data sizes, and a new return of either main form,
// when the form the catalogue names can be read, draws every page; so does every
// supporting form the catalogue names.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>

#include "forms/form_catalogue.h"
#include "forms/form_copies.h"
#include "forms/message_numbers.h"
#include "robustness/robustness_fixture.h"
#include "session/new_return.h"
#include "session/work_file_check.h"
#include "support/finding.h"
#include "support/fuzz_input.h"
#include "ui/page_display.h"

namespace {

using nytax::FormTypeTable;
using nytax::Program;

constexpr uint16_t BUILT_IN_SIZES[nytax::FORM_TYPE_COUNT] = {0,  902, 88,  170, 512, 282, 270, 1662,
                                                             28, 332, 366, 902, 88,  34,  0};

bool sameCatalogue(const FormTypeTable& a, const FormTypeTable& b) {
  if (a.fileNamePool != b.fileNamePool || a.titlePool != b.titlePool) return false;
  for (int t = 0; t < nytax::FORM_TYPE_COUNT; ++t) {
    const nytax::FormType& x = a[t];
    const nytax::FormType& y = b[t];
    if (x.fileName != y.fileName || x.title != y.title || x.printFormId != y.printFormId ||
        x.sequenceNumber != y.sequenceNumber || x.maxCopies != y.maxCopies ||
        x.dataSize != y.dataSize) {
      return false;
    }
  }
  return true;
}

std::string catalogueProblems(const FormTypeTable& table) {
  using nytax::testing::endsInside;
  nytax::testing::Problems problems;
  for (int t = 0; t < nytax::FORM_TYPE_COUNT; ++t) {
    const nytax::FormType& type = table[t];
    if (type.fileName != nullptr &&
        !endsInside(type.fileName, table.fileNamePool.data(), nytax::FILE_NAME_POOL_SIZE)) {
      problems.add("type ", t, " name outside its pool");
    }
    if (type.title != nullptr &&
        !endsInside(type.title, table.titlePool.data(), nytax::TITLE_POOL_SIZE)) {
      problems.add("type ", t, " title outside its pool");
    }
    if (type.fileName != nullptr &&
        (type.printFormId[9] != '\0' || std::memchr(type.printFormId.data(), 0, 9) != nullptr)) {
      problems.add("type ", t, " print form identifier not nine characters");
    }
    if (type.dataSize != BUILT_IN_SIZES[t]) problems.add("type ", t, " data size ", type.dataSize);
  }
  return problems.text();
}

void drawEveryPage(Program& program, int formType) {
  for (int page = 0; page <= program.formTypes[formType].lastPage; ++page) {
    nytax::drawPage(program, formType, page, true);
    nytax::drawFormHeader(program, formType, page);
  }
}

// New returns of both main forms, and every supporting form the catalogue names.
void workOnTheForms(Program& program) {
  for (const int mainType : {nytax::FORM_RESIDENT, nytax::FORM_NONRESIDENT}) {
    if (nytax::openWorkFile(program, '1') != 1) return;
    nytax::clearReturn(program);
    if (nytax::startNewReturn(program, mainType) == 1) drawEveryPage(program, mainType);
  }
  for (int formType = 2; formType <= 13; ++formType) {
    if (nytax::isMainForm(formType) || program.formTypes[formType].fileName == nullptr) continue;
    if (nytax::loadScreenDefinition(program, formType) == 1) drawEveryPage(program, formType);
  }
}

std::string startUpProblems(const std::string& bytes) {
  using namespace nytax;
  testing::Problems problems;
  // What the reader makes of the file on its own, over the table of a program not started.
  testing::TestProgram probe;
  probe.writeFile(CATALOGUE_FILE_NAME, bytes);
  const FormTypeTable before = probe.program().formTypes;
  const int read = loadFormCatalogue(probe.program());
  if (read == 0 && !sameCatalogue(before, probe.program().formTypes))
    problems.add("refused but the table changed");
  if (read != 0 && read != 1) problems.add("catalogue result ", read);

  testing::TestProgram test(
      std::map<std::string, std::string>{{"NYTAX89_DATA", NYTAX_BUILD_DATA_DIR}});
  test.writeFile(CATALOGUE_FILE_NAME, bytes);
  int fatal = -1;
  try {
    startUp(test.program());
  } catch (const FatalStartupError& error) {
    fatal = error.messageNumber();
  }
  if (read == 0) {
    if (fatal != MESSAGE_CATALOGUE_MISSING || testing::shownMessage(test) != fatal)
      problems.add("a refused catalogue ended the start with message ", fatal);
    return problems.text();
  }
  // The main screen is the shipped one, so nothing but the catalogue can end the start.
  if (fatal != -1) problems.add("a catalogue that reads ended the start with message ", fatal);
  const std::string table = catalogueProblems(test.program().formTypes);
  if (!table.empty()) problems.add("read: ", table);
  if (!problems.empty()) return problems.text();
  workOnTheForms(test.program());
  return problems.text();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  nytax::fuzzing::requireNoProblems("catalogue",
                                    startUpProblems(nytax::fuzzing::bytesOf(data, size)));
  return 0;
}
