#include "platform/command_delivery.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#include "platform/broken_pipe_guard.h"
#include "platform/delivery_deadline.h"
#include "platform/spool_copy.h"

extern char** environ;

namespace nytax::platform {
namespace {

constexpr auto EXIT_POLL_INTERVAL = std::chrono::milliseconds(5);
// What the command writes is read as it comes: the start is kept to explain a failure, the
// rest thrown away, so a command that writes without end costs no disk or memory.
constexpr size_t SHOWN_OUTPUT_BYTES = 200;
constexpr int DRAIN_READS = 16;
// Signals the program handles or ignores itself; the command starts with their defaults,
// since an ignored disposition would otherwise survive the exec.
constexpr int RESET_SIGNALS[] = {SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGCHLD};

// The pipes to the command's input and from its output, closed on every way out.
struct CommandChannels {
  int input[2] = {-1, -1};
  int output[2] = {-1, -1};

  ~CommandChannels() {
    for (int descriptor : {input[0], input[1], output[0], output[1]}) {
      if (descriptor >= 0) ::close(descriptor);
    }
  }
  static void closeEnd(int (&pipe)[2], int end) {
    if (pipe[end] >= 0) ::close(pipe[end]);
    pipe[end] = -1;
  }
};

bool openChannels(CommandChannels& channels) {
  if (::pipe2(channels.input, O_CLOEXEC) != 0) return false;
  if (::pipe2(channels.output, O_CLOEXEC) != 0) return false;
  ::fcntl(channels.output[0], F_SETFL, ::fcntl(channels.output[0], F_GETFL) | O_NONBLOCK);
  return true;
}

// The start of the command's output, read without waiting whenever it has some.
class OutputStart {
 public:
  explicit OutputStart(int descriptor) : descriptor_(descriptor) {}

  // Reads what is there, at most a pipe's fill so that a command that writes without end
  // cannot keep the reader here; false once the output has ended (or cannot be read).
  bool drain() {
    char block[4096];
    for (int reads = 0; reads < DRAIN_READS; ++reads) {
      const ssize_t got = ::read(descriptor_, block, sizeof block);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK;
      if (got == 0) return false;
      const size_t room = SHOWN_OUTPUT_BYTES - std::min(kept_.size(), SHOWN_OUTPUT_BYTES);
      kept_.append(block, std::min(room, static_cast<size_t>(got)));
    }
    return true;
  }

  // The first line the command wrote, to say why it failed.
  std::string firstLine() const {
    const std::string line = kept_.substr(0, kept_.find('\n'));
    return line.empty() ? line : ": " + line;
  }

  SideOutput side() {
    return SideOutput{descriptor_, [this] { return drain(); }};
  }

 private:
  int descriptor_;
  std::string kept_;
};

// The child gets the pipe as standard input and the output file as standard output and
// error, and a process group of its own, so that a stuck pipeline can be killed whole.
int spawnShell(const std::string& command, const CommandChannels& channels, pid_t& child) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, channels.input[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, channels.output[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, channels.output[1], STDERR_FILENO);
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

CommandEnd waitForExit(pid_t child, std::chrono::milliseconds stallLimit, OutputStart& output) {
  const DeliveryDeadline deadline(stallLimit);
  for (;;) {
    output.drain();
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

std::string describeStatus(int status) {
  if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "ended by signal " + std::to_string(WTERMSIG(status));
  return "ended abnormally";
}

PortResult judge(const PortResult& copied, const CommandEnd& end, const std::string& label,
                 const OutputStart& output) {
  if (!copied.ready) return PortResult::notReady(copied.problem + output.firstLine());
  if (end.timedOut) return PortResult::notReady(label + ": did not finish within the time limit");
  if (!end.status) return PortResult::notReady(label + ": its exit status cannot be learnt");
  if (WIFEXITED(*end.status) && WEXITSTATUS(*end.status) == 0) return PortResult::success();
  return PortResult::notReady(label + ": " + describeStatus(*end.status) + output.firstLine());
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
  CommandChannels::closeEnd(channels.input, 0);
  CommandChannels::closeEnd(channels.output, 1);
  ::fcntl(channels.input[1], F_SETFL, ::fcntl(channels.input[1], F_GETFL) | O_NONBLOCK);
  OutputStart output(channels.output[0]);
  PortResult copied;
  {
    BrokenPipeGuard guard;
    copied = copySpool(spool, channels.input[1], stallLimit, label, output.side());
  }
  CommandChannels::closeEnd(channels.input, 1);
  // A command that stopped taking its input is stuck or gone: waiting once more for it
  // would only double the time the user waits.
  CommandEnd end;
  if (copied.ready) {
    end = waitForExit(child, stallLimit, output);
  } else {
    killAndReap(child);
  }
  output.drain();
  return judge(copied, end, label, output);
}

}  // namespace nytax::platform
