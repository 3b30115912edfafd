// The saves of a run over many returns wait in a batch; what fails when the batch is
// finished is reported against the file it belongs to.
#include "cli/batch_saves.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_fixture.h"
#include "cli/headless_session.h"
#include "cli/host_return.h"
#include "cli/return_batch.h"

namespace nytax::cli {
namespace {

namespace fs = std::filesystem;

// Three copies of one sample go through a single run with a rename fault set, so which files
// changed on disk shows which saves were completed.
TEST(BatchSavesTest, ASaveThatCannotTakeItsNameIsReportedWithItsFileAndTheOthersSaved) {
  const fs::path folder = testing::makeTempFolder();
  const fs::path sample = fs::path(NYTAX_BUILD_DATA_DIR) / "samples" / "SAMPLE.NY9";
  std::vector<std::string> arguments;
  for (const char* name : {"ONE.NY9", "TWO.NY9", "THREE.NY9"}) {
    fs::copy_file(sample, folder / name);
    arguments.push_back((folder / name).string());
  }
  // Answers the data folder alone and reports every other name as unset, so this lookup takes
  // nothing from the environment of the test run.
  HeadlessSession headless([](const std::string& name) -> std::optional<std::string> {
    if (name == "NYTAX89_DATA") return NYTAX_BUILD_DATA_DIR;
    return std::nullopt;
  });
  BatchSaves saves(headless);
  // With 1, ONE.NY9 takes its name and the renames for TWO.NY9 and THREE.NY9 fail, which gives two
  // messages.
  headless.session().files().renamesBeforeFault = 1;  // the renames after the first fail
  ::testing::internal::CaptureStderr();
  const int status = runOnEachFile(
      headless, arguments, false,
      [&](HeadlessSession& s, const HostFile& file) {
        loadHostReturn(s, file);
        saves.save(file, false);
      },
      [&](const HostFile* next) { return saves.finishBefore(next); });
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, EXIT_FILE_ERROR);
  // The messages carry the full paths passed as arguments, in argument order.
  EXPECT_EQ(errors, "nytax89: " + arguments[1] + ": Can't write tax return to disk\n" +
                        "nytax89: " + arguments[2] + ": Can't write tax return to disk\n");
  const std::string old = testing::fileBytes(sample);
  // Nothing was edited, yet a completed save writes bytes that differ from the sample, so a
  // difference proves the new file is in place.
  EXPECT_NE(testing::fileBytes(folder / "ONE.NY9"), old);
  EXPECT_EQ(testing::fileBytes(folder / "TWO.NY9"), old);
  EXPECT_EQ(testing::fileBytes(folder / "THREE.NY9"), old);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace nytax::cli
