// The program binary's exit codes and the reason it gives on standard error.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "startup/startup_fixture.h"
#include "support/test_program.h"

namespace nytax {
namespace {

struct Outcome {
  // Stays -1 when the shell did not exit normally, which can't be mistaken for the expected 8.
  int exitCode = -1;
  std::string errors;
};

// Runs the program in `folder` with a plain terminal description, no input and the
// given extra environment, and collects its exit code and standard error.
Outcome runBinary(const std::filesystem::path& folder, const std::string& environment) {
  const std::filesystem::path errors = folder / "stderr.txt";
  // The redirections apply to `env` and the program, not to the `cd`, and are opened after it, so
  // `folder` must be an absolute path for the error file to be found. `environment` stands
  // unquoted: an empty one adds nothing, and a NAME=VALUE without spaces reaches `env` as one
  // setting.
  const std::string command = "cd '" + folder.string() +
                              "' && env TERM=xterm LINES=25 COLUMNS=80 "
                              "NYTAX89_DATA=/nonexistent/nytax89-data " +
                              environment + " '" NYTAX_BINARY "' </dev/null >/dev/null 2>'" +
                              errors.string() + "'";
  const int status = std::system(command.c_str());
  Outcome outcome;
  if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
  std::ifstream in(errors);
  std::stringstream text;
  text << in.rdbuf();
  outcome.errors = text.str();
  return outcome;
}

TEST(ProgramExit, FatalStartsEndWithCodeEightAndTheReason) {
  struct Case {
    const char* what;
    bool files;
    const char* environment;
    const char* reason;
  };
  // 295 paragraphs is the largest refusal: the data areas take 4,734 / 16 + 1 = 296.
  const Case cases[] = {
      {"no catalogue", false, "", "nytax89: FORMS.S89 file not found\n"},
      {"memory refused", true, "NYTAX89_MEMORY=295", "nytax89: Insufficient memory\n"},
      {"memory setting not a number", true, "NYTAX89_MEMORY=lots",
       "nytax89: NYTAX89_MEMORY=\"lots\" is not a number of 16-byte paragraphs from 0 to "
       "65535\n"},
  };
  ASSERT_TRUE(std::filesystem::exists(NYTAX_BINARY)) << "build the program first";
  for (const Case& c : cases) {
    const std::filesystem::path folder = testing::makeTempFolder();
    if (c.files) {
      // Each temporary stream is closed at the end of its statement, so both files are complete on
      // disk before the program starts.
      std::ofstream(folder / "NYFORMS.S89") << testing::TEST_CATALOGUE;
      std::ofstream(folder / "NYSCREEN.S89", std::ios::binary) << testing::testMainScreen();
    }
    const Outcome outcome = runBinary(folder, c.environment);
    EXPECT_EQ(outcome.exitCode, 8) << c.what;
    // The whole of standard error is compared, so a single extra line of output fails the case.
    EXPECT_EQ(outcome.errors, c.reason) << c.what;
    EXPECT_FALSE(std::filesystem::exists(folder / "RO89.OPT")) << c.what;
    std::filesystem::remove_all(folder);
  }
}

}  // namespace
}  // namespace nytax
