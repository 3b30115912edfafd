// Names found in any case, and a folder's names kept only while its modification time
// says they hold.
#include "platform/folder_names.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "support/test_program.h"

namespace nytax::platform {
namespace {

namespace fs = std::filesystem;

class FolderNamesTest : public ::testing::Test {
 protected:
  ~FolderNamesTest() override { fs::remove_all(folder_); }
  void put(const std::string& name) { std::ofstream(folder_ / name) << name; }
  // The folder's modification time set a minute back, as for a folder nobody has changed.
  void settle(long secondsBack = 60) {
    struct stat status {};
    ASSERT_EQ(::stat(folder_.c_str(), &status), 0);
    timespec times[2] = {status.st_atim, status.st_mtim};
    times[1].tv_sec -= secondsBack;
    ASSERT_EQ(::utimensat(AT_FDCWD, folder_.c_str(), times, 0), 0);
  }
  std::optional<std::string> find(const std::string& dosName) {
    bool read = true;
    std::optional<std::string> found = names_.find(folder_, dosName, read);
    EXPECT_TRUE(read);
    return found;
  }

  fs::path folder_ = testing::makeTempFolder();
  FolderNames names_;
};

TEST_F(FolderNamesTest, ANameIsFoundInAnyCaseTheExactOneFirst) {
  put("jones.ny9");
  put("Jones.ny9");
  put("SMITH.NY9");
  EXPECT_EQ(find("JONES.NY9"), "Jones.ny9");  // the first in byte order
  EXPECT_EQ(find("SMITH.NY9"), "SMITH.NY9");
  EXPECT_EQ(find("BROWN.NY9"), std::nullopt);
  EXPECT_EQ(find("JONES.NY"), std::nullopt);
  bool read = true;
  EXPECT_EQ(names_.find(folder_ / "missing", "X", read), std::nullopt);
  EXPECT_FALSE(read);
}

// A folder left alone is read once; a change shows in its time and has it read again.
TEST_F(FolderNamesTest, ASettledFolderIsReadAgainOnlyWhenItChanges) {
  put("a.ny9");
  settle();
  EXPECT_EQ(find("A.NY9"), "a.ny9");
  struct stat before {};
  ASSERT_EQ(::stat(folder_.c_str(), &before), 0);
  put("b.ny9");
  // The same time as when it was read: the names read then still stand.
  timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, folder_.c_str(), times, 0), 0);
  EXPECT_EQ(find("B.NY9"), std::nullopt);
  settle(30);
  EXPECT_EQ(find("B.NY9"), "b.ny9");
}

// A folder changed within the last second is read each time: a change in the same tick of
// the clock would not show in its time.
TEST_F(FolderNamesTest, AFolderJustChangedIsReadEachTime) {
  put("a.ny9");
  EXPECT_EQ(find("B.NY9"), std::nullopt);
  struct stat before {};
  ASSERT_EQ(::stat(folder_.c_str(), &before), 0);
  put("b.ny9");
  timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, folder_.c_str(), times, 0), 0);
  EXPECT_EQ(find("B.NY9"), "b.ny9");
}

}  // namespace
}  // namespace nytax::platform
