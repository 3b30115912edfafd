// Program entry: the platform on the terminal, one run of the program, the terminal given
// back however the run ends.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "cli/command_failure.h"
#include "cli/command_line.h"
#include "platform/dos_files.h"
#include "platform/ending_request.h"
#include "platform/folder_lock.h"
#include "platform/platform.h"
#include "platform/standard_descriptors.h"
#include "platform/terminal_console.h"
#include "platform/terminal_restore.h"
#include "session/memory_setting.h"
#include "startup/startup.h"
#include "ui/program.h"

namespace {

std::optional<std::string> environmentVariable(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

int fail(const char* reason) {
  nytax::platform::restoreTerminal();
  std::fprintf(stderr, "nytax89: %s\n", reason);
  return nytax::EXIT_FATAL;
}

// The farewell screen vanishes with the full-screen mode, so its words stay in the
// terminal's own output.
void repeatFarewell() {
  std::printf("%s\n%s  %s\n", nytax::FAREWELL_TEXT, nytax::PUBLISHER_ADDRESS,
              nytax::PUBLISHER_POSTAL_CODE);
}

constexpr const char* ALREADY_RUNNING = "nytax89 is already running in this folder";

// The descriptor the run cannot do without that was closed at start; none when all were open.
const char* closedStandardStream(const nytax::platform::StandardDescriptors& found,
                                 bool commandLine) {
  if (found.outputClosed) return "standard output is closed";
  if (found.errorClosed && commandLine) return "standard error is closed";
  return nullptr;
}

int run(uint32_t memory) {
  nytax::platform::rememberTerminalModes();
  nytax::platform::TerminalConsole console;
  nytax::platform::installTerminalRestore();
  nytax::platform::acceptEndingRequests(true);
  nytax::platform::Platform platform(
      console, std::make_unique<nytax::platform::DosFiles>(std::filesystem::current_path(),
                                                           environmentVariable));
  platform.largestFreeParagraphs = memory;
  nytax::Program program(platform);
  const int code = nytax::runProgram(program);
  nytax::platform::restoreTerminal();
  if (code == nytax::EXIT_NORMAL) repeatFarewell();
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  // Before any file is opened, so that none is given the number of a closed one. The screen
  // is standard output, so the interactive program cannot start without it; a subcommand
  // needs its standard error too, for what it reports.
  const bool commandLine = argc > 1;
  if (const char* closed =
          closedStandardStream(nytax::platform::holdStandardDescriptors(), commandLine)) {
    std::fprintf(stderr, "nytax89: %s\n", closed);
    return commandLine ? nytax::cli::EXIT_FILE_ERROR : nytax::EXIT_FATAL;
  }
  // With arguments the program runs a subcommand and never opens the terminal.
  if (commandLine) return nytax::cli::runCommandLine(argc, argv);
  uint32_t memory = nytax::LARGEST_BLOCK_PARAGRAPHS;
  if (auto setting = environmentVariable(nytax::MEMORY_VARIABLE)) {
    auto parsed = nytax::parseMemorySetting(*setting);
    if (!parsed) return fail(nytax::memorySettingError(*setting).c_str());
    memory = *parsed;
  }
  // Before the terminal or any file is touched: a second program here would share the
  // work file and the options file of the first.
  nytax::platform::FolderLock folderLock;
  if (!folderLock.acquire(std::filesystem::current_path())) {
    std::fprintf(stderr, "%s\n", ALREADY_RUNNING);
    return nytax::EXIT_FATAL;
  }
  try {
    return run(memory);
  } catch (const nytax::FatalStartupError& error) {
    return fail(error.what());
  } catch (const std::exception& error) {
    return fail(error.what());
  }
}
