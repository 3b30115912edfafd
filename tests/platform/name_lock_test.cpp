// The lock that makes the saves of one file take turns: held on the file itself, or through
// a hidden lock file while the name holds no file.
#include "platform/name_lock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "support/test_program.h"

namespace nytax::platform {
namespace {

namespace fs = std::filesystem;

class NameLockTest : public ::testing::Test {
 protected:
  ~NameLockTest() override { fs::remove_all(folder_); }
  void put(const std::string& name, const std::string& bytes) {
    std::ofstream(folder_ / name) << bytes;
  }
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  // A new file put under the name in one step, as a save does.
  void replace(const std::string& name) {
    put(".new", "new");
    fs::rename(folder_ / ".new", folder_ / name);
  }

  fs::path folder_ = testing::makeTempFolder();
  fs::path file_ = folder_ / "SMITH.NY9";
};

TEST_F(NameLockTest, AFileIsLockedItselfWithoutAFileBesideIt) {
  put("SMITH.NY9", "old");
  NameLock first;
  ASSERT_TRUE(first.acquire(file_, 0));
  EXPECT_EQ(entries(), std::vector<std::string>{"SMITH.NY9"});
  NameLock second;
  EXPECT_FALSE(second.acquire(file_, 20));
  EXPECT_EQ(errno, EWOULDBLOCK);
  first.release();
  EXPECT_TRUE(second.acquire(file_, 0));
}

TEST_F(NameLockTest, ANameWithoutAFileIsLockedThroughAHiddenFileRemovedAtRelease) {
  NameLock first;
  ASSERT_TRUE(first.acquire(file_, 0));
  EXPECT_EQ(entries(), std::vector<std::string>{".SMITH.NY9.lock"});
  NameLock second;
  EXPECT_FALSE(second.acquire(file_, 20));
  first.release();
  EXPECT_TRUE(entries().empty());
  EXPECT_TRUE(second.acquire(file_, 0));
}

// A waiter gets the lock once the holder has put its new file under the name, and holds it
// on that new file: a third save waits for it in turn. So too when the holder's save was
// the first, made under the lock file.
TEST_F(NameLockTest, AWaiterLocksTheFileTheHoldersSavePutUnderTheName) {
  for (const bool firstSave : {false, true}) {
    SCOPED_TRACE(firstSave);
    fs::remove(file_);
    if (!firstSave) put("SMITH.NY9", "old");
    NameLock holder;
    ASSERT_TRUE(holder.acquire(file_, 0));
    std::atomic<bool> replaced = false;
    std::atomic<bool> lockedBeforeReplaced = false;
    NameLock waiter;
    std::thread waiting([&] {
      EXPECT_TRUE(waiter.acquire(file_, 5000));
      lockedBeforeReplaced = !replaced;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    replaced = true;
    replace("SMITH.NY9");
    holder.release();
    waiting.join();
    EXPECT_FALSE(lockedBeforeReplaced);
    NameLock third;
    EXPECT_FALSE(third.acquire(file_, 20));
    waiter.release();
    EXPECT_TRUE(third.acquire(file_, 0));
    third.release();
    EXPECT_EQ(entries(), std::vector<std::string>{"SMITH.NY9"});
  }
}

}  // namespace
}  // namespace nytax::platform
