/*
 * Checks how the list of printer ports follows from the NYTAX89_LPT variables and the PATH, and
 * which word of a command names its program. The default-port tests put real files into a
 * PortFixture folder, because the outcome depends on what a PATH folder holds. The table test
 * needs no files: it answers variable lookups from a map in each case and passes an empty PATH.
 */
#include "platform/port_settings.h"

#include <gtest/gtest.h>

#include "platform/program_search.h"
#include "port_fixture.h"
#include "support/case_name.h"

namespace nytax::platform {
namespace {

// One row of the table: `variables` is the whole environment the code under test sees, and
// `expected` lists the ports in order from LPT1, so its length is checked too.
struct SettingsCase {
  const char* name;
  const char* what;
  std::map<std::string, std::string> variables;
  std::vector<PortDestination> expected;
};

const PortDestination LP{PortKind::Command, "lp -o raw"};
const PortDestination LPT1_FILE{PortKind::File, "C:\\LPT1.PRN"};
const PortDestination UNCONNECTED{};

class PortSettingsTest : public ::testing::TestWithParam<SettingsCase> {};

// The PATH decides the default: "lp" is found only as an executable in a PATH folder.
TEST(PortDefaultTest, OnePortThatIsLpWhenLpIsOnThePathAndTheFileLpt1PrnOtherwise) {
  PortFixture fixture;
  // program() returns the folder, not the file, so the results join into a PATH. The first folder
  // has no lp, so the search must go on to the second.
  const std::string withLp =
      fixture.program("empty", "other").string() + ":" + fixture.program("bin", "lp").string();
  const std::string lpNotExecutable = fixture.program("plain", "lp", false).string();
  const std::string withoutLp = fixture.program("empty", "other").string();
  EXPECT_EQ(readPortSettings(fixture.environment(), withLp).ports,
            std::vector<PortDestination>{LP});
  for (const std::string& path : {withoutLp, lpNotExecutable, std::string()}) {
    EXPECT_EQ(readPortSettings(fixture.environment(), path).ports,
              std::vector<PortDestination>{LPT1_FILE})
        << path;
  }
}

TEST(PortDefaultTest, ThePlatformTakesThePathFromItsEnvironment) {
  PortFixture fixture;
  // The fixture answers from its own map, which has no PATH yet, so an lp on the host does not
  // count. Each ports() call builds new ports, so the next one sees the PATH set in between.
  EXPECT_EQ(fixture.ports().destination(1), LPT1_FILE);
  fixture.set("PATH", fixture.program("bin", "lp").string());
  EXPECT_EQ(fixture.ports().destination(1), LP);
}

TEST_P(PortSettingsTest, PortsComeFromTheLptVariables) {
  const SettingsCase& test = GetParam();
  // Unset gives nullopt and set-but-empty gives "". The table relies on the difference: no LPT1
  // yields the default file, an empty LPT1 yields no port.
  auto environment = [&test](const std::string& name) -> std::optional<std::string> {
    auto it = test.variables.find(name);
    if (it == test.variables.end()) return std::nullopt;
    return it->second;
  };
  EXPECT_EQ(readPortSettings(environment, "").ports, test.expected) << test.what;
}

// The highest port with a non-empty setting fixes the count, and gaps below it stay unconnected:
// LPT3 alone gives three entries.
INSTANTIATE_TEST_SUITE_P(
    Table, PortSettingsTest,
    ::testing::Values(
        SettingsCase{"NothingSet", "nothing set", {}, {LPT1_FILE}},
        SettingsCase{
            "EmptyLpt1", "an empty LPT1 is a machine without ports", {{"NYTAX89_LPT1", ""}}, {}},
        SettingsCase{"AllThreeEmpty",
                     "all three empty",
                     {{"NYTAX89_LPT1", ""}, {"NYTAX89_LPT2", ""}, {"NYTAX89_LPT3", ""}},
                     {}},
        SettingsCase{"Device",
                     "a device",
                     {{"NYTAX89_LPT1", "/dev/usb/lp0"}},
                     {{PortKind::File, "/dev/usb/lp0"}}},
        SettingsCase{"ThreePortsOfEveryKind",
                     "three ports of every kind",
                     {{"NYTAX89_LPT1", "|lp -d office -o raw"},
                      {"NYTAX89_LPT2", "C:\\OUT.PRN"},
                      {"NYTAX89_LPT3", "pdf:C:\\PRINTS"}},
                     {{PortKind::Command, "lp -d office -o raw"},
                      {PortKind::File, "C:\\OUT.PRN"},
                      {PortKind::Pdf, "C:\\PRINTS"}}},
        SettingsCase{"Lpt3Alone",
                     "LPT3 alone makes three ports, two with nothing connected",
                     {{"NYTAX89_LPT3", "|cat"}},
                     {UNCONNECTED, UNCONNECTED, {PortKind::Command, "cat"}}},
        SettingsCase{"EmptyLpt1BelowLpt2",
                     "an empty LPT1 below a set LPT2",
                     {{"NYTAX89_LPT1", ""}, {"NYTAX89_LPT2", "out.prn"}},
                     {UNCONNECTED, {PortKind::File, "out.prn"}}},
        SettingsCase{"NoFourthPort",
                     "a fourth port does not exist",
                     {{"NYTAX89_LPT1", ""}, {"NYTAX89_LPT4", "out.prn"}},
                     {}}),
    testing::CaseName());

// In "LANG=C lp -d x" the assignment is passed over and lp is the answer; "lpr|tee x" ends the
// word at the bar. A quote or a dollar sign gives an empty result.
TEST(CommandProgramTest, TheProgramWordSkipsAssignmentsAndIsEmptyWhenOnlyTheShellCanTell) {
  const std::pair<const char*, const char*> cases[] = {
      {"lp -o raw", "lp"},
      {"  cat > FILE", "cat"},
      {"LANG=C lp -d x", "lp"},
      {"/usr/bin/lp -o raw", "/usr/bin/lp"},
      {"lpr|tee x", "lpr"},
      {"'lp' -o raw", ""},
      {"$PRINTER_COMMAND", ""},
      {"", ""},
      {"A=1", ""},
  };
  for (const auto& [command, program] : cases) {
    EXPECT_EQ(commandProgram(command), program) << command;
  }
}

}  // namespace
}  // namespace nytax::platform
