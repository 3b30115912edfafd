// Damaged compiled screen files: the thirteen form files and the main screen the build
// compiles. A damaged form file either loads, and then its tables hold only what fits
// them and every page draws, or is refused with message 30 and the tables stay as they
// were; a damaged main screen is refused with message 25 the same way, and at start-up
// ends the program with that message.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "entry/form_entry.h"
#include "forms/message_numbers.h"
#include "menu/main_menu.h"
#include "mutant_guard.h"
#include "mutator.h"
#include "robustness_fixture.h"
#include "seeded_mutants.h"
#include "session/new_return.h"
#include "session/work_file_check.h"
#include "support/case_name.h"
#include "support/headless_console.h"
#include "ui/keyboard.h"
#include "ui/page_display.h"

namespace nytax {
namespace {

using testing::Mutant;
using testing::MutantFailures;
using testing::Mutator;

constexpr uint32_t SEED = testing::seedNamed("S89");
constexpr int MUTANTS_PER_FORM = 150;
constexpr int MAIN_SCREEN_MUTANTS = 400;
constexpr int MAIN_SCREEN_START_UPS = 100;
constexpr uint8_t END_OF_RECORD = 0xFF;

// Where a record of a screen file starts, and what it is.
struct ScreenRecord {
  size_t at = 0;
  int page = 0;
  char kind = 0;  // '-' page marker, 'T' text, 'F' field
};

std::vector<ScreenRecord> screenRecords(const std::string& file) {
  std::vector<ScreenRecord> records;
  int page = 0;
  size_t at = 0;
  while (at < file.size()) {
    if (file[at] == '-') {
      if (at + 1 < file.size()) page = static_cast<uint8_t>(file[at + 1]);
      records.push_back({at, page, '-'});
      at += 2;
      continue;
    }
    if (at + 6 >= file.size()) break;
    const bool text = file[at + 3] == 'T';
    records.push_back({at, page, text ? 'T' : 'F'});
    size_t tail = at + 4;
    if (!text) {
      if (static_cast<uint8_t>(file[at + 6]) == END_OF_RECORD) {
        at += 7;
        continue;
      }
      tail = at + 7;
    }
    const size_t end = file.find(static_cast<char>(END_OF_RECORD), tail);
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return records;
}

// The one-byte numbers of every record: page numbers, rows and columns, widths and
// supporting form types.
testing::MutationHints screenHints(const std::string& file) {
  testing::MutationHints hints;
  for (const ScreenRecord& record : screenRecords(file)) {
    const size_t at = record.at;
    if (record.kind == '-') {
      hints.sizeBytes.push_back(at + 1);
      continue;
    }
    hints.sizeBytes.push_back(at);
    hints.sizeBytes.push_back(at + 1);
    if (record.kind == 'F') {
      hints.sizeBytes.push_back(at + 5);
      hints.sizeBytes.push_back(at + 6);
    }
  }
  hints.tokens = {std::string(1, static_cast<char>(END_OF_RECORD)), std::string("-\x00", 2),
                  "-\x01", "-\x18", "-\x19", "-\xff",
                  // A money field, a text field of 200 characters with a label, a text with
                  // a run of 254 characters and an arrow, an empty text (split where a hex
                  // escape has to end).
                  // NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
                  "\x05\x0a"
                  "0$N\x0a\xff",
                  "\x05\x46"
                  "1AN\xc8\x07"
                  "99\xff",
                  "\x14\x4e\x02T<\xfe=^\xff", std::string("\x01\x01\x00T\xff", 5)};
  return hints;
}

// A form type's page summary as before its screen file was ever read. A run reads each
// file once, or again unchanged when the cache has no room; the mutants of one form are
// different files, each of which is read as the first of its run.
void forgetPageSummary(FormType& type) {
  type.pageFirstField.fill(0);
  type.pageLastField.fill(0);
  type.pageFirstText.fill(0);
  type.pageLastText.fill(0);
  type.lastPage = type.lastField = type.lastText = 0;
}

// The shipped program with the screen cache left empty, so that every form read goes to
// the file, and a form file in drive C, which is looked up before the data folder.
class ScreenFileRobustness : public ::testing::Test {
 protected:
  ScreenFileRobustness() { program().data.cacheFree = 0; }

  Program& program() { return shipped_.program(); }
  std::string fileNameOf(int formType) {
    return std::string(program().formTypes[formType].fileName) + ".S89";
  }

  // Draws every page of the form type whose tables were just read, as form entry does.
  void drawEveryPage(int formType) {
    for (int page = 0; page <= program().formTypes[formType].lastPage; ++page) {
      drawPage(program(), formType, page, true);
      if (formType != FORM_MAIN_SCREEN) drawFormHeader(program(), formType, page);
    }
  }

  // A damaged form file read while another form is resident.
  std::string checkForm(int formType, const std::string& bytes, int* result = nullptr) {
    testing::Problems problems;
    // A small form of its own, so that the tables hold another form when the file is read.
    const int other = formType == 8 ? 13 : 8;
    if (!loadScreenDefinition(program(), other)) problems.add("form ", other, " does not load");
    shipped_.test().writeFile(fileNameOf(formType), bytes);
    mutantBytes_ = bytes;
    shipped_.forgetMessages();
    forgetPageSummary(program().formTypes[formType]);
    // Making a main form current marks its screen as loaded, whatever the file holds.
    if (isMainForm(formType)) program().formTypes[formType].copyCount = 1;
    const testing::ScreenSnapshot before(program(), formType);
    const int loaded = loadScreenDefinition(program(), formType);
    // The next form read finds the shipped file again.
    std::filesystem::remove(shipped_.test().folder() / fileNameOf(formType));
    if (result != nullptr) *result = loaded;
    const int message = testing::shownMessage(shipped_.test());
    const int errors = shipped_.bellsSinceForget();
    if (loaded == 0) {
      if (message != MESSAGE_SCREEN_NOT_AVAILABLE || errors != 1) {
        problems.add("refused with message ", message, " and ", errors, " error messages");
      }
      if (!(testing::ScreenSnapshot(program(), formType) == before))
        problems.add("refused but the tables changed");
      return problems.text();
    }
    if (errors != 0) problems.add("loaded but showed message ", message);
    if (program().screens.screenTablesType != formType) problems.add("loaded but not resident");
    const std::string tables = testing::screenTablesProblems(program(), formType);
    if (!tables.empty()) {
      problems.add("loaded: ", tables);
      return problems.text();
    }
    drawEveryPage(formType);
    if (isMainForm(formType)) {
      const std::string broke = testing::runIsolated([&] { enterMainForm(formType); });
      std::filesystem::remove(shipped_.test().folder() / fileNameOf(formType));
      if (!broke.empty()) problems.add("form entry: ", broke);
    }
    return problems.text();
  }

  // A new return on the form: typing, moving through the pages, a recalculation, then
  // leaving without saving. Form entry asks for as many keys as the form makes it, so the
  // keys may run out first; what counts is that nothing breaks on the way. Run in a child
  // process, which leaves the program of the test as it was.
  void enterMainForm(int formType) {
    // The form is read again from the damaged file, which was taken away after the check.
    shipped_.test().writeFile(fileNameOf(formType), mutantBytes_);
    if (openWorkFile(program(), '1') != 1) return;
    clearReturn(program());
    if (startNewReturn(program(), formType) != 1) return;
    platform::HeadlessConsole& console = shipped_.console();
    console.pushText("12");
    for (const int key : {keys::TAB, keys::END, keys::PGDN, keys::PGDN, keys::DOWN, keys::HOME,
                          keys::PGUP, keys::SHIFT_TAB, keys::F4, keys::ESC}) {
      console.pushKey(key);
    }
    console.pushText("Y");
    try {
      runFormEntry(program(), 0);
    } catch (const platform::KeyQueueExhausted&) {
    }
  }

  // A damaged main screen read over the shipped one, which is put back afterwards.
  std::string checkMainScreen(const std::string& bytes, int* result = nullptr) {
    testing::Problems problems;
    shipped_.test().writeFile("NYSCREEN.S89", bytes);
    shipped_.forgetMessages();
    forgetPageSummary(program().formTypes[FORM_MAIN_SCREEN]);
    const testing::ScreenSnapshot before(program(), FORM_MAIN_SCREEN);
    const int loaded = parseScreenFile(program(), FORM_MAIN_SCREEN, "NYSCREEN.S89");
    if (result != nullptr) *result = loaded;
    const int message = testing::shownMessage(shipped_.test());
    const int errors = shipped_.bellsSinceForget();
    if (loaded == 0) {
      if (message != MESSAGE_MAIN_SCREEN_MISSING || errors != 1) {
        problems.add("refused with message ", message, " and ", errors, " error messages");
      }
      if (!(testing::ScreenSnapshot(program(), FORM_MAIN_SCREEN) == before)) {
        problems.add("refused but the tables changed");
      }
      return problems.text();
    }
    if (errors != 0) problems.add("loaded but showed message ", message);
    const std::string tables = testing::screenTablesProblems(program(), FORM_MAIN_SCREEN);
    if (!tables.empty()) problems.add("loaded: ", tables);
    if (problems.empty()) {
      drawEveryPage(FORM_MAIN_SCREEN);
      const std::string broke = testing::runIsolated([&] { runMenus(); });
      if (!broke.empty()) problems.add("main menu: ", broke);
    }
    shipped_.test().writeFile("NYSCREEN.S89", mainScreen_);
    if (!parseScreenFile(program(), FORM_MAIN_SCREEN, "NYSCREEN.S89")) {
      problems.add("the shipped main screen does not load again");
    }
    return problems.text();
  }

  // The main menu on the damaged screen: the setup screen with typing in its fields, a new
  // return left at once, the list of saved returns, then quitting. The menu asks for as
  // many keys as the screen makes it, so the keys may run out first. Run in a child
  // process.
  void runMenus() {
    shipped_.test().writeFile("SAMPLE.NY9", sample_);
    program().returnListStale = true;
    platform::HeadlessConsole& console = shipped_.console();
    console.pushText("4");
    console.pushKey(keys::ENTER);
    for (int field = 0; field < 12; ++field) {
      console.pushText("9Y");
      console.pushKey(keys::TAB);
    }
    console.pushKey(keys::PGDN);
    console.pushText("ABC");
    console.pushKey(keys::F10);
    console.pushText("1");
    console.pushKey(keys::ENTER);
    console.pushKey(keys::ESC);
    console.pushText("Y");
    console.pushText("2");
    console.pushKey(keys::ENTER);
    console.pushText("y");
    console.pushKey(keys::PGDN);
    console.pushKey(keys::ESC);
    console.pushText("Q");
    console.pushKey(keys::ENTER);
    try {
      runMainMenu(program());
    } catch (const platform::KeyQueueExhausted&) {
    }
  }

  testing::ShippedProgram shipped_;
  std::string mutantBytes_;
  const std::string mainScreen_ = testing::shippedFile("NYSCREEN.S89");
  const std::string sample_ = testing::shippedFile("samples/SAMPLE.NY9");
};

TEST_F(ScreenFileRobustness, EveryShippedScreenLoadsAndPassesEveryCheck) {
  for (int formType = 1; formType <= 13; ++formType) {
    const std::string file = testing::shippedFile(fileNameOf(formType));
    ASSERT_FALSE(file.empty()) << fileNameOf(formType);
    int result = 0;
    EXPECT_EQ(checkForm(formType, file, &result), "") << formType;
    EXPECT_EQ(result, 1) << formType;
  }
  int result = 0;
  EXPECT_EQ(checkMainScreen(mainScreen_, &result), "");
  EXPECT_EQ(result, 1);
}

TEST_F(ScreenFileRobustness, RandomMutantsOfEveryFormLoadConsistentlyOrFailWith30) {
  MutantFailures failures;
  int loaded = 0;
  for (int formType = 1; formType <= 13; ++formType) {
    const std::string file = testing::shippedFile(fileNameOf(formType));
    const Mutator mutator(SEED + formType, file, screenHints(file));
    const std::string label = "form " + std::to_string(formType);
    testing::tryRandomMutants(
        mutator, MUTANTS_PER_FORM, failures,
        [&](const Mutant& mutant, int) {
          int result = -1;
          std::string problems = checkForm(formType, mutant.bytes, &result);
          loaded += result == 1;
          return problems;
        },
        label);
    // Cuts spread over the file, record boundaries and the middle of records alike.
    testing::tryTruncations(
        mutator, 1 + file.size() / 40, failures,
        [&](const Mutant& mutant, size_t) { return checkForm(formType, mutant.bytes); }, label);
  }
  testing::expectBothOutcomes(loaded, 13 * MUTANTS_PER_FORM);
}

TEST_F(ScreenFileRobustness, RandomMutantsOfTheMainScreenLoadConsistentlyOrFailWith25) {
  ASSERT_FALSE(mainScreen_.empty());
  const Mutator mutator(SEED, mainScreen_, screenHints(mainScreen_));
  MutantFailures failures;
  int loaded = 0;
  testing::tryRandomMutants(
      mutator, MAIN_SCREEN_MUTANTS, failures,
      [&](const Mutant& mutant, int) {
        int result = -1;
        std::string problems = checkMainScreen(mutant.bytes, &result);
        loaded += result == 1;
        return problems;
      },
      "main screen");
  testing::tryTruncations(
      mutator, 1 + mainScreen_.size() / 60, failures,
      [&](const Mutant& mutant, size_t) { return checkMainScreen(mutant.bytes); }, "main screen");
  testing::expectBothOutcomes(loaded, MAIN_SCREEN_MUTANTS);
}

// The shipped main screen with the first field of one dialog page made a text of 20
// characters. It loads, and the dialog binds the field to storage of its own that holds
// one character and a terminator, where the field editor then stores 21 bytes: the main
// menu's choice (page 2) writes past the end of the Program, the yes/no question (page
// 16, asked when a main form is left without saving) past a buffer on the stack. A dialog
// must refuse or narrow a field its storage does not hold.
struct DialogCase {
  const char* name;
  int page;
  const char* keys;  // typed into the main menu
  std::vector<int> extraKeys;
};

void PrintTo(const DialogCase& c, std::ostream* out) { *out << c.name; }

class MainScreenDialogs : public ::testing::TestWithParam<DialogCase> {};

TEST_P(MainScreenDialogs, NeverStoreMoreThanTheirStorageHolds) {
  const DialogCase& c = GetParam();
  const std::string shipped = testing::shippedFile("NYSCREEN.S89");
  ASSERT_FALSE(shipped.empty());
  std::string file = shipped;
  size_t field = 0;
  for (const ScreenRecord& record : screenRecords(shipped)) {
    if (record.kind == 'F' && record.page == c.page && field == 0) field = record.at;
  }
  ASSERT_GT(field, 0u);
  file[field + 3] = 'A';
  file[field + 5] = 20;
  testing::TestProgram test(testing::shippedForms());
  test.writeFile("NYSCREEN.S89", file);
  startUp(test.program());
  const std::string broke = testing::runIsolated([&] {
    test.console().pushText(c.keys);
    for (const int key : c.extraKeys) test.console().pushKey(key);
    try {
      runMainMenu(test.program());
    } catch (const platform::KeyQueueExhausted&) {
    }
  });
  EXPECT_EQ(broke, "");
}

INSTANTIATE_TEST_SUITE_P(
    Pages, MainScreenDialogs,
    ::testing::Values(
        DialogCase{"MenuChoice", 2, "Q", {keys::ENTER}},
        // A new return, Esc, and yes to leaving it without saving.
        DialogCase{"YesNoQuestion", 16, "1", {keys::ENTER, keys::ESC, 'Y', 'Q', keys::ENTER}}),
    testing::CaseName());

// At start-up a main screen that cannot be read, after a second try with the default
// options, ends the program with message 25; one that can be read starts it.
TEST(MainScreenAtStartUp, ADamagedMainScreenEndsTheStartWithMessage25OrStartsIt) {
  const std::string mainScreen = testing::shippedFile("NYSCREEN.S89");
  ASSERT_FALSE(mainScreen.empty());
  const Mutator mutator(SEED + 100, mainScreen, screenHints(mainScreen));
  MutantFailures failures;
  testing::tryRandomMutants(
      mutator, MAIN_SCREEN_START_UPS, failures,
      [](const Mutant& mutant, int) {
        testing::TestProgram test(testing::shippedForms());
        test.writeFile("NYSCREEN.S89", mutant.bytes);
        const int fatal = testing::startUpEnding(test.program());
        if (fatal != -1 &&
            (fatal != MESSAGE_MAIN_SCREEN_MISSING || testing::shownMessage(test) != fatal)) {
          return "start-up ended with message " + std::to_string(fatal);
        }
        if (fatal == -1 && test.program().formTypes[FORM_MAIN_SCREEN].copyCount != 1)
          return std::string("started without its main screen");
        return std::string();
      },
      "start-up");
}

}  // namespace
}  // namespace nytax
