/*
 * Checks the DOS-style file layer against real temporary folders on the host. Calls go in with DOS
 * paths, drive letters and handles, and come back as DOS error codes, while the tests look at the
 * host's files directly to see what really happened. Drives other than C are mapped through
 * environment names that the fixture answers from a map. Public members of the file layer act as
 * test hooks: they limit the bytes written, make renames fail and record the critical error code.
 * Handles, batches and name locks are states that last across calls, so the order of the calls
 * matters within a test.
 */
#include "platform/dos_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <sstream>

#include "platform/name_lock.h"
#include "support/test_program.h"

namespace nytax::platform {
namespace {

namespace fs = std::filesystem;

// The temporary folder serves as drive C and as the current folder. The environment is a map owned
// by the fixture and not the one of the process, so tests cannot disturb each other through it.
class DosFilesTest : public ::testing::Test {
 protected:
  // The lookup reads environment_ when it is called and not now, so a test may map a drive after
  // construction. It must do so before the drive is first used, since a drive is looked up only
  // once.
  DosFilesTest()
      : folder_(testing::makeTempFolder()),
        files_(folder_, [this](const std::string& name) -> std::optional<std::string> {
          auto it = environment_.find(name);
          if (it == environment_.end()) return std::nullopt;
          return it->second;
        }) {}
  // Access is given back before the folder is removed, because one test takes all permissions
  // away. Errors are ignored, so a failed clean-up does not end the test program.
  ~DosFilesTest() override {
    std::error_code ignored;
    for (const fs::path& extra : extraFolders_) fs::remove_all(extra, ignored);
    fs::permissions(folder_, fs::perms::owner_all, ignored);
    fs::remove_all(folder_, ignored);
  }

  // Gives a folder outside drive C, for use as another drive or as the data folder; the destructor
  // removes it.
  fs::path newFolder() { return extraFolders_.emplace_back(testing::makeTempFolder()); }

  static void put(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // Reads at most 256 bytes, enough for the short texts used here. The string is cut to the count
  // the read reported, so the comparison also covers the length.
  std::string readAll(std::string_view dosPath) {
    int handle = -1;
    EXPECT_EQ(files_.open(dosPath, OpenMode::Read, handle), DOS_OK) << dosPath;
    std::string bytes(256, '\0');
    uint32_t got = 0;
    EXPECT_EQ(files_.read(handle, bytes.data(), 256, got), DOS_OK);
    files_.close(handle);
    bytes.resize(got);
    return bytes;
  }

  // A failed ASSERT leaves only this helper and not the test that called it; the test goes on and
  // its own checks then fail too.
  void createWith(std::string_view dosPath, const std::string& bytes) {
    int handle = -1;
    ASSERT_EQ(files_.create(dosPath, handle), DOS_OK) << dosPath;
    uint32_t written = 0;
    ASSERT_EQ(files_.write(handle, bytes.data(), bytes.size(), written), DOS_OK);
    ASSERT_EQ(written, bytes.size());
    ASSERT_EQ(files_.close(handle), DOS_OK);
  }

  // Declared before files_ because members are built in this order, and files_ is given the
  // folder.
  fs::path folder_;
  std::map<std::string, std::string> environment_;
  std::vector<fs::path> extraFolders_;
  DosFiles files_;
};

TEST_F(DosFilesTest, CreatedFilesGetUpperCaseNamesAndEveryPathFormReachesThem) {
  createWith("c:smith.ny9", "hello");
  EXPECT_TRUE(fs::exists(folder_ / "SMITH.NY9"));
  EXPECT_FALSE(fs::exists(folder_ / "smith.ny9"));
  // With and without a drive, with either slash, with a "." step and in any mix of case, all of
  // these name the one file.
  for (const char* path : {"C:SMITH.NY9", "C:\\SMITH.NY9", "c:/Smith.Ny9", "SMITH.NY9",
                           "\\smith.ny9", "C:\\.\\SMITH.NY9"}) {
    EXPECT_EQ(readAll(path), "hello") << path;
  }
}

TEST_F(DosFilesTest, ExistingHostNamesMatchRegardlessOfCase) {
  fs::create_directory(folder_ / "tax");
  put(folder_ / "tax" / "Jones.ny9", "jones");
  EXPECT_EQ(readAll("C:\\TAX\\JONES.NY9"), "jones");
  EXPECT_EQ(readAll("C:/tax/jones.NY9"), "jones");
  EXPECT_EQ(readAll("C:\\TAX\\..\\TAX\\JONES.NY9"), "jones");
  // Of two names that differ only in case, the first in byte order is the DOS file.
  put(folder_ / "tax" / "jones.ny9", "second");
  // Capital J is 4A hex and small j is 6A, so Jones.ny9 comes before jones.ny9 and its text is the
  // one read.
  EXPECT_EQ(readAll("C:\\TAX\\JONES.NY9"), "jones");
  fs::remove(folder_ / "tax" / "jones.ny9");
  // Re-creating truncates the existing file rather than adding a second one.
  createWith("C:\\TAX\\JONES.NY9", "new");
  // The file keeps the host name it already had, in mixed case; only new names are written in
  // capitals.
  EXPECT_EQ(contents(folder_ / "tax" / "Jones.ny9"), "new");
  EXPECT_FALSE(fs::exists(folder_ / "tax" / "JONES.NY9"));
  fs::path host;
  // A path to a file that does not exist yet still resolves: the folder keeps its host spelling,
  // tax, and the new name is put in capitals.
  ASSERT_EQ(files_.hostPath("C:\\TAX\\NEW.NY9", host), DOS_OK);
  EXPECT_EQ(host, folder_ / "tax" / "NEW.NY9");
}

TEST_F(DosFilesTest, LongNamesAndExtensionsAreCutAsDosCutsThem) {
  // Eight characters of the name and three of the extension count: LONGFILENAME.TEXT becomes
  // LONGFILE.TEX. LONGFILEXYZ is cut to the same eight, so it reaches the same file.
  createWith("C:\\LONGFILENAME.TEXT", "cut");
  EXPECT_TRUE(fs::exists(folder_ / "LONGFILE.TEX"));
  EXPECT_EQ(readAll("C:\\LONGFILEXYZ.TEX"), "cut");
}

struct PathErrorCase {
  const char* path;
  int error;
  uint16_t criticalErrorCode;
};

TEST_F(DosFilesTest, PathErrorsAreTheDosErrors) {
  // Drive A is mapped, but to a folder that is not there, which makes it not ready. Drive Q has no
  // mapping and is invalid instead.
  environment_["NYTAX89_DRIVE_A"] = (folder_ / "no-such-folder").string();
  fs::create_directory(folder_ / "TAX");
  const PathErrorCase cases[] = {
      {"C:\\MISSING.NY9", DOS_FILE_NOT_FOUND, 255},
      {"C:\\NOFOLDER\\X.NY9", DOS_PATH_NOT_FOUND, 255},
      {"C:\\TAX\\", DOS_PATH_NOT_FOUND, 255},
      {"C:\\TAX\\\\X.NY9", DOS_PATH_NOT_FOUND, 255},
      {"C:\\..\\X.NY9", DOS_PATH_NOT_FOUND, 255},
      {"C:\\TAX\\..\\..\\X.NY9", DOS_PATH_NOT_FOUND, 255},
      {"C:\\TAX\\A*B.NY9", DOS_PATH_NOT_FOUND, 255},
      {"C:\\TAX\\.NY9", DOS_PATH_NOT_FOUND, 255},
      {"C:\\TAX\\A:B.NY9", DOS_PATH_NOT_FOUND, 255},
      {"", DOS_PATH_NOT_FOUND, 255},
      {"Q:\\X.NY9", DOS_INVALID_DRIVE, 255},
      {"1:\\X.NY9", DOS_INVALID_DRIVE, 255},
      {"A:\\X.NY9", DOS_DRIVE_NOT_READY, 2},
  };
  for (const PathErrorCase& c : cases) {
    SCOPED_TRACE(c.path);
    // 255 is set before each call as a mark that no critical error was reported. Only the drive
    // that is not ready changes it, to 2; the other errors must leave it alone.
    files_.criticalErrorCode = 255;
    int handle = -1;
    EXPECT_EQ(files_.open(c.path, OpenMode::Read, handle), c.error);
    EXPECT_EQ(files_.criticalErrorCode, c.criticalErrorCode);
    // A missing file is no error for create, which would make it and so upset the count of folder
    // entries below.
    if (c.error == DOS_FILE_NOT_FOUND) continue;
    files_.criticalErrorCode = 255;
    EXPECT_EQ(files_.create(c.path, handle), c.error);
    EXPECT_EQ(files_.criticalErrorCode, c.criticalErrorCode);
  }
  // Only TAX is in the folder, so none of the refused creates left a file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(DosFilesTest, MappedDrivesReachTheirFolders) {
  fs::path stick = newFolder();
  environment_["NYTAX89_DRIVE_A"] = stick.string();
  createWith("a:\\RETURN.NY9", "on a");
  EXPECT_EQ(contents(stick / "RETURN.NY9"), "on a");
  EXPECT_FALSE(fs::exists(folder_ / "RETURN.NY9"));
}

// A drive is looked up and checked once a run; a folder that goes while the program runs
// makes the drive not ready, and the drive is ready again once the folder is back.
TEST_F(DosFilesTest, ADriveIsCheckedOnceAndSeenToGoAndComeBack) {
  const fs::path stick = newFolder();
  int lookups = 0;
  // A separate object with its own lookup, so that the number of times drive A is asked for can be
  // counted.
  DosFiles files(folder_, [&](const std::string& name) -> std::optional<std::string> {
    if (name != "NYTAX89_DRIVE_A") return std::nullopt;
    ++lookups;
    return stick.string();
  });
  put(stick / "RETURN.NY9", "on a");
  for (int n = 0; n < 3; ++n) {
    int handle = -1;
    ASSERT_EQ(files.open("A:\\RETURN.NY9", OpenMode::Read, handle), DOS_OK);
    files.close(handle);
  }
  uint32_t bytes = 0;
  // Drive 1 is A. The three opens and this call together must cost a single lookup.
  EXPECT_EQ(files.freeSpace(1, bytes), DOS_OK);
  EXPECT_EQ(lookups, 1);

  // Moves the whole folder away, as if the disk were taken out. A missing file or subfolder on it
  // must then also report the drive, not a file or path that was not found.
  fs::rename(stick, folder_ / "UNPLUGGED");
  for (const char* path : {"A:\\RETURN.NY9", "A:\\MISSING.NY9", "A:\\SUB\\X.NY9"}) {
    SCOPED_TRACE(path);
    files.criticalErrorCode = 255;
    int handle = -1;
    EXPECT_EQ(files.open(path, OpenMode::Read, handle), DOS_DRIVE_NOT_READY);
    EXPECT_EQ(files.criticalErrorCode, 2);
  }
  fs::rename(folder_ / "UNPLUGGED", stick);
  // Reset to show that the open after the folder's return succeeds without reporting a critical
  // error.
  files.criticalErrorCode = 255;
  int handle = -1;
  EXPECT_EQ(files.open("A:\\RETURN.NY9", OpenMode::Read, handle), DOS_OK);
  files.close(handle);
  EXPECT_EQ(files.criticalErrorCode, 255);
}

TEST_F(DosFilesTest, ADriveMappedToAFileIsNotReady) {
  put(folder_ / "NOTAFOLDER", "");
  environment_["NYTAX89_DRIVE_D"] = (folder_ / "NOTAFOLDER").string();
  int handle = -1;
  EXPECT_EQ(files_.open("D:\\X", OpenMode::Read, handle), DOS_DRIVE_NOT_READY);
  EXPECT_EQ(files_.criticalErrorCode, 2);
}

TEST_F(DosFilesTest, AnUnreadableDriveFolderIsACriticalError) {
  // Root can read a folder whatever its permissions say, so the error could not be brought about.
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  fs::permissions(folder_, fs::perms::none);
  int handle = -1;
  EXPECT_EQ(files_.open("C:\\X", OpenMode::Read, handle), DOS_DRIVE_NOT_READY);
  EXPECT_EQ(files_.criticalErrorCode, 2);
}

TEST_F(DosFilesTest, HandlesStartAtFiveAreReusedAndRunOut) {
  createWith("C:\\A.DAT", "a");
  int first = -1;
  int second = -1;
  ASSERT_EQ(files_.open("C:\\A.DAT", OpenMode::Read, first), DOS_OK);
  ASSERT_EQ(files_.open("C:\\A.DAT", OpenMode::Read, second), DOS_OK);
  // DOS keeps handles 0 to 4 for its standard devices, so the first file gets 5. Once closed, 5 is
  // given out again although 6 is still open.
  EXPECT_EQ(first, 5);
  EXPECT_EQ(second, 6);
  ASSERT_EQ(files_.close(first), DOS_OK);
  EXPECT_EQ(files_.close(first), DOS_INVALID_HANDLE);
  int reused = -1;
  ASSERT_EQ(files_.open("C:\\A.DAT", OpenMode::Read, reused), DOS_OK);
  EXPECT_EQ(reused, 5);
  std::vector<int> open{reused, second};
  int handle = -1;
  int error = DOS_OK;
  while ((error = files_.open("C:\\A.DAT", OpenMode::Read, handle)) == DOS_OK) {
    open.push_back(handle);
    // Stops the loop if the handles never run out.
    ASSERT_LT(open.size(), 100u);
  }
  EXPECT_EQ(error, DOS_TOO_MANY_FILES);
  // The table of handles is full for creating as well as for opening.
  EXPECT_EQ(files_.create("C:\\B.DAT", handle), DOS_TOO_MANY_FILES);
  for (int h : open) EXPECT_EQ(files_.close(h), DOS_OK);
  EXPECT_EQ(files_.open("C:\\A.DAT", OpenMode::Read, handle), DOS_OK);
  // Covers a negative number, the numbers below five, and higher ones that are not open at this
  // point, the last far beyond the handles given out.
  for (int bad : {-1, 0, 4, 19, 20, 1000}) {
    uint32_t count = 0;
    char byte = 0;
    EXPECT_EQ(files_.read(bad, &byte, 1, count), DOS_INVALID_HANDLE) << bad;
    EXPECT_EQ(files_.write(bad, &byte, 1, count), DOS_INVALID_HANDLE) << bad;
    EXPECT_EQ(files_.commit(bad), DOS_INVALID_HANDLE) << bad;
  }
}

TEST_F(DosFilesTest, ReadWriteSeekAndModes) {
  createWith("C:\\DATA.BIN", "0123456789");
  int handle = -1;
  ASSERT_EQ(files_.open("C:\\DATA.BIN", OpenMode::ReadWrite, handle), DOS_OK);
  uint32_t position = 0;
  ASSERT_EQ(files_.seek(handle, 4, SeekOrigin::Start, position), DOS_OK);
  EXPECT_EQ(position, 4u);
  uint32_t count = 0;
  ASSERT_EQ(files_.write(handle, "ab", 2, count), DOS_OK);
  // After "ab" is written at 4 the place is 6, and one step back is 5. The read from there asks
  // for 16 bytes and gets the five that are left, "b6789".
  ASSERT_EQ(files_.seek(handle, -1, SeekOrigin::Current, position), DOS_OK);
  EXPECT_EQ(position, 5u);
  char buffer[16] = {};
  ASSERT_EQ(files_.read(handle, buffer, 16, count), DOS_OK);
  EXPECT_EQ(std::string(buffer, count), "b6789");
  // Reading at the end of the file is no error; the count of 0 is the only sign of it.
  ASSERT_EQ(files_.read(handle, buffer, 16, count), DOS_OK);
  EXPECT_EQ(count, 0u);
  ASSERT_EQ(files_.seek(handle, -3, SeekOrigin::End, position), DOS_OK);
  EXPECT_EQ(position, 7u);
  // The place is 7, so going back 8 would lead to -1, before the start of the file.
  EXPECT_EQ(files_.seek(handle, -8, SeekOrigin::Current, position), DOS_ACCESS_DENIED);
  EXPECT_EQ(files_.commit(handle), DOS_OK);
  files_.close(handle);
  EXPECT_EQ(contents(folder_ / "DATA.BIN"), "0123ab6789");

  ASSERT_EQ(files_.open("C:\\DATA.BIN", OpenMode::Read, handle), DOS_OK);
  // The mode given at opening decides: a handle for reading cannot write or truncate, and one for
  // writing cannot read. The contents checked below show that opening for writing does not empty
  // the file.
  EXPECT_EQ(files_.write(handle, "x", 1, count), DOS_ACCESS_DENIED);
  EXPECT_EQ(files_.truncate(handle), DOS_ACCESS_DENIED);
  files_.close(handle);
  ASSERT_EQ(files_.open("C:\\DATA.BIN", OpenMode::Write, handle), DOS_OK);
  EXPECT_EQ(files_.read(handle, buffer, 1, count), DOS_ACCESS_DENIED);
  files_.close(handle);
  EXPECT_EQ(contents(folder_ / "DATA.BIN"), "0123ab6789");

  // Truncating cuts the file at the handle's place; writing goes on from there.
  ASSERT_EQ(files_.open("C:\\DATA.BIN", OpenMode::ReadWrite, handle), DOS_OK);
  ASSERT_EQ(files_.seek(handle, 3, SeekOrigin::Start, position), DOS_OK);
  ASSERT_EQ(files_.truncate(handle), DOS_OK);
  ASSERT_EQ(files_.write(handle, "x", 1, count), DOS_OK);
  files_.close(handle);
  EXPECT_EQ(contents(folder_ / "DATA.BIN"), "012x");
}

// A file smaller than the largest block is read ahead in a block of its own size, or of
// the smallest: small reads, a read as large as the file and a read past its end see the
// file byte by byte all the same.
TEST_F(DosFilesTest, SmallFilesAreReadAheadInBlocksOfTheirSize) {
  // An empty file, a very short one, sizes on both sides of 4096, and one byte more than 65536, so
  // that the end of the file falls before, on and after such edges.
  for (const size_t size : {0u, 10u, 4095u, 4096u, 4097u, 6599u, 65537u}) {
    SCOPED_TRACE(size);
    std::string bytes(size, '\0');
    // The letters repeat every 23 bytes. As 23 divides no power of two, data taken from a wrong
    // place a whole block away would show different letters.
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + i % 23);
    put(folder_ / "FILE.BIN", bytes);
    int handle = -1;
    ASSERT_EQ(files_.open("C:\\FILE.BIN", OpenMode::Read, handle), DOS_OK);
    std::string seen;
    // Seven does not divide 4096: the read that starts at 4095 takes one byte before that edge and
    // six after it.
    char buffer[7];
    uint32_t got = 0;
    do {
      ASSERT_EQ(files_.read(handle, buffer, sizeof buffer, got), DOS_OK);
      seen.append(buffer, got);
    } while (got > 0);
    EXPECT_EQ(seen, bytes);
    uint32_t position = 0;
    ASSERT_EQ(files_.seek(handle, 0, SeekOrigin::Start, position), DOS_OK);
    // Asks for 100 bytes more than the file has; the count must stop at the file's size, and the
    // next read must give nothing.
    std::string whole(size + 100, '\0');
    ASSERT_EQ(files_.read(handle, whole.data(), whole.size(), got), DOS_OK);
    EXPECT_EQ(whole.substr(0, got), bytes);
    ASSERT_EQ(files_.read(handle, buffer, 1, got), DOS_OK);
    EXPECT_EQ(got, 0u);
    files_.close(handle);
  }
}

// A file in memory answers every call as a file of the disk does, the same calls made on
// both: writes past the end leave zeros, seeks before the start are refused, a truncation
// cuts at the handle's place. It takes a handle of its own and leaves nothing in a folder.
TEST_F(DosFilesTest, AFileInMemoryBehavesAsAFileOfTheDisk) {
  int disk = -1;
  int memory = -1;
  ASSERT_EQ(files_.create("C:\\DISK.BIN", disk), DOS_OK);
  ASSERT_EQ(files_.createInMemory(memory), DOS_OK);
  EXPECT_NE(memory, disk);
  // One call to make on both files. For a read, offset holds the number of bytes asked for and
  // origin is not used.
  struct Step {
    char call;  // w write, s seek, r read, t truncate
    std::string bytes;
    int32_t offset;
    SeekOrigin origin;
  };
  // The seek to 4 past the end goes from 10 to 14, so writing "z" there leaves zeros at 10 to 13
  // and a file of 15 bytes. Truncating at 3 and writing "x" leaves "012x", and the last read, at
  // 20, lies beyond the end.
  const Step steps[] = {
      {'w', "0123456789", 0, SeekOrigin::Start},
      {'s', "", 4, SeekOrigin::Start},
      {'w', "ab", 0, SeekOrigin::Start},
      {'s', "", -1, SeekOrigin::Current},
      {'r', "", 16, SeekOrigin::Start},
      {'r', "", 16, SeekOrigin::Start},
      {'s', "", -3, SeekOrigin::End},
      {'s', "", -8, SeekOrigin::Current},
      {'s', "", 4, SeekOrigin::End},
      {'w', "z", 0, SeekOrigin::Start},
      {'s', "", 0, SeekOrigin::Start},
      {'r', "", 32, SeekOrigin::Start},
      {'s', "", 3, SeekOrigin::Start},
      {'t', "", 0, SeekOrigin::Start},
      {'w', "x", 0, SeekOrigin::Start},
      {'s', "", 0, SeekOrigin::Start},
      {'r', "", 32, SeekOrigin::Start},
      {'s', "", 20, SeekOrigin::Start},
      {'r', "", 4, SeekOrigin::Start},
  };
  const auto run = [&](int handle, const Step& step) {
    uint32_t number = 0;
    // Holds 32 bytes, as many as the largest read in the steps asks for; a longer read step needs
    // a larger buffer.
    std::string bytes(32, '?');
    int error = DOS_OK;
    switch (step.call) {
      case 'w':
        error = files_.write(handle, step.bytes.data(), step.bytes.size(), number);
        break;
      case 's':
        error = files_.seek(handle, step.offset, step.origin, number);
        break;
      case 'r':
        error = files_.read(handle, bytes.data(), step.offset, number);
        bytes.resize(number);
        break;
      default:
        error = files_.truncate(handle);
        break;
    }
    // Error, number and bytes go into one string, so a single comparison covers all that the
    // caller can see of a step.
    return std::to_string(error) + " " + std::to_string(number) +
           (step.call == 'r' ? " " + bytes : "");
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    EXPECT_EQ(run(memory, steps[i]), run(disk, steps[i])) << "step " << i;
  }
  EXPECT_EQ(files_.commit(memory), DOS_OK);
  EXPECT_EQ(files_.close(memory), DOS_OK);
  EXPECT_EQ(files_.close(memory), DOS_INVALID_HANDLE);
  files_.close(disk);
  EXPECT_EQ(contents(folder_ / "DISK.BIN"), std::string("012x", 4));
  // DISK.BIN is the only entry, so the file in memory never had a name in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
  // Its handle is free again, and the handles run out for files in memory as for any.
  std::vector<int> open;
  int handle = -1;
  while (files_.createInMemory(handle) == DOS_OK) {
    open.push_back(handle);
    ASSERT_LT(open.size(), 100u);
  }
  // The handle closed above must be among those given out again.
  EXPECT_NE(std::find(open.begin(), open.end(), memory), open.end());
  EXPECT_EQ(files_.create("C:\\B.DAT", handle), DOS_TOO_MANY_FILES);
  for (int h : open) EXPECT_EQ(files_.close(h), DOS_OK);
}

// A file opened for reading is read ahead of the caller; its reads and seeks still see the
// file byte by byte, across the edge of the block read ahead and past its end.
TEST_F(DosFilesTest, ReadsAheadOfSmallReadsAndSeeksFromWhereTheCallerIs) {
  std::string bytes(200000, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>('a' + i % 23);
  put(folder_ / "BIG.BIN", bytes);
  int handle = -1;
  ASSERT_EQ(files_.open("C:\\BIG.BIN", OpenMode::Read, handle), DOS_OK);
  std::string seen;
  char buffer[7];
  uint32_t got = 0;
  // Reads 140000 of the 200000 bytes, so the loop stops well before the end of the file.
  for (int i = 0; i < 20000; ++i) {
    ASSERT_EQ(files_.read(handle, buffer, sizeof buffer, got), DOS_OK);
    seen.append(buffer, got);
  }
  EXPECT_EQ(seen, bytes.substr(0, seen.size()));
  uint32_t position = 0;
  // Counts back from the caller's place, 140000, and not from the place further on up to which the
  // file was read ahead: the result is 139997.
  ASSERT_EQ(files_.seek(handle, -3, SeekOrigin::Current, position), DOS_OK);
  EXPECT_EQ(position, seen.size() - 3);
  ASSERT_EQ(files_.read(handle, buffer, 3, got), DOS_OK);
  EXPECT_EQ(std::string(buffer, got), bytes.substr(seen.size() - 3, 3));
  // A refused seek must not move the place; the next read goes on from 140000.
  EXPECT_EQ(files_.seek(handle, -1000000, SeekOrigin::Current, position), DOS_ACCESS_DENIED);
  ASSERT_EQ(files_.read(handle, buffer, 2, got), DOS_OK);
  EXPECT_EQ(std::string(buffer, got), bytes.substr(seen.size(), 2));
  ASSERT_EQ(files_.seek(handle, -5, SeekOrigin::End, position), DOS_OK);
  // Far larger than the five bytes left after the seek, and used again below for a long read that
  // starts near the beginning of the file.
  std::string tail(100000, '\0');
  ASSERT_EQ(files_.read(handle, tail.data(), tail.size(), got), DOS_OK);
  EXPECT_EQ(tail.substr(0, got), bytes.substr(bytes.size() - 5));
  ASSERT_EQ(files_.seek(handle, 10, SeekOrigin::Start, position), DOS_OK);
  ASSERT_EQ(files_.read(handle, tail.data(), tail.size(), got), DOS_OK);
  EXPECT_EQ(tail.substr(0, got), bytes.substr(10, tail.size()));
  files_.close(handle);
}

TEST_F(DosFilesTest, FoldersAndReadOnlyFilesAreRefused) {
  fs::create_directory(folder_ / "TAX");
  put(folder_ / "LOCKED.NY9", "keep");
  fs::permissions(folder_ / "LOCKED.NY9", fs::perms::owner_read);
  int handle = -1;
  EXPECT_EQ(files_.open("C:\\TAX", OpenMode::Read, handle), DOS_ACCESS_DENIED);
  EXPECT_EQ(files_.create("C:\\TAX", handle), DOS_ACCESS_DENIED);
  EXPECT_EQ(files_.create("C:\\LOCKED.NY9", handle), DOS_ACCESS_DENIED);
  // The host lets a read-only file be deleted when its folder can be written to. DOS does not, so
  // the file layer has to refuse this itself.
  EXPECT_EQ(files_.remove("C:\\LOCKED.NY9"), DOS_ACCESS_DENIED);
  EXPECT_EQ(files_.remove("C:\\TAX"), DOS_ACCESS_DENIED);
  EXPECT_EQ(contents(folder_ / "LOCKED.NY9"), "keep");
  EXPECT_TRUE(fs::is_directory(folder_ / "TAX"));
  uint8_t attributes = 0;
  ASSERT_EQ(files_.getAttributes("C:\\LOCKED.NY9", attributes), DOS_OK);
  // An ordinary file carries the archive bit, with the read-only bit added when the host denies
  // writing; a folder has the directory bit alone.
  EXPECT_EQ(attributes, ATTRIBUTE_ARCHIVE | ATTRIBUTE_READ_ONLY);
  ASSERT_EQ(files_.getAttributes("C:\\tax", attributes), DOS_OK);
  EXPECT_EQ(attributes, ATTRIBUTE_DIRECTORY);
  createWith("C:\\OPEN.NY9", "x");
  ASSERT_EQ(files_.getAttributes("C:\\OPEN.NY9", attributes), DOS_OK);
  EXPECT_EQ(attributes, ATTRIBUTE_ARCHIVE);
  EXPECT_EQ(files_.getAttributes("C:\\NONE.NY9", attributes), DOS_FILE_NOT_FOUND);
}

TEST_F(DosFilesTest, WriteBudgetMakesWritesShortAsOnAFullDisk) {
  int handle = -1;
  ASSERT_EQ(files_.create("C:\\FULL.DAT", handle), DOS_OK);
  // The budget goes down as bytes are written: "abc" leaves 2, so "defg" is cut to "de", and "h"
  // gets nothing. As in DOS, a full disk gives no error but a short count, which callers must
  // compare with what they asked for.
  files_.writeBudget = 5;
  uint32_t written = 0;
  ASSERT_EQ(files_.write(handle, "abc", 3, written), DOS_OK);
  EXPECT_EQ(written, 3u);
  ASSERT_EQ(files_.write(handle, "defg", 4, written), DOS_OK);
  EXPECT_EQ(written, 2u);
  ASSERT_EQ(files_.write(handle, "h", 1, written), DOS_OK);
  EXPECT_EQ(written, 0u);
  EXPECT_EQ(files_.writeBudget, 0u);
  files_.close(handle);
  EXPECT_EQ(contents(folder_ / "FULL.DAT"), "abcde");
}

// In a batch the replacements wait under their hidden names, the old files in place, until
// the batch is finished; then each takes its name whole, a replacement the disk refuses or
// that cannot take its name leaves the old file, and nothing of the saves is left behind.
TEST_F(DosFilesTest, ABatchPutsItsReplacementsInPlaceAtItsFinish) {
  for (const char* name : {"ONE.NY9", "TWO.NY9", "THREE.NY9"}) put(folder_ / name, "old");
  // Makes one save in the order the file layer expects: create, write, commit, put in place. The
  // text is the first seven characters of the path, such as "C:\ONE.", so each file shows which
  // save it came from.
  const auto replace = [&](const char* name) {
    int handle = -1;
    ASSERT_EQ(files_.createReplacement(name, handle), DOS_OK) << name;
    uint32_t written = 0;
    ASSERT_EQ(files_.write(handle, name, 7, written), DOS_OK);
    ASSERT_EQ(files_.commit(handle), DOS_OK);
    ASSERT_EQ(files_.putInPlace(handle), DOS_OK) << name;
  };
  files_.beginBatch(4);
  for (const char* name : {"C:\\ONE.NY9", "C:\\TWO.NY9", "C:\\THREE.NY9", "C:\\ONE.NY9"}) {
    replace(name);
  }
  EXPECT_EQ(files_.waitingReplacements(), 4u);
  EXPECT_EQ(contents(folder_ / "ONE.NY9"), "old");
  // Three old files and four waiting replacements. ONE is saved twice and has two of them.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 7);
  files_.renamesBeforeFault = 2;  // the third rename fails
  // The outcomes come in the order of the saves. From the third rename on each one fails, so THREE
  // keeps its old text, and ONE keeps the text of its first save.
  EXPECT_EQ(files_.finishBatch(),
            (std::vector<BatchOutcome>{BatchOutcome::InPlace, BatchOutcome::InPlace,
                                       BatchOutcome::NotRenamed, BatchOutcome::NotRenamed}));
  files_.renamesBeforeFault.reset();
  EXPECT_EQ(contents(folder_ / "ONE.NY9"), "C:\\ONE.");
  EXPECT_EQ(contents(folder_ / "TWO.NY9"), "C:\\TWO.");
  EXPECT_EQ(contents(folder_ / "THREE.NY9"), "old");
  // Back to three entries: the replacements that could not take their names have been removed.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 3);

  // The batch stays begun for the saves after it.
  replace("C:\\THREE.NY9");
  EXPECT_EQ(contents(folder_ / "THREE.NY9"), "old");
  EXPECT_EQ(files_.finishBatch(), std::vector<BatchOutcome>{BatchOutcome::InPlace});
  EXPECT_EQ(contents(folder_ / "THREE.NY9"), "C:\\THRE");
  // With nothing saved since the last finish there is nothing to report.
  EXPECT_TRUE(files_.finishBatch().empty());
}

// Each save waiting in a batch holds two files open: a batch raises the limit of open files
// for as many as are asked for, as far as the host's hard limit allows.
TEST_F(DosFilesTest, ABatchMakesRoomForTheFilesItsSavesHoldOpen) {
  struct rlimit before {};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
  struct rlimit low = before;
  // Starts from a limit of at most 256 open files, far below the 2000 that a thousand saves need,
  // so the batch has to raise it.
  low.rlim_cur = std::min<rlim_t>(256, before.rlim_cur);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
  const size_t allowed = files_.beginBatch(1000);
  struct rlimit after {};
  // Read straight after the batch began. The old limit is then put back before the checks, so the
  // tests that follow in this process do not run with a changed one.
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &after), 0);
  ::setrlimit(RLIMIT_NOFILE, &before);
  EXPECT_GE(allowed, 1u);
  EXPECT_LE(allowed, 1000u);
  EXPECT_GE(after.rlim_cur, 2 * allowed);
  // A thousand saves need 2000 files, and 100 more leave room for others already open. With a
  // lower hard limit, only the relation between the two numbers is checked.
  if (before.rlim_max == RLIM_INFINITY || before.rlim_max >= 2100) {
    EXPECT_EQ(allowed, 1000u);
  }
}

// The names a batch has saved stay locked until the batch is finished, against the saves of
// others, and are let go then: one name, and enough names to be let go side by side.
TEST_F(DosFilesTest, ABatchKeepsTheNamesItSavesLockedUntilItsFinish) {
  for (const int count : {1, 70}) {
    files_.beginBatch(count);
    std::vector<fs::path> names;
    for (int i = 0; i < count; ++i) {
      names.push_back(folder_ / ("R" + std::to_string(i) + ".NY9"));
      put(names.back(), "old");
      int lock = -1;
      ASSERT_EQ(files_.lockName("C:\\R" + std::to_string(i) + ".NY9", lock), DOS_OK);
      // During a batch this does not free the name yet; the loop after it finds every name still
      // taken.
      files_.unlockName(lock);
    }
    for (const fs::path& name : names) {
      // A lock object apart from the file layer plays the part of another program that wants to
      // save under the same name.
      NameLock other;
      EXPECT_FALSE(other.acquire(name, 0)) << name;
    }
    files_.finishBatch();
    for (const fs::path& name : names) {
      NameLock other;
      EXPECT_TRUE(other.acquire(name, 0)) << name;
    }
  }
}

TEST_F(DosFilesTest, RenameRefusesAnExistingTargetUnlessReplacing) {
  createWith("C:\\NEW.$$$", "new");
  createWith("C:\\RET.NY9", "old");
  // As in DOS, a plain rename never overwrites. Both files must come through the refusal with
  // their contents unchanged.
  EXPECT_EQ(files_.rename("C:\\NEW.$$$", "C:\\RET.NY9"), DOS_ACCESS_DENIED);
  EXPECT_EQ(contents(folder_ / "NEW.$$$"), "new");
  EXPECT_EQ(contents(folder_ / "RET.NY9"), "old");

  ASSERT_EQ(files_.rename("C:\\new.$$$", "C:\\ret.ny9", true), DOS_OK);
  EXPECT_FALSE(fs::exists(folder_ / "NEW.$$$"));
  EXPECT_EQ(contents(folder_ / "RET.NY9"), "new");
  // The replaced file keeps its spelling in capitals although the call gave the name in small
  // letters.
  EXPECT_FALSE(fs::exists(folder_ / "ret.ny9"));

  ASSERT_EQ(files_.rename("C:\\RET.NY9", "C:\\RET.BAK"), DOS_OK);
  EXPECT_EQ(contents(folder_ / "RET.BAK"), "new");
  EXPECT_EQ(files_.rename("C:\\RET.NY9", "C:\\X.NY9"), DOS_FILE_NOT_FOUND);
  EXPECT_EQ(files_.rename("C:\\RET.BAK", "C:\\BAD*.NY9"), DOS_PATH_NOT_FOUND);
  // Source and target are the same file here, so replacing the target must not delete the only
  // copy.
  EXPECT_EQ(files_.rename("C:\\RET.BAK", "C:\\RET.BAK", true), DOS_OK);
  EXPECT_EQ(contents(folder_ / "RET.BAK"), "new");

  fs::path stick = newFolder();
  environment_["NYTAX89_DRIVE_A"] = stick.string();
  // Drive letters count as separate devices, whatever host file system their folders are on. The
  // file must stay where it was.
  EXPECT_EQ(files_.rename("C:\\RET.BAK", "A:\\RET.BAK"), DOS_NOT_SAME_DEVICE);
  EXPECT_TRUE(fs::exists(folder_ / "RET.BAK"));
}

TEST_F(DosFilesTest, RemoveDeletesOnlyAnExistingFile) {
  put(folder_ / "gone.ny9", "x");
  EXPECT_EQ(files_.remove("C:\\GONE.NY9"), DOS_OK);
  EXPECT_FALSE(fs::exists(folder_ / "gone.ny9"));
  EXPECT_EQ(files_.remove("C:\\GONE.NY9"), DOS_FILE_NOT_FOUND);
  EXPECT_EQ(files_.remove("C:\\NOPE\\GONE.NY9"), DOS_PATH_NOT_FOUND);
}

TEST_F(DosFilesTest, DirectorySearchListsMatchingOrdinaryFilesWithDosDates) {
  fs::create_directory(folder_ / "tax");
  put(folder_ / "tax" / "smith.ny9", "12345");
  put(folder_ / "tax" / "JONES.NY9", "");
  put(folder_ / "tax" / "OTHER.BAK", "");
  // Its name is longer than eight characters and so is no DOS name; it is left out of the listing
  // and not shown cut. The hidden file, the folder and the other extension are left out as well.
  put(folder_ / "tax" / "longfilename.ny9", "");
  put(folder_ / "tax" / ".hidden.ny9", "");
  fs::create_directory(folder_ / "tax" / "FOLDER.NY9");
  std::tm local{};
  // The C library counts years from 1900 and months from 0, so 3 is April. The -1 further down
  // lets mktime find out whether summer time applies.
  local.tm_year = 1990 - 1900;
  local.tm_mon = 3;
  local.tm_mday = 15;
  local.tm_hour = 13;
  local.tm_min = 45;
  local.tm_sec = 31;
  local.tm_isdst = -1;
  timespec times[2] = {{std::mktime(&local), 0}, {std::mktime(&local), 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, (folder_ / "tax" / "smith.ny9").c_str(), times, 0), 0);

  FindData found;
  ASSERT_EQ(files_.findFirst("C:\\TAX\\*.NY9", found), DOS_OK);
  // The names come sorted and in capitals, whatever order the files were made in and however the
  // host spells them.
  EXPECT_EQ(found.name, "JONES.NY9");
  EXPECT_EQ(found.size, 0u);
  ASSERT_EQ(files_.findNext(found), DOS_OK);
  EXPECT_EQ(found.name, "SMITH.NY9");
  EXPECT_EQ(found.size, 5u);
  // DOS packs the year since 1980, the month and the day into one number: 10, 4 and 15 for 15
  // April 1990.
  EXPECT_EQ(found.dosDate, (10 << 9) | (4 << 5) | 15);
  // Seconds are kept in steps of two, so 31 becomes 15.
  EXPECT_EQ(found.dosTime, (13 << 11) | (45 << 5) | 15);
  EXPECT_EQ(files_.findNext(found), DOS_NO_MORE_FILES);
  EXPECT_EQ(files_.findNext(found), DOS_NO_MORE_FILES);

  // Never given to findFirst, so it holds no search; findNext must answer that there are no more
  // files.
  FindData neverStarted;
  EXPECT_EQ(files_.findNext(neverStarted), DOS_NO_MORE_FILES);
  EXPECT_EQ(files_.findFirst("C:\\TAX\\*.R89", found), DOS_NO_MORE_FILES);
  EXPECT_EQ(files_.findFirst("C:\\NONE\\*.NY9", found), DOS_PATH_NOT_FOUND);
  EXPECT_EQ(files_.findFirst("Q:\\*.NY9", found), DOS_INVALID_DRIVE);
  // Neither a missing folder nor an unknown drive counts as a critical error, so the code keeps
  // its 255.
  EXPECT_EQ(files_.criticalErrorCode, 255);
}

TEST_F(DosFilesTest, DirectorySearchOnAMissingDriveFolderIsACriticalError) {
  // A mapped drive whose folder is missing is not ready for a search either, and unlike an unknown
  // drive it does set the critical error code.
  environment_["NYTAX89_DRIVE_B"] = (folder_ / "unplugged").string();
  FindData found;
  EXPECT_EQ(files_.findFirst("B:*.NY9", found), DOS_DRIVE_NOT_READY);
  EXPECT_EQ(files_.criticalErrorCode, 2);
}

TEST_F(DosFilesTest, FreeSpaceIsCappedAndFollowsTheDriveMap) {
  uint32_t bytes = 0;
  // Drive 0 means the current drive, and 1 to 26 stand for A to Z: 3 is C, 17 is Q, which is not
  // mapped, and 27 is past Z.
  ASSERT_EQ(files_.freeSpace(0, bytes), DOS_OK);
  EXPECT_GT(bytes, 0u);
  // The largest number that fits in 31 bits. A host disk with more free space reports this instead
  // of wrapping round to a small or negative figure.
  EXPECT_LE(bytes, 0x7FFFFFFFu);
  uint32_t onC = 0;
  ASSERT_EQ(files_.freeSpace(3, onC), DOS_OK);
  EXPECT_GT(onC, 0u);
  EXPECT_EQ(files_.freeSpace(17, bytes), DOS_INVALID_DRIVE);
  EXPECT_EQ(files_.freeSpace(27, bytes), DOS_INVALID_DRIVE);
  EXPECT_EQ(files_.criticalErrorCode, 255);
  environment_["NYTAX89_DRIVE_A"] = (folder_ / "unplugged").string();
  EXPECT_EQ(files_.freeSpace(1, bytes), DOS_DRIVE_NOT_READY);
  EXPECT_EQ(files_.criticalErrorCode, 2);
}

TEST_F(DosFilesTest, DataFilesComeFromTheCurrentFolderFirstThenTheDataFolder) {
  fs::path data = newFolder();
  environment_["NYTAX89_DATA"] = data.string();
  EXPECT_EQ(files_.dataFolder(), data);
  // The name is in small letters on the host, so finding it as NYFORMS.S89 shows that the data
  // folder ignores case as well.
  put(data / "nyforms.s89", "shipped");
  put(data / "NYSCREEN.S89", "shipped screen");
  put(folder_ / "NYSCREEN.S89", "local screen");
  // Returns the file's text, or the DOS error as text, so that both outcomes can be compared in
  // one line. Error 2 is a file not found and 3 a path not found, which a name with a wildcard
  // also gives.
  auto readData = [&](const char* name) {
    int handle = -1;
    int error = files_.openDataFile(name, handle);
    if (error != DOS_OK) return "error " + std::to_string(error);
    char buffer[64];
    uint32_t got = 0;
    files_.read(handle, buffer, sizeof buffer, got);
    files_.close(handle);
    return std::string(buffer, got);
  };
  EXPECT_EQ(readData("NYFORMS.S89"), "shipped");
  EXPECT_EQ(readData("NYSCREEN.S89"), "local screen");
  EXPECT_EQ(readData("MISSING.S89"), "error 2");
  EXPECT_EQ(readData("BAD*.S89"), "error 3");
}

TEST(DosFilesDataFolder, FallsBackToTheInstalledFolder) {
  DosFiles files(fs::temp_directory_path(),
                 [](const std::string&) -> std::optional<std::string> { return std::nullopt; });
  EXPECT_FALSE(files.dataFolder().empty());
}

// Ties the other tests' helper to this file layer: what a program creates on drive C must turn up
// in the folder the test looks into.
TEST(DosFilesProgram, TestProgramDriveCIsItsFolder) {
  testing::TestProgram test;
  int handle = -1;
  ASSERT_EQ(test.platform().files->create("C:\\probe.txt", handle), DOS_OK);
  test.platform().files->close(handle);
  EXPECT_TRUE(fs::exists(test.folder() / "PROBE.TXT"));
}

}  // namespace
}  // namespace nytax::platform
