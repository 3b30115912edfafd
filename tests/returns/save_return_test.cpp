#include "returns/save_return.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/name_lock.h"
#include "return_fixture.h"
#include "ui/screen.h"

namespace nytax {
namespace {

namespace fs = std::filesystem;

class SaveReturnTest : public ::testing::Test {
 protected:
  SaveReturnTest() {
    fs::create_directory(fixture_.test().folder() / "TAX");
    // The count of 25 is 17 characters of text and 8 blanks, without the terminating null.
    std::memcpy(program().returnDescription.data(), "Saved by the test        ", 25);
  }
  Program& program() { return fixture_.program(); }
  std::string file(const std::string& name) { return fixture_.test().readFile("TAX/" + name); }
  bool exists(const std::string& name) {
    return fs::exists(fixture_.test().folder() / "TAX" / name);
  }
  std::string row24() { return fixture_.test().screenRow(STATUS_ROW); }

  // Saves as SMITH in C:\TAX, answering the replace question with `answer` and counting
  // how often it was asked.
  int save(char answer, std::string_view name = "SMITH   ") {
    // The callback's expectations are fixed on SMITH, so a test passing a name that does not
    // reduce to SMITH must not get as far as the question.
    return saveReturnAs(
        program(), "C:\\TAX", name,
        [&](ReturnStore&, const std::string& returnPath, const std::string& backup) {
          ++asked_;
          EXPECT_EQ(returnPath, "C:\\TAX\\SMITH.NY9");
          EXPECT_EQ(backup, "C:\\TAX\\SMITH.BAK");
          return answer;
        });
  }
  fs::path tax() { return fixture_.test().folder() / "TAX"; }
  // The names of the folder's entries: a save leaves no temporary or lock file behind.
  std::vector<std::string> entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
      names.push_back(entry.path().filename().string());
    }
    // A directory iterator gives no fixed order; sorting lets the tests compare with a literal
    // list.
    std::sort(names.begin(), names.end());
    return names;
  }
  // New files each time: a backup may be a second name of the return file's contents.
  void putOld() {
    // Removing a name that does not exist is no error, so this also works on the empty folder of a
    // fresh test.
    fs::remove(tax() / "SMITH.NY9");
    fs::remove(tax() / "SMITH.BAK");
    fixture_.test().writeFile("TAX/SMITH.NY9", "old return");
    fixture_.test().writeFile("TAX/SMITH.BAK", "older backup");
  }

  testing::ReturnFixture fixture_;
  int asked_ = 0;
};

TEST_F(SaveReturnTest, ANewNameIsSavedWithoutAQuestionOrABackup) {
  // REPLACE_CANCEL makes a wrongly asked question visible twice: asked_ would be 1 and the save
  // would return 0.
  ASSERT_EQ(save(REPLACE_CANCEL), 1);
  EXPECT_EQ(asked_, 0);
  EXPECT_EQ(file("SMITH.NY9").size(), 193u);
  EXPECT_FALSE(exists("SMITH.BAK"));
  EXPECT_FALSE(exists("SMITH.$$$"));
}

TEST_F(SaveReturnTest, OverwritingLeavesAnOlderBackupAlone) {
  putOld();
  ASSERT_EQ(save(REPLACE_OVERWRITE), 1);
  EXPECT_EQ(asked_, 1);
  // "old return" is only 10 bytes long, so a size of 193 shows that the new contents are in place.
  EXPECT_EQ(file("SMITH.NY9").size(), 193u);
  EXPECT_EQ(file("SMITH.BAK"), "older backup");
  EXPECT_FALSE(exists("SMITH.$$$"));
}

TEST_F(SaveReturnTest, KeepingABackupMakesThePreviousReturnTheBackup) {
  putOld();
  ASSERT_EQ(save(REPLACE_KEEP_BACKUP), 1);
  EXPECT_EQ(file("SMITH.BAK"), "old return");
  EXPECT_EQ(file("SMITH.NY9").size(), 193u);
}

TEST_F(SaveReturnTest, APreviousReturnThatCannotBecomeTheBackupIsNotOverwritten) {
  putOld();
  fs::remove(fixture_.test().folder() / "TAX" / "SMITH.BAK");
  // A folder under the backup's name cannot be replaced by a file, so the backup step fails while
  // the return itself could still be written.
  fs::create_directory(fixture_.test().folder() / "TAX" / "SMITH.BAK");
  EXPECT_EQ(save(REPLACE_KEEP_BACKUP), 0);
  EXPECT_NE(row24().find("Can't write tax return to disk"), std::string::npos);
  EXPECT_EQ(file("SMITH.NY9"), "old return");
}

TEST_F(SaveReturnTest, CancellingChangesNothing) {
  putOld();
  // Both passes share one putOld(), so the second also relies on the first having changed nothing.
  for (char answer : {REPLACE_CANCEL, ' '}) {
    EXPECT_EQ(save(answer), 0);
    EXPECT_EQ(file("SMITH.NY9"), "old return");
    EXPECT_EQ(file("SMITH.BAK"), "older backup");
    EXPECT_FALSE(exists("SMITH.$$$"));
  }
}

TEST_F(SaveReturnTest, AFullDiskAfterKeepingABackupLeavesThePreviousReturnInPlace) {
  putOld();
  // The budget is below the 193 bytes of a finished return, so the save runs out of room partway.
  program().files().writeBudget = 100;
  EXPECT_EQ(save(REPLACE_KEEP_BACKUP), 0);
  EXPECT_NE(row24().find("Diskette error (probably full)"), std::string::npos);
  EXPECT_EQ(file("SMITH.NY9"), "old return");
  EXPECT_FALSE(exists("SMITH.$$$"));
  program().files().writeBudget.reset();
  // The failed save above may already have turned "old return" into the backup; the overwrite case
  // needs "older backup" there again.
  putOld();
  program().files().writeBudget = 100;
  EXPECT_EQ(save(REPLACE_OVERWRITE), 0);
  EXPECT_EQ(file("SMITH.NY9"), "old return");
  EXPECT_EQ(file("SMITH.BAK"), "older backup");
  EXPECT_FALSE(exists("SMITH.$$$"));
}

// Every step of a save that keeps a backup may fail: the return file stays where it was
// with its old contents, and the folder holds nothing but the return and its backup. The
// writes fail one after the other, the first, the second, ..., until the save gets through.
TEST_F(SaveReturnTest, AFaultAtAnyStepOfKeepingABackupLeavesTheReturnInPlace) {
  const int copy = fixture_.addCopy(testing::SUPPORT_TYPE, 0, 20, "20");
  fixture_.setAmount(copy, fixture_.rowOfKind(copy, '$'), 2000);
  platform::DosFiles& files = program().files();
  const auto expectPreviousReturn = [&](const char* backup, const char* message) {
    EXPECT_NE(row24().find(message), std::string::npos);
    EXPECT_EQ(file("SMITH.NY9"), "old return");
    EXPECT_EQ(file("SMITH.BAK"), backup);
    EXPECT_EQ(entries(tax()), (std::vector<std::string>{"SMITH.BAK", "SMITH.NY9"}));
  };
  // The backup step, then the rename of the new file over the return.
  for (int renames : {0, 1}) {
    SCOPED_TRACE(renames);
    putOld();
    files.renamesBeforeFault = renames;
    EXPECT_EQ(save(REPLACE_KEEP_BACKUP), 0);
    files.renamesBeforeFault.reset();
    // With 0 the backup step itself fails and SMITH.BAK keeps its older text. With 1 the backup is
    // already made and only the final rename fails, so both names hold "old return".
    expectPreviousReturn(renames == 0 ? "older backup" : "old return",
                         "Can't write tax return to disk");
  }
  int writes = 0;
  // The loop ends at the first save that succeeds, so the final value is the number of writes a
  // whole save needs: limits 0, 1 and 2 fail, and 3 lets it through.
  for (;; ++writes) {
    SCOPED_TRACE(writes);
    putOld();
    files.writesBeforeFault = writes;
    const int saved = save(REPLACE_KEEP_BACKUP);
    files.writesBeforeFault.reset();
    if (saved) break;
    // Even with a limit of 0 the backup reads "old return", because the backup step comes before
    // the first write.
    expectPreviousReturn("old return", "Diskette error (probably full)");
  }
  // The head records with the first copy's record, the first copy's fields with the
  // second copy's record, the second copy's fields.
  EXPECT_EQ(writes, 3);
  EXPECT_EQ(file("SMITH.BAK"), "old return");
}

TEST_F(SaveReturnTest, TheReturnAndItsBackupKeepThePermissionBitsTheUserGaveIt) {
  for (fs::perms bits : {fs::perms::owner_read | fs::perms::owner_write,
                         fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read}) {
    putOld();
    // Set after putOld(), which creates the file anew. Two different sets of bits are tried so
    // that one fixed default could not pass both.
    fs::permissions(tax() / "SMITH.NY9", bits);
    ASSERT_EQ(save(REPLACE_KEEP_BACKUP), 1);
    EXPECT_EQ(fs::status(tax() / "SMITH.NY9").permissions(), bits);
    EXPECT_EQ(fs::status(tax() / "SMITH.BAK").permissions(), bits);
    EXPECT_EQ(file("SMITH.NY9").size(), 193u);
  }
}

TEST_F(SaveReturnTest, AReadOnlyReturnIsNotReplaced) {
  putOld();
  // Renaming over a file needs write permission on the folder, not on the file, so a rename alone
  // would not be stopped by these bits.
  fs::permissions(tax() / "SMITH.NY9", fs::perms::owner_read);
  EXPECT_EQ(save(REPLACE_OVERWRITE), 0);
  EXPECT_NE(row24().find("Can't write tax return to disk"), std::string::npos);
  EXPECT_EQ(file("SMITH.NY9"), "old return");
  EXPECT_EQ(entries(tax()), (std::vector<std::string>{"SMITH.BAK", "SMITH.NY9"}));
}

TEST_F(SaveReturnTest, AReturnThatIsALinkIsSavedThroughToItsTargetAndStaysALink) {
  const fs::path elsewhere = fixture_.test().folder() / "REAL";
  fs::create_directory(elsewhere);
  fixture_.test().writeFile("REAL/SMITH.NY9", "old return");
  fs::create_symlink(elsewhere / "SMITH.NY9", tax() / "SMITH.NY9");
  ASSERT_EQ(save(REPLACE_KEEP_BACKUP), 1);
  // A rename onto the link's own name would have put a plain file here and left the target old.
  // The backup belongs beside the link, and nothing extra may stay beside the target.
  EXPECT_TRUE(fs::is_symlink(tax() / "SMITH.NY9"));
  EXPECT_EQ(fixture_.test().readFile("REAL/SMITH.NY9").size(), 193u);
  EXPECT_EQ(file("SMITH.BAK"), "old return");
  EXPECT_EQ(entries(elsewhere), std::vector<std::string>{"SMITH.NY9"});
}

// The name the save once wrote through is no longer used, and no name is followed.
TEST_F(SaveReturnTest, ALinkPlantedAtATemporaryNameIsNotFollowed) {
  fixture_.test().writeFile("VICTIM", "not to be touched");
  fs::create_symlink(fixture_.test().folder() / "VICTIM", tax() / "SMITH.$$$");
  // putOld() removes only the return and the backup, so the link is still there when the save
  // runs.
  putOld();
  ASSERT_EQ(save(REPLACE_OVERWRITE), 1);
  EXPECT_EQ(fixture_.test().readFile("VICTIM"), "not to be touched");
  EXPECT_EQ(file("SMITH.NY9").size(), 193u);
}

TEST_F(SaveReturnTest, ASaveOfANameAnotherSaveHoldsWaitsThenFailsWithMessage11) {
  putOld();
  platform::NameLock other;
  ASSERT_TRUE(other.acquire(tax() / "SMITH.NY9", 0));
  // Keeps the wait for the held lock short; the save must give up after it, before the backup
  // step.
  program().files().lockWaitMilliseconds = 50;
  EXPECT_EQ(save(REPLACE_KEEP_BACKUP), 0);
  EXPECT_NE(row24().find("Can't write tax return to disk"), std::string::npos);
  EXPECT_EQ(file("SMITH.NY9"), "old return");
  EXPECT_EQ(file("SMITH.BAK"), "older backup");
  other.release();
  // The same save now succeeds, so the refused attempt left nothing behind that blocks the name.
  EXPECT_EQ(save(REPLACE_KEEP_BACKUP), 1);
  EXPECT_EQ(entries(tax()), (std::vector<std::string>{"SMITH.BAK", "SMITH.NY9"}));
}

TEST_F(SaveReturnTest, ANameDosWouldRefuseOrThatLeavesTheFolderIsAnInvalidFilename) {
  for (const char* name : {"        ", "A/B", "..\\X", "..", "A:B", "A*", "A?", "X.Y", "A|B"}) {
    SCOPED_TRACE(name);
    // Empties row 24 so that the message found belongs to this name and not to the one before.
    clearMessageArea(program());
    EXPECT_EQ(save(REPLACE_OVERWRITE, name), 0);
    EXPECT_NE(row24().find("Invalid filename"), std::string::npos);
  }
  EXPECT_EQ(asked_, 0);
  EXPECT_TRUE(fs::is_empty(fixture_.test().folder() / "TAX"));
  // A name such as "..\X" would land one level above TAX, so the parent folder is checked too:
  // only the .S89 files and TAX may be there.
  for (const auto& entry : fs::directory_iterator(fixture_.test().folder())) {
    EXPECT_TRUE(entry.path().extension() == ".S89" || entry.path().filename() == "TAX")
        << entry.path();
  }
}

TEST_F(SaveReturnTest, BlanksInTheNameAreDropped) {
  ASSERT_EQ(save(REPLACE_OVERWRITE, " SM ITH  "), 1);
  EXPECT_TRUE(exists("SMITH.NY9"));
}

// The saves of a batch, crashed at each step in turn: before the batch is finished, once all
// its files are flushed, after each rename, after the folder's flush. Every name holds, at
// every step, the return it held or the return saved (a name new to the folder nothing or
// the return saved), never part of one; after the last step all are saved.
TEST_F(SaveReturnTest, ACrashAtAnyStepOfABatchLeavesEachReturnAsItWasOrAsSaved) {
  const std::vector<std::string> names = {"ONE", "TWO", "THREE", "FOUR"};
  const auto putOldReturns = [&] {
    fs::remove_all(tax());
    fs::create_directory(tax());
    for (size_t i = 0; i + 1 < names.size(); ++i) {
      fixture_.test().writeFile("TAX/" + names[i] + ".NY9", "old " + names[i]);
    }
  };
  // In a process of its own, the batch saved and ended at step `crashAt`; its exit status.
  constexpr int CRASHED = 3;
  constexpr int FINISHED = 4;
  const auto saveBatchCrashingAt = [&](int crashAt) {
    const pid_t child = ::fork();
    if (child == 0) {
      platform::DosFiles& files = program().files();
      files.beginBatch(names.size());
      const ReplaceQuestion overwrite = [](ReturnStore&, const std::string&, const std::string&) {
        return REPLACE_OVERWRITE;
      };
      for (const std::string& name : names) {
        if (!saveReturnAs(program(), "C:\\TAX", name, overwrite)) ::_exit(1);
      }
      int step = 0;
      if (crashAt == step) ::_exit(CRASHED);
      files.betweenBatchSteps = [&] {
        if (++step == crashAt) ::_exit(CRASHED);
      };
      const std::vector<int> messages = finishSaves(program());
      ::_exit(messages == std::vector<int>(names.size(), 0) ? FINISHED : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  putOldReturns();
  ASSERT_EQ(saveBatchCrashingAt(-1), FINISHED);
  std::vector<std::string> saved;
  saved.reserve(names.size());
  for (const std::string& name : names) saved.push_back(file(name + ".NY9"));
  // A return's header holds the time it was saved: compared after it.
  const auto sameReturn = [](const std::string& a, const std::string& b) {
    return a.size() == b.size() && a.size() > 16 && a.substr(16) == b.substr(16);
  };

  int steps = 0;
  for (int crashAt = 0;; ++crashAt) {
    SCOPED_TRACE(crashAt);
    putOldReturns();
    const int ended = saveBatchCrashingAt(crashAt);
    ASSERT_TRUE(ended == CRASHED || ended == FINISHED) << ended;
    int savedNames = 0;
    for (size_t i = 0; i < names.size(); ++i) {
      const fs::path path = tax() / (names[i] + ".NY9");
      const bool isNew = i + 1 == names.size();
      if (!fs::exists(path)) {
        EXPECT_TRUE(isNew) << names[i];
      } else if (sameReturn(file(names[i] + ".NY9"), saved[i])) {
        ++savedNames;
      } else {
        EXPECT_EQ(file(names[i] + ".NY9"), "old " + names[i]);
      }
    }
    if (ended == FINISHED) {
      EXPECT_EQ(savedNames, static_cast<int>(names.size()));
      break;
    }
    // Before the renames nothing is saved yet; each rename saves one more.
    EXPECT_EQ(savedNames, std::clamp(crashAt - 1, 0, static_cast<int>(names.size())));
    ++steps;
  }
  // Before the finish, after the flushes, after each of the four renames, after the folder's.
  EXPECT_EQ(steps, 7);
}

// A save of a batch that the disk refuses to flush, or that cannot take its name, leaves
// its return as it was, with the message of what failed; the others are saved.
TEST_F(SaveReturnTest, ABatchTellsWhichOfItsSavesFailedAndHow) {
  for (const char* name : {"ONE", "TWO", "THREE"}) {
    fixture_.test().writeFile(std::string("TAX/") + name + ".NY9", "old");
  }
  platform::DosFiles& files = program().files();
  files.beginBatch(3);
  const ReplaceQuestion overwrite = [](ReturnStore&, const std::string&, const std::string&) {
    return REPLACE_OVERWRITE;
  };
  for (const char* name : {"ONE", "TWO", "THREE"}) {
    ASSERT_TRUE(saveReturnAs(program(), "C:\\TAX", name, overwrite)) << name;
  }
  files.flushesBeforeFault = 2;
  files.renamesBeforeFault = 1;
  EXPECT_EQ(finishSaves(program()), (std::vector<int>{0, 11, 5}));
  EXPECT_EQ(file("ONE.NY9").size(), 193u);
  EXPECT_EQ(file("TWO.NY9"), "old");
  EXPECT_EQ(file("THREE.NY9"), "old");
  EXPECT_EQ(entries(tax()), (std::vector<std::string>{"ONE.NY9", "THREE.NY9", "TWO.NY9"}));
}

TEST(SaveReturn, ADriveErrorOnTheExistenceTestStopsTheSave) {
  // Drive A is mapped to a folder that does not exist, so the existence test ends in an error,
  // which must not be taken for either "new name" or "file exists".
  testing::ReturnFixture fixture(
      std::map<std::string, std::string>{{"NYTAX89_DRIVE_A", "/nonexistent/nytax-drive"}});
  int asked = 0;
  EXPECT_FALSE(saveReturnAs(fixture.program(), "A:\\", "SMITH",
                            [&](ReturnStore&, const std::string&, const std::string&) {
                              ++asked;
                              return REPLACE_OVERWRITE;
                            }));
  EXPECT_EQ(asked, 0);
  EXPECT_NE(fixture.test().screenRow(STATUS_ROW).find("Disk drive error"), std::string::npos);
}

TEST_F(SaveReturnTest, TheCopyThatWasCurrentIsCurrentAgain) {
  const int first = fixture_.addCopy(testing::SUPPORT_TYPE, 0, 25, "25");
  const int second = fixture_.addCopy(testing::SUPPORT_TYPE, 0, 26, "26");
  fixture_.setAmount(first, 0, 1234);
  fixture_.makeCurrent(second);
  fixture_.makeCurrent(first);
  ASSERT_EQ(save(REPLACE_OVERWRITE), 1);
  EXPECT_EQ(program().screens.screenTablesType, testing::SUPPORT_TYPE);
  EXPECT_EQ(program().formTypes[testing::SUPPORT_TYPE].residentCopy, first);
  EXPECT_EQ(platform::getUint32(program().screens.currentFields[0].storage), 1234u);
}

}  // namespace
}  // namespace nytax
