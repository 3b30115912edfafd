#pragma once
// The file a command writes its output into (`print --output`, `pdf --output`), opened so
// that an output never destroys what it must not:
// - one of the command's own inputs (the same device and inode, under whatever name or
//   link) is refused, and so is any file of the program's own kinds (a return, its backup
//   or rescue copy, a federal return, a screen or layout file, the options file), whether
//   it exists or not;
// - an existing character device or FIFO (a printer device, /dev/stdout) is written in
//   place as the bytes come, and never replaced by a regular file;
// - anything else that is not a regular file (a folder, a socket, a block device) is
//   refused;
// - otherwise the bytes go into a fresh temporary file beside the target, which replaces
//   the target in one step once complete (replacement_file.h). Until then the target is
//   as it was; an output given up, or a run ended by a signal, leaves no temporary file.
//
//   OutputFile output;
//   if (!output.open(path, inputs)) fail(output.failure());
//   output.write(bytes) ...;
//   if (!output.commit()) fail(output.failure());
#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/replacement_file.h"
#include "platform/signal_cleanup.h"

namespace nytax::platform {

struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

// The identity of the file a path leads to (links followed); none when there is no file.
std::optional<FileIdentity> fileIdentity(const std::filesystem::path& path);

class OutputFile {
 public:
  OutputFile() = default;
  // Gives up an output not committed.
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Opens the output at `path`, `inputs` being the files the command reads. False, with
  // failure() saying why, when the output is refused or cannot be made.
  bool open(const std::filesystem::path& path, const std::vector<FileIdentity>& inputs);
  // Appends the bytes; false once a write has failed (failure() says why), and every
  // later write is refused too.
  bool write(std::string_view bytes);
  // Completes the output: a device or FIFO is closed, a temporary file flushed and renamed
  // over its target. False with failure() set, the target then left as it was.
  bool commit();
  // Gives the output up: a temporary file is removed, a device or FIFO closed.
  void discard();

  // "PATH: what went wrong", empty while nothing has.
  const std::string& failure() const { return failure_; }
  // Whether the output goes straight into a device or FIFO.
  bool inPlace() const { return inPlace_; }
  // The open output, for a writer that gathers its bytes itself; -1 when not open.
  int descriptor() const { return descriptor_; }

 private:
  bool fail(const std::string& reason);
  bool openInPlace();

  std::filesystem::path path_;
  int descriptor_ = -1;
  bool inPlace_ = false;
  ReplacementFile replacement_;
  std::unique_ptr<SignalCleanup> cleanup_;
  std::string failure_;
};

}  // namespace nytax::platform
