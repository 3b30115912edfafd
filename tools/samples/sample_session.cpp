/*
 * Runs the program without a terminal in a fresh temporary folder and removes that folder at the
 * end. The session uses the platform, which uses the console and the files over the folder, so
 * they are built from the bottom up and released in reverse.
 */
#include "samples/sample_session.h"

#include <stdlib.h>

#include <string>
#include <vector>

#include "samples/source_lines.h"
#include "session/session.h"
#include "session/session_start.h"
#include "session/work_file_check.h"

namespace nytax::samples {
namespace {

constexpr char NEW_RETURN_CHOICE = '1';

std::filesystem::path makePrivateFolder() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "nytax89-samples-XXXXXX").string();
  // mkdtemp replaces the X's in place, so it needs a writable, terminated buffer, from which the
  // final name is then read.
  std::vector<char> text(pattern.begin(), pattern.end());
  text.push_back('\0');
  if (::mkdtemp(text.data()) == nullptr) throw SampleError(pattern + ": cannot create a folder");
  return std::filesystem::path(text.data());
}

}  // namespace

SampleSession::SampleSession(const std::filesystem::path& dataFolder,
                             const platform::DateTime& savedAt)
    : folder_(makePrivateFolder()), dataFolder_(dataFolder), console_(savedAt) {
  // The destructor does not run when a constructor throws, so the folder has to be removed here.
  try {
    start();
  } catch (...) {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
    throw;
  }
}

// The forms are found in the data folder, as the installed program finds them; no other
// variable of the environment reaches the run.
void SampleSession::start() {
  const std::string data = dataFolder_.string();
  // Holds its own copy of the path, so it stays valid after start returns.
  auto environment = [data](const std::string& name) -> std::optional<std::string> {
    if (name == "NYTAX89_DATA") return data;
    return std::nullopt;
  };
  platform_ = std::make_unique<platform::Platform>(
      console_, std::make_unique<platform::DosFiles>(folder_, environment));
  session_ = std::make_unique<Session>(*platform_);
  try {
    startSession(*session_);
  } catch (const FatalStartupError&) {
    throw SampleError(data + ": " + shownMessage(*session_, "the program cannot start"));
  }
  if (!openWorkFile(*session_, NEW_RETURN_CHOICE)) {
    throw SampleError(folder_.string() + ": " +
                      shownMessage(*session_, "cannot create the work file"));
  }
}

SampleSession::~SampleSession() {
  // The work file is closed while the session and its files still exist; the folder goes last.
  if (session_ && session_->workFile >= 0) session_->files().close(session_->workFile);
  session_.reset();
  platform_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

}  // namespace nytax::samples
