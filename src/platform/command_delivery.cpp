#include "platform/command_delivery.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <thread>

#include "platform/broken_pipe_guard.h"
#include "platform/delivery_deadline.h"
#include "platform/spool_copy.h"
#include "platform/temporary_folder.h"

extern char** environ;

namespace nytax::platform {
namespace {

constexpr auto EXIT_POLL_INTERVAL = std::chrono::milliseconds(5);
constexpr size_t SHOWN_OUTPUT_BYTES = 200;
// Signals the program handles or ignores itself; the command starts with their defaults,
// since an ignored disposition would otherwise survive the exec.
constexpr int RESET_SIGNALS[] = {SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGCHLD};

// The pipe to the command's input and the file for its output, closed on every way out.
struct CommandChannels {
  int input[2] = {-1, -1};
  int output = -1;

  ~CommandChannels() {
    for (int descriptor : {input[0], input[1], output}) {
      if (descriptor >= 0) ::close(descriptor);
    }
  }
  void closeInput(int end) {
    if (input[end] >= 0) ::close(input[end]);
    input[end] = -1;
  }
};

bool openChannels(CommandChannels& channels) {
  if (::pipe2(channels.input, O_CLOEXEC) != 0) return false;
  std::string pattern = (temporaryFolder() / "nytax89-lpt-XXXXXX").string();
  channels.output = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (channels.output < 0) return false;
  ::unlink(pattern.c_str());
  return true;
}

// The child gets the pipe as standard input and the output file as standard output and
// error, and a process group of its own, so that a stuck pipeline can be killed whole.
int spawnShell(const std::string& command, const CommandChannels& channels, pid_t& child) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, channels.input[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, channels.output, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, channels.output, STDERR_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  for (int signal : RESET_SIGNALS) sigaddset(&defaults, signal);
  sigset_t unblocked;
  sigemptyset(&unblocked);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &unblocked);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  std::string shell = "sh";
  std::string option = "-c";
  std::string text = command;
  char* arguments[] = {shell.data(), option.data(), text.data(), nullptr};
  const int error = ::posix_spawn(&child, "/bin/sh", &actions, &attributes, arguments, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return error;
}

void killAndReap(pid_t child) {
  ::kill(-child, SIGKILL);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
}

// How the child ended: its wait status, or killed at the limit. The status is unknown
// when someone else reaped the child (SIGCHLD ignored).
struct CommandEnd {
  bool timedOut = false;
  std::optional<int> status;
};

CommandEnd waitForExit(pid_t child, std::chrono::milliseconds stallLimit) {
  const DeliveryDeadline deadline(stallLimit);
  for (;;) {
    int status = 0;
    const pid_t ended = ::waitpid(child, &status, WNOHANG);
    if (ended == child) return {false, status};
    if (ended < 0 && errno == EINTR) continue;
    if (ended < 0) return {};
    if (deadline.passed()) {
      killAndReap(child);
      return {true, std::nullopt};
    }
    std::this_thread::sleep_for(EXIT_POLL_INTERVAL);
  }
}

// The first line the command wrote, to say why it failed.
std::string firstOutputLine(int output) {
  char text[SHOWN_OUTPUT_BYTES];
  const ssize_t got = ::pread(output, text, sizeof text, 0);
  if (got <= 0) return {};
  std::string line(text, static_cast<size_t>(got));
  line = line.substr(0, line.find('\n'));
  return line.empty() ? line : ": " + line;
}

std::string describeStatus(int status) {
  if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "ended by signal " + std::to_string(WTERMSIG(status));
  return "ended abnormally";
}

PortResult judge(const PortResult& copied, const CommandEnd& end, const std::string& label,
                 int output) {
  if (!copied.ready) return PortResult::notReady(copied.problem + firstOutputLine(output));
  if (end.timedOut) return PortResult::notReady(label + ": did not finish within the time limit");
  if (!end.status) return PortResult::notReady(label + ": its exit status cannot be learnt");
  if (WIFEXITED(*end.status) && WEXITSTATUS(*end.status) == 0) return PortResult::success();
  return PortResult::notReady(label + ": " + describeStatus(*end.status) + firstOutputLine(output));
}

}  // namespace

PortResult deliverToCommand(const PrintSpool& spool, const std::string& command,
                            std::chrono::milliseconds stallLimit) {
  const std::string label = "|" + command;
  // "sh -c" with nothing to run succeeds at once, and the run would be lost.
  if (command.find_first_not_of(" \t\n") == std::string::npos) {
    return PortResult::notReady(label + ": no command is set");
  }
  CommandChannels channels;
  if (!openChannels(channels)) {
    return PortResult::notReady(label + ": cannot prepare its input: " + std::strerror(errno));
  }
  pid_t child = -1;
  if (const int error = spawnShell(command, channels, child); error != 0) {
    return PortResult::notReady(label + ": cannot start /bin/sh: " + std::strerror(error));
  }
  channels.closeInput(0);
  ::fcntl(channels.input[1], F_SETFL, ::fcntl(channels.input[1], F_GETFL) | O_NONBLOCK);
  PortResult copied;
  {
    BrokenPipeGuard guard;
    copied = copySpool(spool, channels.input[1], stallLimit, label);
  }
  channels.closeInput(1);
  // A command that stopped taking its input is stuck or gone: waiting once more for it
  // would only double the time the user waits.
  CommandEnd end;
  if (copied.ready) {
    end = waitForExit(child, stallLimit);
  } else {
    killAndReap(child);
  }
  return judge(copied, end, label, channels.output);
}

}  // namespace nytax::platform
