// Where a command keeps its work file: the user's own folder under the temporary folder,
// kept from run to run and checked before use; a private folder when it cannot be used.
#include "cli/command_work_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>

#include "cli/cli_fixture.h"

namespace nytax::cli {
namespace {

namespace fs = std::filesystem;

fs::perms permissionsOf(const fs::path& path) { return fs::symlink_status(path).permissions(); }

class CommandWorkFileTest : public ::testing::Test {
 protected:
  CommandWorkFileTest() : temporary_(testing::makeTempFolder()) {
    ::setenv("TMPDIR", temporary_.c_str(), 1);
  }
  ~CommandWorkFileTest() override {
    ::unsetenv("TMPDIR");
    fs::remove_all(temporary_);
  }
  fs::path userFolder() const { return temporary_ / ("nytax89-" + std::to_string(::getuid())); }

  fs::path temporary_;
};

TEST_F(CommandWorkFileTest, RunsShareTheUsersFolderEachWithAFileOfItsOwn) {
  const CommandWorkFile first = makeCommandWorkFile(".S89");
  const CommandWorkFile second = makeCommandWorkFile(".S89");
  EXPECT_EQ(first.folder, userFolder());
  EXPECT_FALSE(first.folderOfItsOwn);
  EXPECT_EQ(permissionsOf(userFolder()), fs::perms::owner_all);
  EXPECT_NE(first.baseName, second.baseName);
  for (const CommandWorkFile& file : {first, second}) {
    EXPECT_EQ(file.baseName.size(), 8u);
    EXPECT_TRUE(fs::is_regular_file(file.folder / (file.baseName + ".S89")));
  }
  removeCommandWorkFile(first, ".S89");
  removeCommandWorkFile(second, ".S89");
  EXPECT_TRUE(fs::is_empty(userFolder()));
}

// A name that is not a folder of the user's own, closed to others, is never written into:
// the run works in a private folder and removes it.
TEST_F(CommandWorkFileTest, AFolderThatIsNotTheUsersOwnIsLeftAlone) {
  const fs::path elsewhere = temporary_ / "elsewhere";
  fs::create_directory(elsewhere);
  const struct {
    const char* what;
    void (*plant)(const fs::path& at, const fs::path& elsewhere);
  } cases[] = {
      {"a link to a folder",
       [](const fs::path& at, const fs::path& to) { fs::create_directory_symlink(to, at); }},
      {"a folder open to others",
       [](const fs::path& at, const fs::path&) {
         fs::create_directory(at);
         fs::permissions(at, fs::perms::all);
       }},
      {"a file", [](const fs::path& at, const fs::path&) { std::ofstream(at) << "x"; }},
      {"another user's folder",
       [](const fs::path& at, const fs::path&) {
         fs::create_directory(at);
         fs::permissions(at, fs::perms::owner_all);
         ASSERT_EQ(::chown(at.c_str(), 65534, 65534), 0);
       }},
  };
  for (const auto& c : cases) {
    if (std::string(c.what) == "another user's folder" && ::getuid() != 0) continue;
    c.plant(userFolder(), elsewhere);
    EXPECT_FALSE(userWorkFolder(temporary_)) << c.what;
    const CommandWorkFile file = makeCommandWorkFile(".S89");
    EXPECT_TRUE(file.folderOfItsOwn) << c.what;
    EXPECT_NE(file.folder, userFolder()) << c.what;
    removeCommandWorkFile(file, ".S89");
    EXPECT_FALSE(fs::exists(file.folder)) << c.what;
    EXPECT_TRUE(fs::is_empty(elsewhere)) << c.what;
    fs::remove_all(userFolder());
  }
}

// A command makes its work file only for a return that pages a copy, and removes it at the
// end: the sample pages none and leaves no trace; a return with two statements pages one
// and leaves the user's folder empty.
TEST_F(CommandWorkFileTest, AWorkFileIsMadeOnlyWhenACopyIsPagedAndGoesAtTheEnd) {
  const fs::path folder = testing::makeTempFolder();
  fs::copy_file(fs::path(NYTAX_BUILD_DATA_DIR) / "samples" / "SAMPLE.NY9", folder / "SAMPLE.NY9");
  const testing::RunResult sample = testing::runProgram(
      folder, {"show", "SAMPLE.NY9", "SAMPLE.NY9"}, {{"TMPDIR", temporary_.string()}});
  EXPECT_EQ(sample.status, 0) << sample.err;
  EXPECT_FALSE(fs::exists(userFolder()));
  fs::remove_all(folder);

  testing::CliReturnFixture fixture;
  fixture.buildJointReturn();
  fixture.save("JOINT.NY9");
  const testing::RunResult paged = testing::runProgram(
      fixture.folder(), {"show", "JOINT.NY9", "JOINT.NY9"}, {{"TMPDIR", temporary_.string()}});
  EXPECT_EQ(paged.status, 0) << paged.err;
  EXPECT_NE(paged.out.find("Copy 2"), std::string::npos);
  EXPECT_TRUE(fs::is_directory(userFolder()));
  EXPECT_TRUE(fs::is_empty(userFolder()));
}

// The work files of runs that are gone (no lock held on them, not touched for a while) are
// removed when the next run starts; a file a run holds, one just made and anything else in
// the folder stay.
TEST_F(CommandWorkFileTest, WorkFilesOfRunsThatAreGoneAreRemovedAtStart) {
  fs::create_directory(userFolder());
  fs::permissions(userFolder(), fs::perms::owner_all);
  const auto plant = [&](const std::string& name, bool old) {
    std::ofstream(userFolder() / name) << "x";
    if (old) {
      const timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 60, 0}};
      EXPECT_EQ(::utimensat(AT_FDCWD, (userFolder() / name).c_str(), times, 0), 0);
    }
  };
  plant("W0000001.S89", true);   // abandoned
  plant("W0000002.S89", true);   // held by a living run (this test)
  plant("W0000003.S89", false);  // just made
  plant("W000000G.S89", true);   // not a work file's name
  plant("OTHER.S89", true);
  const int held = ::open((userFolder() / "W0000002.S89").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);

  const CommandWorkFile file = makeCommandWorkFile(".S89");
  EXPECT_FALSE(fs::exists(userFolder() / "W0000001.S89"));
  for (const char* kept : {"W0000002.S89", "W0000003.S89", "W000000G.S89", "OTHER.S89"}) {
    EXPECT_TRUE(fs::exists(userFolder() / kept)) << kept;
  }
  // The new run's own file is locked against the next run's sweep.
  const int other = ::open((userFolder() / (file.baseName + ".S89")).c_str(), O_RDONLY);
  EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
  ::close(other);
  ::close(held);
  removeCommandWorkFile(file, ".S89");
}

}  // namespace
}  // namespace nytax::cli
