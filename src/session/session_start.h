#pragma once
// The start of a run on the program's forms, with a screen or without: the host's file
// settings, the catalogue, the options of "RO89.OPT", the memory plan, the main screen and
// the work file's path. A step that cannot be done is a fatal start-up error.
#include <cstdint>
#include <stdexcept>

namespace nytax {
struct FormStore;
struct ReturnStore;

constexpr int EXIT_FATAL = 8;

// Paragraphs of screen cache the memory plan adds when memory allows.
constexpr uint32_t SCREEN_CACHE_PARAGRAPHS = 3000;

// A fatal start-up error: the run cannot go on. Its text is the message's.
class FatalStartupError : public std::runtime_error {
 public:
  explicit FatalStartupError(int messageNumber);
  int messageNumber() const { return messageNumber_; }

 private:
  int messageNumber_;
};

// Before any file is read: a critical error of the host's files is recorded and fails the
// call, and the "pdf:FOLDER" printer ports render with the render layer's renderer.
void prepareHost(FormStore& forms);
// Reads the catalogue; FatalStartupError when it cannot be read.
void requireCatalogue(FormStore& forms);
// The return in memory has a blank name and description, and the return list is read
// again before it is shown.
void blankReturnNames(ReturnStore& returns);
// One block for the save areas of form types 2 to 13 and, when memory allows, the screen
// cache behind them; FatalStartupError when memory is refused.
void planMemory(FormStore& forms);
// Loads the main screen with the options read, else with the default options (which then
// replace them); false when it loads with neither.
bool loadMainScreen(FormStore& forms);

// The whole start of a run without a screen, as the interactive start-up does it. When the
// catalogue or the main screen is missing or memory is refused, the message goes to the
// notices and the start leaves as FatalStartupError.
void startSession(ReturnStore& returns);

}  // namespace nytax
