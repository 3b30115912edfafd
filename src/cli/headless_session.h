#pragma once
// One run of the program without the terminal, for a subcommand: the start of a
// session (catalogue, options of "RO89.OPT" read but never written, memory
// plan, main screen) on a console that shows nothing, and a work file of its own that lives
// in memory, so that a command never touches the work file of a session running in the same
// folder, leaves nothing behind however it ends and pages a copy without a system call. Most
// returns page no copy: the work file is made when a copy is first written there, and only
// then.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "cli/command_failure.h"
#include "cli/host_drives.h"
#include "platform/null_console.h"
#include "platform/platform.h"
#include "session/session.h"

namespace nytax::cli {

class HeadlessSession {
 public:
  // Starts the program in the current folder with the process environment. A fatal
  // start-up error leaves as FatalStartupError; a bad NYTAX89_MEMORY as CommandFailure.
  explicit HeadlessSession(const platform::Environment& environment);
  // Closes the work file, where one was made.
  ~HeadlessSession();
  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;

  Session& session() { return *session_; }
  HostDrives& drives() { return drives_; }

  // Readies the work file before a return is started or loaded: the file made for an
  // earlier return of the run is emptied; none is made before a copy is first written there.
  void openWorkFile();

  // When the work file could not be made at its first need, ends the file's work with what
  // stopped it, as a work file made at the start of the return would have.
  void failIfNoWorkFile() const;

 private:
  // The folder's drive ("Z:") becomes the work drive of the options.
  void useWorkFolder(const std::filesystem::path& folder);
  // Makes the work file for the return being worked on; false after a message.
  bool makeWorkFile();

  std::optional<CommandFailure> workFileFailure_;
  HostDrives drives_;
  platform::NullConsole console_;
  std::unique_ptr<platform::Platform> platform_;
  std::unique_ptr<Session> session_;
};

}  // namespace nytax::cli
