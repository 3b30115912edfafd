#pragma once
// One run of the program without the terminal, for a subcommand: the start-up of the
// interactive program (catalogue, options of "RO89.OPT" read but never written, memory
// plan, main screen) on a console that shows nothing, and a work file of its own outside
// the current folder (command_work_file.h), so that a command never touches the work file
// of a session running in the same folder and works where the current folder cannot be
// written.
#include <filesystem>
#include <memory>

#include "cli/command_work_file.h"
#include "cli/host_drives.h"
#include "cli/null_console.h"
#include "platform/platform.h"
#include "program.h"

namespace nytax::cli {

class HeadlessSession {
 public:
  // Starts the program in the current folder with the process environment. A fatal
  // start-up error leaves as FatalStartupError; a bad NYTAX89_MEMORY as CommandFailure.
  explicit HeadlessSession(const platform::Environment& environment);
  // Closes and removes the work file and the private folder.
  ~HeadlessSession();
  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;

  Program& program() { return *program_; }
  HostDrives& drives() { return drives_; }

  // Creates the work file as the main menu does before a return is started ('1') or
  // loaded ('2'); CommandFailure with the program's message when it cannot. For the later
  // returns of a run the open work file is emptied in place instead: the same empty file
  // at the same path, without its folder searched and the file made anew each time.
  void openWorkFile(char menuCharacter);

 private:
  void useOwnWorkFolder();
  // The open work file cut to nothing; false when it cannot be.
  bool emptyWorkFile();

  CommandWorkFile workFile_;
  HostDrives drives_;
  NullConsole console_;
  std::unique_ptr<platform::Platform> platform_;
  std::unique_ptr<Program> program_;
};

}  // namespace nytax::cli
