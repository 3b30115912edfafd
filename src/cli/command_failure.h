#pragma once
// How a subcommand ends when it cannot do its work: the exit status and the line for
// standard error.
#include <stdexcept>
#include <string>

namespace nytax::cli {

constexpr int EXIT_SUCCESS_STATUS = 0;
// A file cannot be read, is damaged or cannot be written.
constexpr int EXIT_FILE_ERROR = 1;
// The command line itself is wrong.
constexpr int EXIT_USAGE_ERROR = 2;

class CommandFailure : public std::runtime_error {
 public:
  CommandFailure(int exitStatus, const std::string& text)
      : std::runtime_error(text), exitStatus_(exitStatus) {}
  int exitStatus() const { return exitStatus_; }

 private:
  int exitStatus_;
};

// "<path>: <message>", the shape of every file error on standard error.
[[noreturn]] void failOnFile(const std::string& path, const std::string& message);
[[noreturn]] void failOnUsage(const std::string& text);

}  // namespace nytax::cli
