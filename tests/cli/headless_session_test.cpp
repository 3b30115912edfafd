// A command pages the copies of a return in a work file that lives in memory: a run over
// returns that page shows each whole, the second as the first, and makes nothing in the
// temporary folder or the current one.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli/cli_fixture.h"

namespace nytax::testing {
namespace {

namespace fs = std::filesystem;

size_t entriesOf(const fs::path& folder) {
  return static_cast<size_t>(
      std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(HeadlessSessionTest, ACommandPagesCopiesInMemoryAndLeavesNoFile) {
  CliReturnFixture fixture;
  fixture.buildJointReturn();
  fixture.save("JOINT.NY9");
  const size_t before = entriesOf(fixture.folder());
  const fs::path temporary = makeTempFolder();

  const RunResult once =
      runProgram(fixture.folder(), {"show", "JOINT.NY9"}, {{"TMPDIR", temporary.string()}});
  ASSERT_EQ(once.status, 0) << once.err;
  // Its two statements share one form: the first waits in the work file for the second.
  EXPECT_NE(once.out.find("Copy 2"), std::string::npos);
  const RunResult twice = runProgram(fixture.folder(), {"show", "JOINT.NY9", "JOINT.NY9"},
                                     {{"TMPDIR", temporary.string()}});
  ASSERT_EQ(twice.status, 0) << twice.err;
  EXPECT_EQ(twice.out, once.out + "\n" + once.out);

  EXPECT_EQ(entriesOf(temporary), 0u);
  EXPECT_EQ(entriesOf(fixture.folder()), before);
  fs::remove_all(temporary);
}

}  // namespace
}  // namespace nytax::testing
