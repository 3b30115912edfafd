#include "platform/dos_files.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/dos_names.h"
#include "platform/drive_map.h"
#include "platform/installed_data.h"
#include "platform/memory_file.h"
#include "platform/name_lock.h"
#include "platform/replacement_file.h"
#include "platform/spread_work.h"

#ifndef NYTAX_DATA_DIR
#define NYTAX_DATA_DIR ""
#endif
#ifndef NYTAX_DATA_FROM_PROGRAM
#define NYTAX_DATA_FROM_PROGRAM ""
#endif
#ifndef NYTAX_DATA_IN_BUILD_TREE
#define NYTAX_DATA_IN_BUILD_TREE ""
#endif

namespace nytax::platform {
namespace {

// DOS gives handles 0 to 4 to the standard devices; with the usual FILES=20 the program
// has handles 5 to 19.
constexpr int FIRST_HANDLE = 5;
// One past the highest handle. The table has this many slots, so a handle is its own index and
// slots 0 to 4 stay unused.
constexpr int HANDLE_LIMIT = 20;
// 2,147,483,647, the highest count that is still positive when read as a signed 32-bit number.
constexpr uint32_t LARGEST_FREE_SPACE = 0x7FFFFFFF;

// A file opened only for reading is read ahead in blocks of this size, so that the many
// small reads of a return or screen file take a few system calls. A smaller file has a block
// of its own size, down to the smallest: a run reads a dozen files of a few kilobytes, and
// a block of the largest size for each would move the end of the heap up and down for each.
constexpr uint32_t READ_AHEAD_BYTES = 64 * 1024;
constexpr uint32_t SMALLEST_READ_AHEAD_BYTES = 4 * 1024;

struct OpenFile {
  int descriptor = -1;
  OpenMode mode = OpenMode::Read;
  // Set for a handle of createReplacement: the file it writes and the file it replaces.
  std::optional<ReplacementFile> replacement;
  // Bytes read ahead of the caller: ahead[aheadNext, aheadEnd) come next. Allocated at
  // the first refill and never cleared: only bytes read into it are served.
  std::unique_ptr<char[]> ahead;
  uint32_t aheadBytes = READ_AHEAD_BYTES;
  uint32_t aheadNext = 0;
  uint32_t aheadEnd = 0;
  // The last read ahead met the file's end (a read that came back short): until a seek,
  // what follows the block is known to be nothing, without asking the file again.
  bool atEnd = false;

  // Whether the file's data and size are on the disk as they stand: set by a flush, cleared
  // by a write or a truncation. A new file is not yet.
  bool flushed = false;

  // Set for a handle of createInMemory, which has no descriptor: the file itself.
  std::unique_ptr<MemoryFile> memory;

  uint32_t aheadLeft() const { return aheadEnd - aheadNext; }
  bool inUse() const { return descriptor >= 0 || memory != nullptr; }
};

// A counter of the fault hooks: the call that finds it at 0 fails, and so does every
// later one, as a full disk goes on refusing.
bool faultNow(std::optional<int>& callsBeforeFault) {
  // With the counter at 2, two calls pass (2 to 1, 1 to 0) and the third fails; the counter then
  // stays at 0. Without a value no call fails.
  if (!callsBeforeFault) return false;
  if (*callsBeforeFault == 0) return true;
  --*callsBeforeFault;
  return false;
}

// Reads from the descriptor until `count` bytes or the end; -1 on an error.
ssize_t readFully(int descriptor, char* bytes, uint32_t count) {
  // A single read may return fewer bytes than asked for. Looping until the count is reached or
  // read returns 0 lets readAhead take a short result as the end of the file.
  uint32_t got = 0;
  while (got < count) {
    ssize_t n = ::read(descriptor, bytes + got, count - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    got += static_cast<uint32_t>(n);
  }
  return got;
}

// Serves a read of a read-only file from the read-ahead block, refilling it as it empties;
// a read larger than the block goes straight to the file.
int readAhead(OpenFile& open, char* bytes, uint32_t count, uint32_t& got) {
  while (got < count) {
    if (open.aheadLeft() == 0) {
      if (open.atEnd) return DOS_OK;
      if (count - got >= open.aheadBytes) {
        const uint32_t wanted = count - got;
        const ssize_t n = readFully(open.descriptor, bytes + got, wanted);
        if (n < 0) return DOS_ACCESS_DENIED;
        got += static_cast<uint32_t>(n);
        open.atEnd = static_cast<uint32_t>(n) < wanted;
        return DOS_OK;
      }
      if (!open.ahead) open.ahead = std::make_unique_for_overwrite<char[]>(open.aheadBytes);
      const ssize_t n = readFully(open.descriptor, open.ahead.get(), open.aheadBytes);
      if (n < 0) return DOS_ACCESS_DENIED;
      open.aheadNext = 0;
      open.aheadEnd = static_cast<uint32_t>(n);
      open.atEnd = n < static_cast<ssize_t>(open.aheadBytes);
      if (n == 0) return DOS_OK;
    }
    const uint32_t part = std::min(count - got, open.aheadLeft());
    std::memcpy(bytes + got, open.ahead.get() + open.aheadNext, part);
    open.aheadNext += part;
    got += part;
  }
  return DOS_OK;
}

// The waiting files' data on the disk: one syncfs of each file system they are on writes
// all at once, one wait where a flush of each file would wait for each. A syncfs that
// reports data the disk refused (of any file of the file system, since the first waiting
// file on it was opened) has each of its files flushed on its own, to tell which.
void flushTogether(const std::vector<ReplacementFile>& waiting,
                   std::vector<BatchOutcome>& outcomes) {
  std::map<dev_t, std::vector<size_t>> byFileSystem;
  for (size_t i = 0; i < waiting.size(); ++i) {
    struct stat info {};
    if (::fstat(waiting[i].descriptor, &info) != 0) {
      outcomes[i] = BatchOutcome::NotFlushed;
      continue;
    }
    byFileSystem[info.st_dev].push_back(i);
  }
  for (const auto& [device, files] : byFileSystem) {
    if (::syncfs(waiting[files.front()].descriptor) == 0) continue;
    for (const size_t i : files) {
      if (::fsync(waiting[i].descriptor) != 0) outcomes[i] = BatchOutcome::NotFlushed;
    }
  }
}

// Writes to the descriptor until `count` bytes or the disk refuses more.
uint32_t writeToDisk(OpenFile& open, const char* bytes, uint32_t count) {
  uint32_t written = 0;
  while (written < count) {
    const ssize_t n = ::write(open.descriptor, bytes + written, count - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // a full disk: DOS reports the short count, not an error
    written += static_cast<uint32_t>(n);
    open.flushed = false;
  }
  return written;
}

// As lseek: a position before the start is refused.
int seekInMemory(MemoryFile& file, int32_t offset, SeekOrigin origin, uint32_t& position) {
  const int64_t base = origin == SeekOrigin::Start     ? 0
                       : origin == SeekOrigin::Current ? int64_t{file.position()}
                                                       : int64_t{file.size()};
  if (!file.seek(base + offset)) return DOS_ACCESS_DENIED;
  position = file.position();
  return DOS_OK;
}

// Causes without a case of their own, such as a full disk or a missing permission, become access
// denied. Callers must pass errno before another call can change it.
int errorFromErrno(int error) {
  switch (error) {
    case ENOENT:
      return DOS_FILE_NOT_FOUND;
    case ENOTDIR:
    case ENAMETOOLONG:
      return DOS_PATH_NOT_FOUND;
    case EMFILE:
    case ENFILE:
      return DOS_TOO_MANY_FILES;
    default:
      return DOS_ACCESS_DENIED;
  }
}

int openFlags(OpenMode mode) {
  switch (mode) {
    case OpenMode::Read:
      return O_RDONLY;
    case OpenMode::Write:
      return O_WRONLY;
    case OpenMode::ReadWrite:
      return O_RDWR;
  }
  return O_RDONLY;
}

// Looks at the owner's write bit alone, which stands in for the DOS read-only attribute. It does
// not tell whether this process may write the file.
bool isReadOnly(const struct stat& info) { return (info.st_mode & S_IWUSR) == 0; }

// Packs years since 1980 from bit 9, the month from bit 5 and the day from bit 0. 15 March 1989
// gives 9 * 512 + 3 * 32 + 15 = 4719. The year has seven bits, so years after 2107 are held at
// 127.
uint16_t dosDate(const std::tm& local) {
  if (local.tm_year < 80) return (1 << 5) | 1;  // 1 January 1980, the first DOS date
  int year = std::min(local.tm_year - 80, 127);
  return static_cast<uint16_t>((year << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday);
}

// Seconds are stored halved: 13:45:31 gives 13 * 2048 + 45 * 32 + 15 = 28079. A leap second of 60
// is taken as 59, because 29 is the highest DOS value. Times before 1980 become midnight, to go
// with the date dosDate gives them.
uint16_t dosTime(const std::tm& local) {
  if (local.tm_year < 80) return 0;
  return static_cast<uint16_t>((local.tm_hour << 11) | (local.tm_min << 5) |
                               (std::min(local.tm_sec, 59) / 2));
}

struct Listed {
  std::string dosName;
  struct stat info;
};

// The ordinary files of `folder` matching `pattern`, by DOS name, each name once.
std::vector<Listed> listMatches(const std::filesystem::path& folder, const std::string& pattern,
                                bool& unreadable) {
  std::vector<Listed> found;
  std::error_code error;
  // Given an error code, the constructor does not throw but yields the end iterator, so the loop
  // is skipped. The unreadable flag is what tells this case from a folder without matches.
  std::filesystem::directory_iterator entries(folder, error);
  unreadable = static_cast<bool>(error);
  for (const auto& entry : entries) {
    std::string name = entry.path().filename().string();
    if (!isDosVisibleName(name)) continue;
    Listed listed{upperAscii(name), {}};
    if (!matchesDosPattern(pattern, listed.dosName)) continue;
    // stat follows links, so a link to an ordinary file is listed with that file's size and time,
    // while a dangling link is left out.
    if (::stat(entry.path().c_str(), &listed.info) != 0 || !S_ISREG(listed.info.st_mode)) {
      continue;
    }
    found.push_back(listed);
  }
  // findNext lists the folder again on each call and continues by index, so the order must not
  // depend on how the host returns entries. Sorting also puts equal names side by side for unique:
  // a.txt and A.TXT share one DOS name and are listed once.
  std::sort(found.begin(), found.end(),
            [](const Listed& a, const Listed& b) { return a.dosName < b.dosName; });
  found.erase(std::unique(found.begin(), found.end(),
                          [](const Listed& a, const Listed& b) { return a.dosName == b.dosName; }),
              found.end());
  return found;
}

// Sets just the result fields. The folder, pattern and next position in the same structure belong
// to the running search and must survive.
void fillFound(const Listed& listed, FindData& found) {
  found.name = listed.dosName;
  found.size = listed.info.st_size > static_cast<off_t>(UINT32_MAX)
                   ? UINT32_MAX
                   : static_cast<uint32_t>(listed.info.st_size);
  std::tm local{};
  time_t modified = listed.info.st_mtime;
  localtime_r(&modified, &local);
  found.dosDate = dosDate(local);
  found.dosTime = dosTime(local);
}

}  // namespace

struct DosFiles::Impl {
  Impl(std::filesystem::path startFolder, const Environment& environment)
      : drives(std::move(startFolder), environment), environment(environment) {}

  DriveMap drives;
  Environment environment;
  std::vector<OpenFile> handles = std::vector<OpenFile>(HANDLE_LIMIT);
  std::vector<std::unique_ptr<NameLock>> locks;
  // Found at the first data file opened: a run opens them by the dozen, and where the data
  // folder is the installed one, finding it asks the host for several files.
  std::optional<std::filesystem::path> dataFolder;

  // The batch of saves, once begun: the replacements waiting (their descriptors open), the
  // folders to flush once, the locks to let go at its finish.
  bool batching = false;
  std::vector<ReplacementFile> waiting;
  std::set<std::filesystem::path> foldersToFlush;
  std::vector<int> locksToRelease;

  void releaseLock(int lock) {
    if (lock < 0 || lock >= static_cast<int>(locks.size())) return;
    locks[lock]->release();
    forgetReleasedLocks();
  }

  // A batch's locks let go together. Letting go of a replaced return's lock closes the last
  // descriptor of its old file, and the host frees the file's blocks then: on a disk that
  // costs a wait for each, which overlap when they run side by side.
  void releaseBatchLocks() {
    std::vector<int>& batch = locksToRelease;
    std::sort(batch.begin(), batch.end());
    batch.erase(std::unique(batch.begin(), batch.end()), batch.end());
    std::erase_if(batch,
                  [this](int lock) { return lock < 0 || lock >= static_cast<int>(locks.size()); });
    spreadWork(batch.size(), [this, &batch](size_t i) { locks[batch[i]]->release(); });
    batch.clear();
    forgetReleasedLocks();
  }

  void forgetReleasedLocks() {
    while (!locks.empty() && !locks.back()->held()) locks.pop_back();
  }

  OpenFile* file(int handle) {
    if (handle < FIRST_HANDLE || handle >= HANDLE_LIMIT) return nullptr;
    OpenFile& open = handles[handle];
    return open.inUse() ? &open : nullptr;
  }

  int freeHandle() const {
    for (int h = FIRST_HANDLE; h < HANDLE_LIMIT; ++h) {
      if (!handles[h].inUse()) return h;
    }
    return -1;
  }

  // Opens a host file into a new handle.
  int attach(const std::filesystem::path& host, int flags, OpenMode mode, int& handle) {
    int slot = freeHandle();
    if (slot < 0) return DOS_TOO_MANY_FILES;
    int descriptor = ::open(host.c_str(), flags | O_CLOEXEC, 0666);
    if (descriptor < 0) return errorFromErrno(errno);
    struct stat info;
    if (::fstat(descriptor, &info) != 0 || S_ISDIR(info.st_mode)) {
      ::close(descriptor);
      return DOS_ACCESS_DENIED;
    }
    handles[slot] = OpenFile{};
    handles[slot].descriptor = descriptor;
    handles[slot].mode = mode;
    handles[slot].aheadBytes = static_cast<uint32_t>(
        std::clamp<off_t>(info.st_size, SMALLEST_READ_AHEAD_BYTES, READ_AHEAD_BYTES));
    handle = slot;
    return DOS_OK;
  }

  int attachRegular(const std::filesystem::path& host, uint64_t sizeLimit, int& handle,
                    RegularFileFault& fault) {
    const int slot = freeHandle();
    if (slot < 0) return DOS_TOO_MANY_FILES;
    const RegularFile file = openRegularFile(host, sizeLimit);
    fault = file.fault;
    if (fault == RegularFileFault::MISSING) return DOS_FILE_NOT_FOUND;
    if (fault != RegularFileFault::NONE) return DOS_ACCESS_DENIED;
    handles[slot] = OpenFile{};
    handles[slot].descriptor = file.descriptor;
    handles[slot].mode = OpenMode::Read;
    handle = slot;
    return DOS_OK;
  }
};

DosFiles::DosFiles(std::filesystem::path startFolder,
                   const std::function<std::optional<std::string>(const std::string&)>& environment)
    : impl_(new Impl(std::move(startFolder), environment)) {}

// Replacements still waiting in a batch were never finished: given up, the old files stay.
DosFiles::~DosFiles() {
  for (int handle = FIRST_HANDLE; handle < HANDLE_LIMIT; ++handle) close(handle);
  for (ReplacementFile& replacement : impl_->waiting) discardReplacement(replacement);
  delete impl_;
}

// Succeeds for a name that does not exist yet, which create and createReplacement depend on; a
// caller that needs an existing file has to check for itself. On an error the output path is left
// as it was.
int DosFiles::hostPath(std::string_view dosPath, std::filesystem::path& out) {
  ResolvedPath resolved;
  if (int error = resolvePath(dosPath, resolved); error != DOS_OK) return error;
  out = resolved.host;
  return DOS_OK;
}

int DosFiles::resolvePath(std::string_view dosPath, ResolvedPath& resolved) {
  const int error = impl_->drives.resolve(dosPath, false, resolved);
  // A drive that is not ready is reported twice, in the returned code and in criticalErrorCode.
  // Methods that call the drive map directly have to set the latter themselves.
  if (error == DOS_DRIVE_NOT_READY) criticalErrorCode = 2;
  return error;
}

// A file the folder does not hold under any case of its name is not asked for.
int DosFiles::open(std::string_view dosPath, OpenMode mode, int& handle) {
  ResolvedPath resolved;
  if (int error = resolvePath(dosPath, resolved); error != DOS_OK) return error;
  if (!resolved.exists) return DOS_FILE_NOT_FOUND;
  return impl_->attach(resolved.host, openFlags(mode), mode, handle);
}

int DosFiles::create(std::string_view dosPath, int& handle) {
  std::filesystem::path host;
  if (int error = hostPath(dosPath, host); error != DOS_OK) return error;
  struct stat info;
  // The read-only test cannot be left to the host, because a privileged user may write to a file
  // whose write bits are off.
  if (::stat(host.c_str(), &info) == 0 && (S_ISDIR(info.st_mode) || isReadOnly(info))) {
    return DOS_ACCESS_DENIED;
  }
  // O_TRUNC empties an existing file at once. When the old contents must outlast a failed save,
  // createReplacement is the call to use.
  return impl_->attach(host, O_RDWR | O_CREAT | O_TRUNC, OpenMode::ReadWrite, handle);
}

int DosFiles::createReplacement(std::string_view dosPath, int& handle) {
  std::filesystem::path host;
  if (int error = hostPath(dosPath, host); error != DOS_OK) return error;
  // A read-only file is not replaced, as DOS does not overwrite it.
  struct stat info;
  if (::stat(host.c_str(), &info) == 0 && isReadOnly(info)) return DOS_ACCESS_DENIED;
  // As in attach, a slot is secured first, so a full table leaves no half-made replacement behind.
  const int slot = impl_->freeHandle();
  if (slot < 0) return DOS_TOO_MANY_FILES;
  ReplacementFile replacement;
  if (!openReplacement(host, replacement)) {
    lastHostError = errno;
    return errorFromErrno(errno);
  }
  OpenFile& open = impl_->handles[slot];
  open = OpenFile{};
  // The slot and its replacement record now hold the same descriptor number, so it must be closed
  // through just one of them.
  open.descriptor = replacement.descriptor;
  open.mode = OpenMode::ReadWrite;
  open.replacement = replacement;
  handle = slot;
  return DOS_OK;
}

int DosFiles::createInMemory(int& handle) {
  const int slot = impl_->freeHandle();
  if (slot < 0) return DOS_TOO_MANY_FILES;
  OpenFile& open = impl_->handles[slot];
  open = OpenFile{};
  open.mode = OpenMode::ReadWrite;
  open.memory = std::make_unique<MemoryFile>();
  handle = slot;
  return DOS_OK;
}

int DosFiles::putInPlace(int handle) {
  OpenFile* open = impl_->file(handle);
  if (!open || !open->replacement) return DOS_INVALID_HANDLE;
  ReplacementFile replacement = *open->replacement;
  if (impl_->batching) {
    impl_->waiting.push_back(replacement);
    *open = OpenFile{};
    return DOS_OK;
  }
  // A save commits the file before it is put in place; it is not flushed a second time.
  const bool flushed = !flushToDisk || open->flushed || ::fsync(open->descriptor) == 0;
  ::close(open->descriptor);
  *open = OpenFile{};
  replacement.descriptor = -1;
  if (!flushed || faultNow(renamesBeforeFault)) {
    discardReplacement(replacement);
    return DOS_ACCESS_DENIED;
  }
  if (!putReplacementInPlace(replacement, flushToDisk)) return errorFromErrno(errno);
  return DOS_OK;
}

size_t DosFiles::beginBatch(size_t wanted) {
  impl_->batching = true;
  // Each waiting save holds two files open, beside the handles and the program's own.
  constexpr rlim_t OTHER_FILES = 64;
  struct rlimit limit {};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return 1;
  const rlim_t needed = OTHER_FILES + 2 * static_cast<rlim_t>(wanted);
  if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < needed) {
    limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? needed : std::min(needed, limit.rlim_max);
    ::setrlimit(RLIMIT_NOFILE, &limit);
    ::getrlimit(RLIMIT_NOFILE, &limit);
  }
  if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= needed) return wanted;
  return limit.rlim_cur > OTHER_FILES + 2 ? static_cast<size_t>((limit.rlim_cur - OTHER_FILES) / 2)
                                          : 1;
}

size_t DosFiles::waitingReplacements() const { return impl_->waiting.size(); }

std::vector<BatchOutcome> DosFiles::finishBatch() {
  std::vector<ReplacementFile> waiting = std::move(impl_->waiting);
  impl_->waiting.clear();
  const auto step = [this] {
    if (betweenBatchSteps) betweenBatchSteps();
  };
  std::vector<BatchOutcome> outcomes(waiting.size(), BatchOutcome::InPlace);
  for (BatchOutcome& outcome : outcomes) {
    if (faultNow(flushesBeforeFault)) outcome = BatchOutcome::NotFlushed;
  }
  if (flushToDisk) flushTogether(waiting, outcomes);
  for (ReplacementFile& replacement : waiting) {
    ::close(replacement.descriptor);
    replacement.descriptor = -1;
  }
  step();
  for (size_t i = 0; i < waiting.size(); ++i) {
    ReplacementFile& replacement = waiting[i];
    if (outcomes[i] == BatchOutcome::InPlace && faultNow(renamesBeforeFault)) {
      outcomes[i] = BatchOutcome::NotRenamed;
    }
    if (outcomes[i] != BatchOutcome::InPlace) {
      discardReplacement(replacement);
      continue;
    }
    if (!putReplacementInPlace(replacement, false)) {
      outcomes[i] = BatchOutcome::NotRenamed;
      continue;
    }
    impl_->foldersToFlush.insert(replacement.target.parent_path());
    step();
  }
  if (flushToDisk) {
    for (const std::filesystem::path& folder : impl_->foldersToFlush) syncFolder(folder);
  }
  impl_->foldersToFlush.clear();
  step();
  impl_->releaseBatchLocks();
  return outcomes;
}

int DosFiles::keepCopy(std::string_view from, std::string_view to) {
  std::filesystem::path source;
  std::filesystem::path target;
  if (int error = hostPath(from, source); error != DOS_OK) return error;
  if (int error = hostPath(to, target); error != DOS_OK) return error;
  if (faultNow(renamesBeforeFault)) return DOS_ACCESS_DENIED;
  if (!platform::keepCopy(source, target, !impl_->batching)) return errorFromErrno(errno);
  if (impl_->batching) impl_->foldersToFlush.insert(target.parent_path());
  return DOS_OK;
}

int DosFiles::lockName(std::string_view dosPath, int& lock) {
  std::filesystem::path host;
  if (int error = hostPath(dosPath, host); error != DOS_OK) return error;
  auto held = std::make_unique<NameLock>();
  // The lock is taken on the file that replacedFile names for this path, not necessarily on the
  // path itself. EWOULDBLOCK, meaning that another holder has it, becomes a sharing violation.
  if (!held->acquire(replacedFile(host), lockWaitMilliseconds)) {
    lastHostError = errno;
    return errno == EWOULDBLOCK ? DOS_SHARING_VIOLATION : errorFromErrno(errno);
  }
  impl_->locks.push_back(std::move(held));
  lock = static_cast<int>(impl_->locks.size()) - 1;
  return DOS_OK;
}

void DosFiles::unlockName(int lock) {
  if (impl_->batching) {
    impl_->locksToRelease.push_back(lock);
  } else {
    impl_->releaseLock(lock);
  }
}

int DosFiles::read(int handle, void* buffer, uint32_t count, uint32_t& got) {
  got = 0;
  OpenFile* open = impl_->file(handle);
  if (!open) return DOS_INVALID_HANDLE;
  if (open->mode == OpenMode::Write) return DOS_ACCESS_DENIED;
  auto* bytes = static_cast<char*>(buffer);
  if (open->memory) {
    got = open->memory->read(bytes, count);
    return DOS_OK;
  }
  if (open->mode == OpenMode::Read) return readAhead(*open, bytes, count, got);
  const ssize_t n = readFully(open->descriptor, bytes, count);
  if (n < 0) return DOS_ACCESS_DENIED;
  got = static_cast<uint32_t>(n);
  return DOS_OK;
}

int DosFiles::write(int handle, const void* buffer, uint32_t count, uint32_t& written) {
  written = 0;
  OpenFile* open = impl_->file(handle);
  if (!open) return DOS_INVALID_HANDLE;
  if (open->mode == OpenMode::Read) return DOS_ACCESS_DENIED;
  if (faultNow(writesBeforeFault)) return DOS_OK;
  uint32_t allowed = count;
  if (writeBudget) allowed = static_cast<uint32_t>(std::min<uint64_t>(count, *writeBudget));
  const auto* bytes = static_cast<const char*>(buffer);
  if (open->memory) {
    written = open->memory->write(bytes, allowed);
  } else {
    written = writeToDisk(*open, bytes, allowed);
  }
  if (writeBudget) *writeBudget -= written;
  return DOS_OK;
}

int DosFiles::seek(int handle, int32_t offset, SeekOrigin origin, uint32_t& position) {
  OpenFile* open = impl_->file(handle);
  if (!open) return DOS_INVALID_HANDLE;
  if (open->memory) return seekInMemory(*open->memory, offset, origin, position);
  int whence = origin == SeekOrigin::Start     ? SEEK_SET
               : origin == SeekOrigin::Current ? SEEK_CUR
                                               : SEEK_END;
  // The file stands past the bytes read ahead; the caller's place is before them.
  const off_t relative = whence == SEEK_CUR ? off_t{offset} - open->aheadLeft() : offset;
  off_t now = ::lseek(open->descriptor, relative, whence);
  if (now < 0) return DOS_ACCESS_DENIED;
  open->aheadNext = open->aheadEnd = 0;
  open->atEnd = false;
  position = static_cast<uint32_t>(now);
  return DOS_OK;
}

int DosFiles::truncate(int handle) {
  OpenFile* open = impl_->file(handle);
  if (!open) return DOS_INVALID_HANDLE;
  if (open->mode == OpenMode::Read) return DOS_ACCESS_DENIED;
  if (open->memory) {
    open->memory->truncate();
    return DOS_OK;
  }
  const off_t now = ::lseek(open->descriptor, 0, SEEK_CUR);
  if (now < 0 || ::ftruncate(open->descriptor, now) != 0) return DOS_ACCESS_DENIED;
  open->flushed = false;
  return DOS_OK;
}

int DosFiles::close(int handle) {
  OpenFile* open = impl_->file(handle);
  if (!open) return DOS_INVALID_HANDLE;
  if (open->replacement) {
    discardReplacement(*open->replacement);
  } else if (!open->memory) {
    ::close(open->descriptor);
  }
  *open = OpenFile{};
  return DOS_OK;
}

int DosFiles::commit(int handle) {
  OpenFile* open = impl_->file(handle);
  if (!open) return DOS_INVALID_HANDLE;
  if (!flushToDisk || open->memory) return DOS_OK;
  if (impl_->batching && open->replacement) return DOS_OK;  // flushed with the batch
  if (faultNow(flushesBeforeFault) || ::fsync(open->descriptor) != 0) return DOS_ACCESS_DENIED;
  open->flushed = true;
  return DOS_OK;
}

int DosFiles::remove(std::string_view dosPath) {
  std::filesystem::path host;
  if (int error = hostPath(dosPath, host); error != DOS_OK) return error;
  struct stat info;
  // A link goes itself, whatever it leads to (or whether it leads anywhere).
  if (::lstat(host.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
    return ::unlink(host.c_str()) == 0 ? DOS_OK : errorFromErrno(errno);
  }
  if (::stat(host.c_str(), &info) != 0) return DOS_FILE_NOT_FOUND;
  // Unlinking needs write permission on the folder, not on the file, so without this test a
  // read-only file would be deleted, which DOS refuses.
  if (S_ISDIR(info.st_mode) || isReadOnly(info)) return DOS_ACCESS_DENIED;
  return ::unlink(host.c_str()) == 0 ? DOS_OK : errorFromErrno(errno);
}

int DosFiles::rename(std::string_view from, std::string_view to, bool replace) {
  ResolvedPath source;
  ResolvedPath target;
  int error = impl_->drives.resolve(from, false, source);
  if (error == DOS_OK) error = impl_->drives.resolve(to, false, target);
  if (error == DOS_DRIVE_NOT_READY) criticalErrorCode = 2;
  if (error != DOS_OK) return error;
  struct stat info;
  if (::stat(source.host.c_str(), &info) != 0) return DOS_FILE_NOT_FOUND;
  if (S_ISDIR(info.st_mode)) return DOS_ACCESS_DENIED;
  if (source.drive != target.drive) return DOS_NOT_SAME_DEVICE;
  // A missing target passes, and so does an existing one when replace is set and it is a different
  // file. Other cases end here.
  if (target.exists && !(replace && target.host != source.host)) {
    // DOS refuses an existing target; a replace onto the file itself changes nothing.
    return replace ? DOS_OK : DOS_ACCESS_DENIED;
  }
  if (target.exists && ::stat(target.host.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
    return DOS_ACCESS_DENIED;
  }
  // Counted after the checks, so a rename refused for an ordinary reason does not use up the fault
  // counter.
  if (faultNow(renamesBeforeFault)) return DOS_ACCESS_DENIED;
  if (std::rename(source.host.c_str(), target.host.c_str()) != 0) return errorFromErrno(errno);
  syncFolder(target.folder);
  return DOS_OK;
}

int DosFiles::getAttributes(std::string_view dosPath, uint8_t& attributes) {
  std::filesystem::path host;
  if (int error = hostPath(dosPath, host); error != DOS_OK) return error;
  struct stat info;
  if (::stat(host.c_str(), &info) != 0) return DOS_FILE_NOT_FOUND;
  if (S_ISDIR(info.st_mode)) {
    attributes = ATTRIBUTE_DIRECTORY;
  } else {
    // Ordinary files are reported with the archive attribute, as the host keeps no such mark;
    // read-only comes from the owner's write bit.
    attributes = ATTRIBUTE_ARCHIVE | (isReadOnly(info) ? ATTRIBUTE_READ_ONLY : 0);
  }
  return DOS_OK;
}

int DosFiles::findFirst(std::string_view dosPattern, FindData& found) {
  ResolvedPath resolved;
  int error = impl_->drives.resolve(dosPattern, true, resolved);
  if (error == DOS_DRIVE_NOT_READY) criticalErrorCode = 2;
  if (error != DOS_OK) return error;
  // The whole search state lives in the caller's structure, so there is nothing to close
  // afterwards. It is reset only once the pattern has resolved; an earlier error leaves it
  // unchanged.
  found = FindData{};
  found.folder = resolved.folder;
  found.pattern = resolved.dosName;
  return findNext(found);
}

int DosFiles::findNext(FindData& found) {
  if (found.folder.empty()) return DOS_NO_MORE_FILES;  // no search was started
  bool unreadable = false;
  auto matches = listMatches(found.folder, found.pattern, unreadable);
  if (unreadable) {
    criticalErrorCode = 2;
    return DOS_DRIVE_NOT_READY;
  }
  if (found.next >= matches.size()) return DOS_NO_MORE_FILES;
  fillFound(matches[found.next], found);
  ++found.next;
  return DOS_OK;
}

int DosFiles::freeSpace(int drive, uint32_t& bytes) {
  // Drive 0 is the default drive, 1 is A and 3 is C. The letter is not used until the range check
  // below has passed.
  char letter = drive == 0 ? defaultDrive() : static_cast<char>('A' + drive - 1);
  if (drive < 0 || drive > 26) return DOS_INVALID_DRIVE;
  std::filesystem::path folder;
  int error = impl_->drives.driveFolder(letter, folder);
  if (error == DOS_DRIVE_NOT_READY) criticalErrorCode = 2;
  if (error != DOS_OK) return error;
  struct statvfs info;
  if (::statvfs(folder.c_str(), &info) != 0) {
    criticalErrorCode = 2;
    return DOS_DRIVE_NOT_READY;
  }
  uint64_t free = static_cast<uint64_t>(info.f_bavail) * info.f_frsize;
  // The limit is applied in 64 bits before narrowing. Cast first, exactly 4 GiB free would become
  // 0.
  bytes = static_cast<uint32_t>(std::min<uint64_t>(free, LARGEST_FREE_SPACE));
  if (freeSpaceLimit) bytes = std::min(bytes, *freeSpaceLimit);
  return DOS_OK;
}

std::filesystem::path DosFiles::dataFolder() const {
  if (impl_->dataFolder) return *impl_->dataFolder;
  std::optional<std::string> setting;
  if (impl_->environment) setting = impl_->environment("NYTAX89_DATA");
  impl_->dataFolder = setting && !setting->empty()
                          ? std::filesystem::path(*setting)
                          : installedDataFolder({NYTAX_DATA_FROM_PROGRAM, NYTAX_DATA_IN_BUILD_TREE},
                                                NYTAX_DATA_DIR);
  return *impl_->dataFolder;
}

const DriveMap& DosFiles::driveMap() const { return impl_->drives; }

const Environment& DosFiles::environment() const { return impl_->environment; }

int DosFiles::openDataFile(std::string_view name, int& handle) {
  int error = open(std::string("C:") + std::string(name), OpenMode::Read, handle);
  if (error != DOS_FILE_NOT_FOUND) return error;
  std::string dosName;
  if (normalizeDosName(name, false, dosName) != DOS_OK) return DOS_PATH_NOT_FOUND;
  // The data folder holds the files under the names the program asks for: it is searched
  // for another case of the name only when the name itself cannot be opened.
  const std::filesystem::path folder = dataFolder();
  if (impl_->attach(folder / dosName, O_RDONLY, OpenMode::Read, handle) == DOS_OK) return DOS_OK;
  bool folderRead = true;
  auto entry = impl_->drives.findEntry(folder, dosName, folderRead);
  if (!entry) return DOS_FILE_NOT_FOUND;
  return impl_->attach(*entry, O_RDONLY, OpenMode::Read, handle);
}

int DosFiles::openRegular(std::string_view dosPath, uint64_t sizeLimit, int& handle,
                          RegularFileFault& fault) {
  fault = RegularFileFault::NONE;
  ResolvedPath resolved;
  if (int error = resolvePath(dosPath, resolved); error != DOS_OK) return error;
  if (!resolved.exists) return DOS_FILE_NOT_FOUND;
  return impl_->attachRegular(resolved.host, sizeLimit, handle, fault);
}

int DosFiles::openRegularDataFile(std::string_view name, uint64_t sizeLimit, int& handle,
                                  RegularFileFault& fault) {
  const int error = openRegular(std::string("C:") + std::string(name), sizeLimit, handle, fault);
  if (error != DOS_FILE_NOT_FOUND) return error;
  std::string dosName;
  if (normalizeDosName(name, false, dosName) != DOS_OK) return DOS_PATH_NOT_FOUND;
  bool folderRead = true;
  auto entry = impl_->drives.findEntry(dataFolder(), dosName, folderRead);
  if (!entry) return DOS_FILE_NOT_FOUND;
  return impl_->attachRegular(*entry, sizeLimit, handle, fault);
}

}  // namespace nytax::platform
