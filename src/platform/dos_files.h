#pragma once
// DOS file services on the host file system: handles, DOS error codes, drive letters
// mapped to host folders, DOS name rules, critical errors and directory search.
//
// Drive C is the folder the program was started in; further drives come from the
// environment variables NYTAX89_DRIVE_<letter>. Both '\' and '/' separate folders.
// Names match regardless of case; created files get upper-case names. Names and
// extensions longer than 8 and 3 characters are cut as DOS cuts them; characters DOS
// refuses in a name give error 3 (path not found), which the callers report as
// "Invalid filename". An unmapped drive is error 15 (invalid drive); a mapped drive whose
// folder is missing or unreadable is a critical error: `criticalErrorCode` gets its low
// four bits (2, drive not ready) and the call fails with error 21.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drive_map.h"
#include "platform/regular_file.h"

namespace nytax::platform {

enum DosError : int {
  DOS_OK = 0,
  DOS_FILE_NOT_FOUND = 2,
  DOS_PATH_NOT_FOUND = 3,
  DOS_TOO_MANY_FILES = 4,
  DOS_ACCESS_DENIED = 5,
  DOS_INVALID_HANDLE = 6,
  DOS_INVALID_DRIVE = 15,
  DOS_NOT_SAME_DEVICE = 17,
  DOS_NO_MORE_FILES = 18,
  DOS_DRIVE_NOT_READY = 21,
  DOS_SHARING_VIOLATION = 32,
};

enum class OpenMode { Read, Write, ReadWrite };

// What became of a replacement that waited in a batch (DosFiles::beginBatch).
enum class BatchOutcome {
  InPlace,     // flushed to the disk and under its name
  NotFlushed,  // the disk refused its data: the old file stays
  NotRenamed,  // it could not take the name: the old file stays
};
enum class SeekOrigin { Start, Current, End };

// criticalErrorCode when no critical error occurred since it was last set so.
constexpr uint16_t NO_CRITICAL_ERROR = 255;

constexpr uint8_t ATTRIBUTE_READ_ONLY = 0x01;
constexpr uint8_t ATTRIBUTE_DIRECTORY = 0x10;
constexpr uint8_t ATTRIBUTE_ARCHIVE = 0x20;

// One entry found by findFirst / findNext: ordinary files only.
struct FindData {
  std::string name;  // DOS form, upper case, NAME.EXT
  uint32_t size = 0;
  uint16_t dosDate = 0;
  uint16_t dosTime = 0;
  // Search state.
  std::filesystem::path folder;
  std::string pattern;
  size_t next = 0;
};

class DosFiles {
 public:
  // `startFolder` is drive C. `environment` looks up variables (std::getenv in the
  // program, a map in tests).
  DosFiles(std::filesystem::path startFolder,
           const std::function<std::optional<std::string>(const std::string&)>& environment);
  ~DosFiles();
  DosFiles(const DosFiles&) = delete;
  DosFiles& operator=(const DosFiles&) = delete;

  int open(std::string_view dosPath, OpenMode mode, int& handle);
  int create(std::string_view dosPath, int& handle);  // truncates an existing file
  // Opens a new file that is to replace `dosPath` whole (see replacement_file.h): it is
  // written under a fresh hidden name and takes the name only with putInPlace. Closing
  // the handle instead gives the replacement up and leaves the old file as it was.
  // DOS_ACCESS_DENIED for a folder or another file that is not an ordinary one there.
  int createReplacement(std::string_view dosPath, int& handle);
  // Opens a new, empty file that lives in the memory of the run and goes when it is closed,
  // for a file no other process is to see: read, write, seek, truncate and commit work on it
  // as on a file of the disk, without a system call. DOS_TOO_MANY_FILES when no handle is
  // free.
  int createInMemory(int& handle);
  // Flushes and closes a handle of createReplacement and renames its file over the old
  // one. On failure the handle is closed, the new file gone and the old one untouched.
  int putInPlace(int handle);
  // Makes `to` a copy of the file `from` in one step (a hard link where the host allows
  // one), leaving `from` where it is; a previous `to` is replaced.
  int keepCopy(std::string_view from, std::string_view to);
  // Locks the name `dosPath` against the saves of other processes, waiting up to
  // `lockWaitMilliseconds` while one holds it (DOS_SHARING_VIOLATION then). The lock id
  // is for unlockName.
  int lockName(std::string_view dosPath, int& lock);
  void unlockName(int lock);

  // The saves of a run over many files, made together. Once a batch is begun, commit of a
  // replacement leaves its flush to the batch; putInPlace leaves it waiting under its
  // hidden name (its handle free again); keepCopy leaves the flush of its folder to the
  // batch; unlockName keeps the name locked until the batch is finished. Each waiting file
  // keeps the file and the lock of its name open: the result is how many may wait at once
  // (at most `wanted`), the limit of open files raised for them where the host allows.
  size_t beginBatch(size_t wanted);
  // Flushes the waiting files once all are written, with one flush of each file system
  // they are on, renames each one that is on the disk over its target, flushes each folder
  // once and lets the names' locks go: a name only ever leads to data on the disk, and a
  // crash at any step leaves each file as it was or as saved. The outcome of each
  // replacement put in place since the last finish, in that order. The batch stays begun.
  std::vector<BatchOutcome> finishBatch();
  // The replacements waiting for finishBatch.
  size_t waitingReplacements() const;
  int read(int handle, void* buffer, uint32_t count, uint32_t& got);
  int write(int handle, const void* buffer, uint32_t count, uint32_t& written);
  int seek(int handle, int32_t offset, SeekOrigin origin, uint32_t& position);
  // Cuts the file off at the handle's position, as a write of no bytes does on DOS.
  int truncate(int handle);
  int close(int handle);
  // Flushes the file's data to the disk (fsync).
  int commit(int handle);
  int remove(std::string_view dosPath);
  // Replaces an existing target atomically when `replace` is set (DOS refuses an
  // existing target, which is the default). The folder is flushed after the rename.
  int rename(std::string_view from, std::string_view to, bool replace = false);
  // Exchanges the contents of two existing files of one folder under their names; `second`
  // is never absent meanwhile. The folder is flushed afterwards.
  int exchange(std::string_view first, std::string_view second);
  int getAttributes(std::string_view dosPath, uint8_t& attributes);
  int findFirst(std::string_view dosPattern, FindData& found);
  int findNext(FindData& found);

  // Drive letters: 'A' = 1. The default drive is C.
  char defaultDrive() const { return 'C'; }
  // Free bytes on the drive (0 = default drive, 1 = A, ...), capped at 2^31 - 1.
  int freeSpace(int drive, uint32_t& bytes);

  // The host path a DOS path names, or the DOS error that refuses it.
  int hostPath(std::string_view dosPath, std::filesystem::path& out);

  // The drive letters and the environment these files use, for the other services that
  // take DOS paths and settings (the printer ports).
  const DriveMap& driveMap() const;
  const Environment& environment() const;

  // Opens a program data file by its bare name: the current folder first, then the data
  // folder (NYTAX89_DATA, or the installed one, found once in a run).
  int openDataFile(std::string_view name, int& handle);
  // As open and openDataFile, for reading a file whole: only a regular file of at most
  // `sizeLimit` bytes is opened, without waiting (regular_file.h). Anything else in its
  // place is DOS_ACCESS_DENIED with `fault` saying what it is; a file found nowhere is
  // DOS_FILE_NOT_FOUND.
  int openRegular(std::string_view dosPath, uint64_t sizeLimit, int& handle,
                  RegularFileFault& fault);
  int openRegularDataFile(std::string_view name, uint64_t sizeLimit, int& handle,
                          RegularFileFault& fault);
  std::filesystem::path dataFolder() const;

  // The low four bits of the last critical error, or NO_CRITICAL_ERROR when none occurred
  // since the last reset. Callers that care reset it before a call and test it afterwards.
  uint16_t criticalErrorCode = NO_CRITICAL_ERROR;

  // The host's errno of the last createReplacement or lockName the host refused, for callers
  // that can say more than DOS could (a folder that is read-only).
  int lastHostError = 0;

  // Test hook: when set, writes beyond this many bytes in total fail short, as on a full
  // disk; each write that fails lowers nothing.
  std::optional<uint64_t> writeBudget;
  // Test hook: when set, every drive reports at most this many free bytes.
  std::optional<uint32_t> freeSpaceLimit;
  // Test hook: exchanges go the way of a file system that cannot swap two names at once.
  bool exchangeByCopy = false;
  // Test hooks for faults: when set, that many more writes (renames, which include the
  // steps of putInPlace and keepCopy) succeed and the next one fails; a failed write
  // stores nothing, as on a full disk.
  std::optional<int> writesBeforeFault;
  std::optional<int> renamesBeforeFault;
  // Test hook: as the others, for the flushes of files to the disk (commit, and each file
  // of a batch's finish); a failed flush is a disk that refused the file's data.
  std::optional<int> flushesBeforeFault;
  // Test hook: when cleared, commit and putInPlace leave the file and its folder to the
  // host's cache instead of flushing them to the disk, so that a benchmark can time the
  // rest of a save apart from the flush.
  bool flushToDisk = true;
  // Test hook: called between the steps of finishBatch (once all files are flushed, after
  // each rename, after the folders' flushes), where a test ends the process to see what a
  // crash there leaves.
  std::function<void()> betweenBatchSteps;
  // How long lockName waits for another process's save of the same name.
  int lockWaitMilliseconds = 3000;

 private:
  // The host path of a DOS path and whether it exists; a drive that is not ready sets
  // criticalErrorCode.
  int resolvePath(std::string_view dosPath, ResolvedPath& resolved);
  struct Impl;
  Impl* impl_;
};

}  // namespace nytax::platform
