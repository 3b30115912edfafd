#include "platform/folder_lock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

namespace nytax::platform {
namespace {

// A lock is held per opening of the folder, so a second one in this process stands for a
// second program. Taking it creates nothing in the folder.
TEST(FolderLock, ASecondHolderIsRefusedUntilTheFirstGoes) {
  char pattern[] = "/tmp/nytax-folder-lock-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::filesystem::path folder = pattern;
  std::optional<FolderLock> first(std::in_place);
  ASSERT_TRUE(first->acquire(folder));
  FolderLock second;
  EXPECT_FALSE(second.acquire(folder));
  first.reset();
  EXPECT_TRUE(second.acquire(folder));
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  // A folder that cannot be opened holds nothing against the program.
  FolderLock missing;
  EXPECT_TRUE(missing.acquire(folder / "missing"));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace nytax::platform
