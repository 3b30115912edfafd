// The interactive program on the headless console, driven by fuzzed keys (see
// support/key_script.h), in a folder holding the sample return and federal return. The
// program either ends normally or is waiting for a key when the keys run out, which the
// console reports as the empty key queue; no other way out is allowed, and a hang is
// caught by libFuzzer's time limit. Then: a return still in memory is sound; a normal
// end wrote the options and removed the work file; and every return file the run left
// loads again.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "robustness/robustness_fixture.h"
#include "session/options_file.h"
#include "session/work_file_check.h"
#include "startup/startup.h"
#include "support/finding.h"
#include "support/headless_console.h"
#include "support/key_script.h"
#include "support/return_round_trip.h"

namespace {

using nytax::fuzzing::reportFinding;
namespace fs = std::filesystem;

std::string upperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

bool hasExtension(const fs::path& path, const char* extension) {
  return upperCase(path.extension().string()) == extension;
}

std::vector<fs::path> filesOf(const fs::path& folder, const char* extension) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && hasExtension(entry.path(), extension))
      found.push_back(entry.path());
  }
  return found;
}

// A return file the run saved (or kept as a backup) loads in a program of its own.
void checkSavedReturn(const fs::path& file, const nytax::testing::TestProgram& run) {
  nytax::testing::ShippedProgram shipped;
  const std::string bytes = run.readFile(fs::relative(file, run.folder()).string());
  const int loaded = nytax::fuzzing::loadReturnBytes(shipped, "SAVED", bytes);
  if (loaded != 1) {
    reportFinding("the run left " + file.filename().string() + " (" + std::to_string(bytes.size()) +
                  " bytes), which does not load: message " +
                  std::to_string(nytax::testing::shownMessage(shipped.test())));
  }
  nytax::fuzzing::requireNoProblems("the return the run saved as " + file.filename().string(),
                                    nytax::testing::checkReturnState(shipped.program()).problems);
}

void runKeys(const std::vector<int>& keys) {
  using namespace nytax;
  testing::TestProgram run(
      std::map<std::string, std::string>{{"NYTAX89_DATA", NYTAX_BUILD_DATA_DIR}});
  run.writeFile("SAMPLE.NY9", testing::shippedFile("samples/SAMPLE.NY9"));
  run.writeFile("SAMPLE.R89", testing::shippedFile("samples/SAMPLE.R89"));
  for (const int key : keys) run.console().pushKey(key);
  bool ended = false;
  try {
    if (runProgram(run.program()) != EXIT_NORMAL) reportFinding("the program ended abnormally");
    ended = true;
  } catch (const platform::KeyQueueExhausted&) {
    if (run.console().keysLeft() != 0) reportFinding("the key queue ran out with keys left");
  } catch (const FatalStartupError& error) {
    reportFinding("start-up on the shipped forms failed with message " +
                  std::to_string(error.messageNumber()));
  } catch (const std::exception& error) {
    reportFinding(std::string("the program left with an error: ") + error.what());
  }
  Program& program = run.program();
  if (ended) {
    if (!fs::exists(run.folder() / OPTIONS_FILE_NAME))
      reportFinding("a normal end wrote no options file");
    const std::string workFile = std::string(WORK_FILE_BASE_NAME) + WORK_FILE_EXTENSION;
    for (const fs::path& file : filesOf(run.folder(), WORK_FILE_EXTENSION)) {
      if (upperCase(file.filename().string()) == workFile)
        reportFinding("a normal end left the work file " + file.string());
    }
  } else if (isMainForm(program.copies[0].formType)) {
    fuzzing::requireNoProblems("the return in memory when the keys ran out",
                               testing::checkReturnState(program).problems);
  }
  for (const char* extension : {".NY9", ".BAK"}) {
    for (const fs::path& file : filesOf(run.folder(), extension)) checkSavedReturn(file, run);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  runKeys(nytax::fuzzing::keysOfBytes(data, size));
  return 0;
}
