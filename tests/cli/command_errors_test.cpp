#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/cli_fixture.h"

namespace nytax::testing {
namespace {

class CommandErrorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture_.buildJointReturn();
    fixture_.save("JOINT.NY9");
    const std::string whole = fileBytes(folder() / "JOINT.NY9");
    // Cut inside the last field record.
    fixture_.test().writeFile("CUT.NY9", whole.substr(0, whole.size() - 2));
    // The bytes equal those of JOINT.NY9, so when recalc refuses this file the reason can only be
    // its name.
    fixture_.test().writeFile("JOINT.BAK", whole);
  }
  const std::filesystem::path& folder() { return fixture_.folder(); }
  // The shipped federal sample, as FED.R89 in the folder.
  void putFederalReturn() {
    // copy_file throws if the target already exists, so a test can call this only once.
    std::filesystem::copy_file(
        std::filesystem::path(NYTAX_BUILD_DATA_DIR) / "samples" / "SAMPLE.R89",
        folder() / "FED.R89");
  }
  CliReturnFixture fixture_;
};

TEST_F(CommandErrorsTest, EachFailureHasItsStatusAndTheProgramsMessage) {
  const std::string cut = "nytax89: CUT.NY9: Error loading tax return: cut short at byte " +
                          std::to_string(fileBytes(folder() / "CUT.NY9").size()) + "\n";
  // The first copy record follows the header (41 bytes) and the carry record (3 and 94).
  std::string unknownForm = fileBytes(folder() / "JOINT.NY9");
  unknownForm[41 + 3 + 94 + 3] = 40;
  fixture_.test().writeFile("TYPE40.NY9", unknownForm);
  putFederalReturn();
  std::filesystem::copy_file(folder() / "FED.R89", folder() / "FED.NY9");
  // The DOS name JOINT.NY9 leads to the upper-case file, not to this one.
  std::filesystem::copy_file(folder() / "JOINT.NY9", folder() / "Joint.ny9");
  const struct {
    std::vector<std::string> args;
    int status;
    std::string err;
  } cases[] = {
      {{"show", "MISSING.NY9"},
       1,
       "nytax89: MISSING.NY9: Disk drive error (No such file or directory)\n"},
      {{"show", "--json", "CUT.NY9"}, 1, cut},
      {{"recalc", "CUT.NY9"}, 1, cut},
      {{"show", "TYPE40.NY9"},
       1,
       "nytax89: TYPE40.NY9: Error loading tax return: record 3: unknown form type 40\n"},
      {{"show", "FED.R89"},
       1,
       "nytax89: FED.R89: Error loading tax return: a federal return file: use prime\n"},
      {{"recalc", "FED.NY9"},
       1,
       "nytax89: FED.NY9: Error loading tax return: a federal return file: use prime\n"},
      {{"show", "longer-than-dos.ny9"},
       2,
       "nytax89: longer-than-dos.ny9: not a DOS file name (up to 8 characters, a dot and up "
       "to 3)\n"},
      {{"recalc", "JOINT.BAK"},
       2,
       "nytax89: JOINT.BAK: recalc saves a return file, whose name ends in .NY9\n"},
      {{"show", ""}, 2, "nytax89: a file name is empty\n"},
      {{"show", "Joint.ny9"},
       1,
       "nytax89: Joint.ny9: another file whose name differs only in case stands in the same "
       "folder\n"},
  };
  for (const auto& c : cases) {
    const RunResult run = runProgram(folder(), c.args);
    EXPECT_EQ(run.status, c.status) << c.args[1];
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
  }
}

TEST_F(CommandErrorsTest, BadCommandLinesAreUsageErrors) {
  const struct {
    std::vector<std::string> args;
    std::string said;
  } cases[] = {
      {{"show", "JOINT.NY9", "--bogus"}, "--bogus"},
      {{"show"}, "FILE is required"},
      {{"recalc", "JOINT.NY9", "extra"}, "extra"},
      {{"--frobnicate"}, "--frobnicate"},
  };
  for (const auto& c : cases) {
    const RunResult run = runProgram(folder(), c.args);
    EXPECT_EQ(run.status, 2) << c.said;
    // Only the offending word is looked for, not the full sentence, but the message must still
    // open with the program's name: rfind with position 0 matches at the very start or not at all.
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    EXPECT_EQ(run.err.rfind("nytax89: ", 0), 0u) << run.err;
  }
}

TEST_F(CommandErrorsTest, HelpAndVersionSucceed) {
  const RunResult help = runProgram(folder(), {"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* subcommand : {"show", "recalc", "prime"}) {
    EXPECT_NE(help.out.find(subcommand), std::string::npos) << subcommand;
  }
  const RunResult showHelp = runProgram(folder(), {"show", "--help"});
  EXPECT_EQ(showHelp.status, 0);
  EXPECT_NE(showHelp.out.find("--no-recalc"), std::string::npos);
  EXPECT_EQ(runProgram(folder(), {"--version", "show"}).status, 0);
  const RunResult version = runProgram(folder(), {"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_THAT(version.out, ::testing::MatchesRegex("nytax89 [0-9]+\\.[0-9]+\\.[0-9]+\n"));
}

// Each subcommand's help gives its own exit statuses, not those of the others.
TEST_F(CommandErrorsTest, EachSubcommandsHelpGivesItsOwnExitStatuses) {
  const struct {
    std::string subcommand;
    std::string own;
  } cases[] = {
      {"show", "1 a file cannot be read or is damaged, or the output cannot be written"},
      {"set", "or a value is refused"},
      {"diff", "0 the returns are equal, 1 they differ, 2 trouble"},
      {"import", "does not fit the forms"},
      {"pdf", "1 the stream cannot be read"},
  };
  for (const auto& c : cases) {
    const RunResult help = runProgram(folder(), {c.subcommand, "--help"});
    EXPECT_EQ(help.status, 0) << c.subcommand;
    const size_t status = help.out.find("Exit status: ");
    ASSERT_NE(status, std::string::npos) << c.subcommand;
    EXPECT_NE(help.out.find(c.own, status), std::string::npos) << help.out;
    for (const auto& other : cases) {
      if (other.subcommand == c.subcommand) continue;
      EXPECT_EQ(help.out.find(other.own), std::string::npos) << c.subcommand << ": " << other.own;
    }
  }
  const RunResult set = runProgram(folder(), {"set", "--help"});
  EXPECT_NE(set.out.find("by its line name"), std::string::npos) << set.out;
  EXPECT_NE(set.out.find("row:23"), std::string::npos) << set.out;
}

// Copy numbers are counted from 1, and the refusal of another says so.
TEST_F(CommandErrorsTest, CopyNumbersStartAtOne) {
  for (const std::string copy : {"0", "-1", "x", "1.5", "99999999999"}) {
    const RunResult run = runProgram(folder(), {"set", "JOINT.NY9", "0=A", "--copy", copy});
    EXPECT_EQ(run.status, 2) << copy;
    EXPECT_EQ(run.err,
              "nytax89: --copy: copies are numbered from 1\nRun with --help for more "
              "information.\n")
        << copy;
  }
}

// The save writes under a fresh name of its own: whatever stands at the name it once used
// (a folder, a link to another file) is neither followed nor in the way.
TEST_F(CommandErrorsTest, RecalcLeavesWhatStandsAtTheOldTemporaryNameAlone) {
  fixture_.test().writeFile("OTHER", "not to be touched");
  std::filesystem::create_symlink(folder() / "OTHER", folder() / "JOINT.$$$");
  const RunResult run = runProgram(folder(), {"recalc", "JOINT.NY9"});
  EXPECT_EQ(run.status, 0) << run.err;
  // The two checks catch different mistakes. Writing through the link would change OTHER; deleting
  // or replacing the link would leave OTHER intact but fail the second check.
  EXPECT_EQ(fileBytes(folder() / "OTHER"), "not to be touched");
  EXPECT_TRUE(std::filesystem::is_symlink(folder() / "JOINT.$$$"));
}

// When the new file cannot be written the previous one stays as it was, and the message
// says why: the folder. A privileged user writes wherever permissions allow, so for one
// the folder is a file system that refuses everyone.
TEST_F(CommandErrorsTest, RecalcInAFolderThatCannotBeWrittenSaysSoAndKeepsTheFile) {
  const std::string before = fileBytes(folder() / "JOINT.NY9");
  // The program's output is still captured, since runProgram keeps it in a temporary folder of its
  // own. Write permission is restored before the checks, because the federal sample is copied into
  // this folder later in the test.
  std::filesystem::permissions(folder(), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  const RunResult run = runProgram(folder(), {"recalc", "JOINT.NY9"});
  std::filesystem::permissions(folder(), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  // For root the permission bits do not stop the save, so recalc may well have rewritten the file
  // and nothing is checked here.
  if (::geteuid() != 0) {
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "nytax89: JOINT.NY9: the folder " + folder().string() +
                           " cannot be written (Permission denied)\n");
    EXPECT_EQ(fileBytes(folder() / "JOINT.NY9"), before);
  }
  if (!std::filesystem::is_directory("/sys")) return;
  putFederalReturn();
  const RunResult refused = runProgram(folder(), {"prime", "FED.R89", "-o", "/sys/A.NY9"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err,
            "nytax89: /sys/A.NY9: the folder /sys cannot be written (Permission denied)\n");
}

TEST_F(CommandErrorsTest, AFolderOrAPipeGivenAsAReturnIsNotARegularFile) {
  putFederalReturn();
  std::filesystem::create_directory(folder() / "DIR.NY9");
  // Opening a pipe for reading normally waits for a writer, and none ever comes here. The program
  // has to look at the file type first, or this test would hang.
  ASSERT_EQ(::mkfifo((folder() / "PIPE.NY9").c_str(), 0600), 0);
  const std::vector<std::string> commands[] = {{"show", "PIPE.NY9"},
                                               {"recalc", "DIR.NY9"},
                                               {"prime", "FED.R89", "-o", "PIPE.NY9", "--force"}};
  for (const auto& args : commands) {
    const RunResult run = runProgram(folder(), args);
    // The prime command names the pipe as its output, in args[3]; the other two name their file in
    // args[1]. With --force the pipe is refused all the same.
    const std::string& name = args.size() > 2 ? args[3] : args[1];
    EXPECT_EQ(run.status, 1) << name;
    EXPECT_EQ(run.err, "nytax89: " + name + ": is not a regular file\n");
  }
}

// Output that cannot be written ends the run with one message, however many files are
// left: each return goes out as it is made, so the first one already fails.
TEST_F(CommandErrorsTest, OutputThatCannotBeWrittenIsAWriteError) {
  // Each write to /dev/full fails with "No space left on device", which stands in for a full disk.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  for (const std::string files : {"JOINT.NY9", "JOINT.NY9 JOINT.NY9 JOINT.NY9"}) {
    // The command is built by hand because runProgram sends standard output to a file. `files`
    // stays unquoted so that the shell splits it into one or three arguments.
    const std::string command = "cd " + shellQuoted(folder().string()) +
                                " && env NYTAX89_DATA=" + shellQuoted(NYTAX_BUILD_DATA_DIR) + " " +
                                shellQuoted(NYTAX_BINARY) + " show --json " + files +
                                " >/dev/full 2>" + shellQuoted((folder() / "ERR").string());
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 1) << files;
    // The whole error text is compared, so a second message for the second or third file would
    // fail the test.
    EXPECT_EQ(fileBytes(folder() / "ERR"), "nytax89: write error: No space left on device\n")
        << files;
  }
}

// A closed standard output or error is refused before any file is opened, which would
// otherwise be given its number and receive the report; a closed standard input is read as
// an empty one.
TEST_F(CommandErrorsTest, ClosedStandardDescriptorsAreRefusedOrHeldOnNull) {
  const std::string before = fileBytes(folder() / "JOINT.NY9");
  const struct {
    std::string arguments;
    std::string redirections;
    int status;
    std::string errStart;  // empty: nothing on standard error
  } cases[] = {
      {"show JOINT.NY9", ">&-", 1, "nytax89: standard output is closed\n"},
      {"", "</dev/null >&-", EXIT_FATAL, "nytax89: standard output is closed\n"},  // the screen
      {"show JOINT.NY9", ">/dev/null 2>&-", 1, ""},
      {"set JOINT.NY9 0=SMITH", "<&- >/dev/null 2>&-", 1, ""},
      {"import - -o NEW.NY9", "<&- >/dev/null", 1, "nytax89: standard input: malformed JSON"},
  };
  for (const auto& c : cases) {
    const std::filesystem::path err = folder() / "ERR";
    std::filesystem::remove(err);
    const std::string command =
        "cd " + shellQuoted(folder().string()) + " && exec 3>" + shellQuoted(err.string()) +
        " && env NYTAX89_DATA=" + shellQuoted(NYTAX_BUILD_DATA_DIR) + " sh -c " +
        shellQuoted("exec 2>&3 3>&-; exec " + shellQuoted(NYTAX_BINARY) + " " + c.arguments + " " +
                    c.redirections);
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw)) << c.arguments << " " << c.redirections;
    EXPECT_EQ(WEXITSTATUS(raw), c.status) << c.arguments << " " << c.redirections;
    const std::string said = fileBytes(err);
    EXPECT_TRUE(c.errStart.empty() ? said.empty() : said.starts_with(c.errStart)) << said;
    EXPECT_EQ(fileBytes(folder() / "JOINT.NY9"), before) << c.arguments << " " << c.redirections;
  }
  EXPECT_FALSE(std::filesystem::exists(folder() / "NEW.NY9"));
  // Standard input closed, the others open: the command does its work.
  const std::string command = "cd " + shellQuoted(folder().string()) +
                              " && env NYTAX89_DATA=" + shellQuoted(NYTAX_BUILD_DATA_DIR) + " " +
                              shellQuoted(NYTAX_BINARY) +
                              " set JOINT.NY9 0=SMITH <&- >/dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0);
  EXPECT_NE(fileBytes(folder() / "JOINT.NY9"), before);
}

TEST_F(CommandErrorsTest, WithoutFormsTheProgramCannotStart) {
  const std::filesystem::path empty = makeTempFolder();
  // NYTAX89_DATA is given twice on the env command line, first with the build's forms and then
  // with this folder; the later one wins. The current folder is empty too, so no forms can be
  // found.
  const RunResult run = runProgram(empty, {"show", "JOINT.NY9"}, {{"NYTAX89_DATA", empty}});
  EXPECT_EQ(run.status, EXIT_FATAL);
  EXPECT_EQ(run.err, "nytax89: FORMS.S89 file not found\n");
  // A start that fails must not leave a work file or anything else behind.
  EXPECT_TRUE(std::filesystem::is_empty(empty));
  std::filesystem::remove_all(empty);
}

}  // namespace
}  // namespace nytax::testing
