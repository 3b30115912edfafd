#pragma once
// Program start-up and shutdown: the start-up sequence with its memory plan, fatal
// start-up errors, and the farewell that writes the options back and removes the work
// file.
#include <cstdint>
#include <stdexcept>

namespace nytax {
struct Program;

constexpr int EXIT_NORMAL = 0;
constexpr int EXIT_FATAL = 8;

constexpr const char* WORK_FILE_BASE_NAME = "TEMP!";
constexpr const char* WORK_FILE_EXTENSION = ".S89";
// Paragraphs of screen cache the memory plan adds when memory allows.
constexpr uint32_t SCREEN_CACHE_PARAGRAPHS = 3000;

// A fatal start-up error: its message has been shown on the status row and the cursor
// shape restored. Program entry ends the program with EXIT_FATAL.
class FatalStartupError : public std::runtime_error {
 public:
  explicit FatalStartupError(int messageNumber);
  int messageNumber() const { return messageNumber_; }

 private:
  int messageNumber_;
};

// Shows the message, restores the cursor shape saved at start-up and throws
// FatalStartupError.
[[noreturn]] void fatalError(Program& program, int messageNumber);

// The start-up sequence; throws FatalStartupError when the catalogue or the main-menu
// screen is missing or memory is refused.
void startUp(Program& program);
// One block for the save areas of form types 2 to 13 and, when memory allows, the screen
// cache behind them.
void planMemory(Program& program);
// Writes the options back, removes the work file and shows the farewell screen.
void sayFarewell(Program& program);

// Closes and removes the work file.
void removeWorkFile(Program& program);
// The end when the program was asked to end (platform::ProgramEnding): unsaved work is
// kept in its rescue file and the work file removed; "RO89.OPT" stays as it was.
void endOnRequest(Program& program);

// Start-up, the main menu until the user quits, the farewell: EXIT_NORMAL. Asked to end,
// endOnRequest and 128 + the signal. A fatal start-up error leaves as FatalStartupError.
int runProgram(Program& program);

// The farewell screen's lines, also for the terminal once it is restored.
constexpr const char* FAREWELL_TEXT = "THANK YOU for using Orvale";
constexpr const char* PUBLISHER_ADDRESS = "Orvale Software, P.O. Box 8900, Albany, NY";
constexpr const char* PUBLISHER_POSTAL_CODE = "12208";

}  // namespace nytax
