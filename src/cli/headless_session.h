#pragma once
// One run of the program without the terminal, for a subcommand: the start of a session
// (catalogue, options of "RO89.OPT" read but never written, memory plan, main screen) on a
// console that shows nothing, and a work file of its own outside
// the current folder (command_work_file.h), so that a command never touches the work file
// of a session running in the same folder and works where the current folder cannot be
// written. Most returns page no copy: the work file is made when a copy is first written
// there, and only then.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "cli/command_failure.h"
#include "cli/command_work_file.h"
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
  // Closes and removes the work file and the private folder, where they were made.
  ~HeadlessSession();
  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;

  Session& session() { return *session_; }
  HostDrives& drives() { return drives_; }

  // Readies the work file as the main menu does before a return is started ('1') or loaded
  // ('2'). The file itself is created, as the main menu creates it, when a copy is first
  // written there; for the later returns of a run the file made is emptied in place: the
  // same empty file at the same path, without its folder searched and the file made anew
  // each time. CommandFailure with the program's message when it cannot be emptied or
  // created again.
  void openWorkFile(char menuCharacter);

  // When the work file could not be made at its first need, ends the file's work with what
  // stopped it, as a work file made at the start of the return would have.
  void failIfNoWorkFile() const;

 private:
  // The folder's drive ("Z:") becomes the work drive of the options.
  std::string useWorkFolder(const std::filesystem::path& folder);
  // Makes the work file for the return being worked on; false after a message.
  bool makeWorkFile();
  // The open work file cut to nothing; false when it cannot be.
  bool emptyWorkFile();

  CommandWorkFile workFile_;  // no file (an empty name) until one is made
  char menuCharacter_ = '2';
  std::optional<CommandFailure> workFileFailure_;
  HostDrives drives_;
  platform::NullConsole console_;
  std::unique_ptr<platform::Platform> platform_;
  std::unique_ptr<Session> session_;
};

}  // namespace nytax::cli
