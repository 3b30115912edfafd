// A compiled screen file (".S89") read over the shipped one; the first input byte chooses
// the form type (0, the main screen, to 13). A form file either loads without a message,
// and then its tables hold only what fits them and every page draws, or is refused with
// message 30 and the tables stay as they were; the main screen the same with message 25.
// A main form that loads is then worked on in form entry, and a main screen that loads
// runs the main menu and its dialogs, with a fixed set of keys; nothing may break on the
// way, and the keys run out or the screen is left.
#include <cstddef>
#include <cstdint>
#include <string>

#include "entry/form_entry.h"
#include "forms/form_copies.h"
#include "forms/message_numbers.h"
#include "menu/main_menu.h"
#include "robustness/robustness_fixture.h"
#include "session/new_return.h"
#include "session/work_file_check.h"
#include "support/finding.h"
#include "support/fuzz_input.h"
#include "support/headless_console.h"
#include "ui/keyboard.h"
#include "ui/page_display.h"

namespace {

using nytax::Program;
using nytax::testing::ShippedProgram;

constexpr int LAST_FORM_TYPE = 13;

std::string fileNameOf(const Program& program, int formType) {
  return std::string(program.formTypes[formType].fileName) + ".S89";
}

void drawEveryPage(Program& program, int formType) {
  for (int page = 0; page <= program.formTypes[formType].lastPage; ++page) {
    nytax::drawPage(program, formType, page, true);
    if (formType != nytax::FORM_MAIN_SCREEN) nytax::drawFormHeader(program, formType, page);
  }
}

void pushKeys(nytax::platform::HeadlessConsole& console, std::initializer_list<int> keys) {
  for (const int key : keys) console.pushKey(key);
}

// A new return on the form: typing, moving through the pages, a recalculation, then
// leaving without saving.
void enterMainForm(ShippedProgram& shipped, int formType) {
  Program& program = shipped.program();
  if (nytax::openWorkFile(program, '1') != 1) return;
  nytax::clearReturn(program);
  if (nytax::startNewReturn(program, formType) != 1) return;
  namespace keys = nytax::keys;
  shipped.console().pushText("12");
  pushKeys(shipped.console(),
           {keys::TAB, keys::END, keys::PGDN, keys::PGDN, keys::DOWN, keys::HOME, keys::PGUP,
            keys::SHIFT_TAB, keys::F4, keys::F8, keys::ESC, keys::ESC, 'Y'});
  try {
    nytax::runFormEntry(program, 0);
  } catch (const nytax::platform::KeyQueueExhausted&) {
  }
}

// The main menu on the screen: the setup screen with typing in its fields, a new return
// left at once, the list of saved returns, then quitting.
void runMenus(ShippedProgram& shipped) {
  shipped.test().writeFile("SAMPLE.NY9", nytax::testing::shippedFile("samples/SAMPLE.NY9"));
  shipped.program().returnListStale = true;
  nytax::platform::HeadlessConsole& console = shipped.console();
  namespace keys = nytax::keys;
  console.pushText("4");
  console.pushKey(keys::ENTER);
  for (int field = 0; field < 12; ++field) {
    console.pushText("9Y");
    console.pushKey(keys::TAB);
  }
  pushKeys(console, {keys::PGDN, 'A', keys::F10, '1', keys::ENTER, keys::ESC, 'Y', '2', keys::ENTER,
                     'y', keys::PGDN, keys::ESC, 'Q', keys::ENTER});
  try {
    nytax::runMainMenu(shipped.program());
  } catch (const nytax::platform::KeyQueueExhausted&) {
  }
}

// Reads the file while another form is resident, so that a refused file must leave that
// form's tables as they were.
std::string formProblems(ShippedProgram& shipped, int formType, const std::string& bytes) {
  using namespace nytax;
  testing::Problems problems;
  Program& program = shipped.program();
  program.data.cacheFree = 0;
  const int other = formType == 8 ? 13 : 8;
  if (!loadScreenDefinition(program, other)) problems.add("form ", other, " does not load");
  shipped.test().writeFile(fileNameOf(program, formType), bytes);
  shipped.forgetMessages();
  // Making a main form current marks its screen as loaded, whatever the file holds.
  if (isMainForm(formType)) program.formTypes[formType].copyCount = 1;
  const testing::ScreenSnapshot before(program, formType);
  const int loaded = loadScreenDefinition(program, formType);
  const int message = testing::shownMessage(shipped.test());
  const int errors = shipped.bellsSinceForget();
  if (loaded == 0) {
    if (message != MESSAGE_SCREEN_NOT_AVAILABLE || errors != 1)
      problems.add("refused with message ", message, " and ", errors, " error messages");
    if (!(testing::ScreenSnapshot(program, formType) == before))
      problems.add("refused but the tables changed");
    return problems.text();
  }
  if (loaded != 1) problems.add("load result ", loaded);
  if (errors != 0) problems.add("loaded but showed message ", message);
  if (program.screens.screenTablesType != formType) problems.add("loaded but not resident");
  const std::string tables = testing::screenTablesProblems(program, formType);
  if (!tables.empty()) problems.add("loaded: ", tables);
  if (!problems.empty()) return problems.text();
  drawEveryPage(program, formType);
  if (isMainForm(formType)) enterMainForm(shipped, formType);
  return problems.text();
}

// The main screen's page summary as before it was ever read: a run reads the main screen
// once, at start-up.
void forgetPageSummary(nytax::FormType& type) {
  type.pageFirstField.fill(0);
  type.pageLastField.fill(0);
  type.pageFirstText.fill(0);
  type.pageLastText.fill(0);
  type.lastPage = type.lastField = type.lastText = 0;
}

std::string mainScreenProblems(ShippedProgram& shipped, const std::string& bytes) {
  using namespace nytax;
  testing::Problems problems;
  Program& program = shipped.program();
  shipped.test().writeFile("NYSCREEN.S89", bytes);
  shipped.forgetMessages();
  forgetPageSummary(program.formTypes[FORM_MAIN_SCREEN]);
  const testing::ScreenSnapshot before(program, FORM_MAIN_SCREEN);
  const int loaded = parseScreenFile(program, FORM_MAIN_SCREEN, "NYSCREEN.S89");
  const int message = testing::shownMessage(shipped.test());
  const int errors = shipped.bellsSinceForget();
  if (loaded == 0) {
    if (message != MESSAGE_MAIN_SCREEN_MISSING || errors != 1)
      problems.add("refused with message ", message, " and ", errors, " error messages");
    if (!(testing::ScreenSnapshot(program, FORM_MAIN_SCREEN) == before))
      problems.add("refused but the tables changed");
    return problems.text();
  }
  if (loaded != 1) problems.add("load result ", loaded);
  if (errors != 0) problems.add("loaded but showed message ", message);
  const std::string tables = testing::screenTablesProblems(program, FORM_MAIN_SCREEN);
  if (!tables.empty()) problems.add("loaded: ", tables);
  if (!problems.empty()) return problems.text();
  drawEveryPage(program, FORM_MAIN_SCREEN);
  runMenus(shipped);
  return problems.text();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const nytax::fuzzing::SelectedInput input = nytax::fuzzing::selectedInput(data, size);
  const int formType = input.selector % (LAST_FORM_TYPE + 1);
  ShippedProgram shipped;
  const std::string problems = formType == nytax::FORM_MAIN_SCREEN
                                   ? mainScreenProblems(shipped, input.bytes)
                                   : formProblems(shipped, formType, input.bytes);
  nytax::fuzzing::requireNoProblems("screen file of form type " + std::to_string(formType),
                                    problems);
  return 0;
}
