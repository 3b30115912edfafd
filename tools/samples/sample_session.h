#pragma once
// A run of the program without a terminal for writing a sample return: started on the
// shipped forms of a data folder, with drive C a private folder that holds the work file
// and the saved return, and a clock that stands at the moment the sample says it was saved.
#include <filesystem>
#include <memory>

#include "platform/null_console.h"
#include "platform/platform.h"
#include "session/session.h"

namespace nytax::samples {

class SampleSession {
 public:
  // Starts the program and opens the work file for a new return; a fault of either fails
  // with the program's message.
  SampleSession(const std::filesystem::path& dataFolder, const platform::DateTime& savedAt);
  // Closes the work file and removes the private folder.
  ~SampleSession();
  SampleSession(const SampleSession&) = delete;
  SampleSession& operator=(const SampleSession&) = delete;

  Session& session() { return *session_; }
  // Drive C.
  const std::filesystem::path& folder() const { return folder_; }

 private:
  class StoppedClockConsole : public platform::NullConsole {
   public:
    explicit StoppedClockConsole(const platform::DateTime& at) : at_(at) {}
    platform::DateTime now() override { return at_; }

   private:
    platform::DateTime at_;
  };

  void start();

  std::filesystem::path folder_;
  std::filesystem::path dataFolder_;
  StoppedClockConsole console_;
  std::unique_ptr<platform::Platform> platform_;
  std::unique_ptr<Session> session_;
};

}  // namespace nytax::samples
