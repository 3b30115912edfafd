#include "platform/terminal_keyboard.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <chrono>
#include <csignal>
#include <string>

#include "platform/ending_request.h"
#include "platform/input_end.h"
#include "platform/key_mapping.h"
#include "platform/terminal_mouse.h"

namespace nytax::platform {

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kEsc = 27;
constexpr int kCtrlC = 3;
constexpr int kCtrlZ = 26;

// One event of the terminal: a character, a curses key code, or nothing in time.
struct Event {
  enum Kind { NONE, CHARACTER, CODE } kind = NONE;
  int value = 0;
};

Event nextEvent(int timeoutMs) {
  wtimeout(stdscr, timeoutMs);
  wint_t value = 0;
  int result = wget_wch(stdscr, &value);
  if (result == OK) return {Event::CHARACTER, static_cast<int>(value)};
  if (result == KEY_CODE_YES) return {Event::CODE, static_cast<int>(value)};
  return {};
}

int millisecondsUntil(Clock::time_point deadline) {
  auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace

void defineMissingKeySequences() {
  for (const KeySequence& entry : knownKeySequences()) {
    if (key_defined(entry.sequence.c_str()) == 0) {
      define_key(entry.sequence.c_str(), DEFINED_KEY_BASE + entry.dosKey);
    }
  }
}

std::optional<int> TerminalKeyboard::onTheScreen(std::optional<MouseReport> terminalReport) const {
  if (!mouseReportsTaken_ || !terminalReport || terminalReport->column >= SCREEN_COLUMNS) {
    return std::nullopt;
  }
  const std::optional<int> row = screen_.bufferRowAt(terminalReport->row);
  if (!row) return std::nullopt;
  return mouseReportCode({terminalReport->action, *row, terminalReport->column});
}

std::optional<int> TerminalKeyboard::keyForCode(int code) {
  if (code == KEY_RESIZE) {
    screen_.resized();
    return std::nullopt;
  }
  if (code == KEY_MOUSE) return onTheScreen(takeCursesMouseEvent());
  if (code > DEFINED_KEY_BASE) return code - DEFINED_KEY_BASE;
  const char* name = keyname(code);
  if (name == nullptr) return std::nullopt;
  return dosKeyForKeyName(name);
}

// A sequence curses does not know arrives as Esc and its characters one by one. An SGR
// mouse report (ESC [ < ...), which curses does not know where the terminal description
// names another form, is read here; any other sequence is dropped whole, so that an unknown
// key does nothing rather than acting as Esc followed by typing.
std::optional<int> TerminalKeyboard::afterControlSequence() {
  std::string parameters;
  for (;;) {
    Event event = nextEvent(0);
    if (event.kind != Event::CHARACTER) return std::nullopt;
    if (event.value >= 0x40 && event.value <= 0x7E) {  // the final character
      if (!parameters.starts_with('<')) return std::nullopt;
      return onTheScreen(
          parseSgrMouse(std::string_view(parameters).substr(1), static_cast<char>(event.value)));
    }
    parameters += static_cast<char>(event.value);
  }
}

// Esc alone answers at once (after the short escape delay curses waits for the rest of a
// sequence). A character that arrived together with it is Alt held with that character.
std::optional<int> TerminalKeyboard::afterEscape() {
  Event next = nextEvent(0);
  if (next.kind == Event::NONE) return kEsc;
  if (next.kind == Event::CHARACTER) {
    if (next.value == '[') return afterControlSequence();
    if (next.value == 'O') {
      nextEvent(0);  // an unknown key of the SS3 form: its one character
      return std::nullopt;
    }
    if (auto alt = dosKeyForAltCharacter(static_cast<char32_t>(next.value))) return alt;
    if (auto key = dosKeyForCharacter(static_cast<char32_t>(next.value))) pending_.push_back(*key);
    return kEsc;
  }
  if (auto key = keyForCode(next.value)) pending_.push_back(*key);
  return kEsc;
}

std::optional<int> TerminalKeyboard::readEvent(int timeoutMs) {
  Event event = nextEvent(timeoutMs);
  switch (event.kind) {
    case Event::NONE:
      if (inputHasEnded(inputDescriptor_)) requestEnding(SIGHUP);
      return std::nullopt;
    case Event::CODE:
      return keyForCode(event.value);
    case Event::CHARACTER: {
      if (event.value == kEsc) return afterEscape();
      if (event.value == kCtrlZ) {
        screen_.suspend();
        return std::nullopt;
      }
      auto key = dosKeyForCharacter(static_cast<char32_t>(event.value));
      // A character the code page lacks (the euro sign) cannot be typed: the bell says so.
      if (!key) refuseKey();
      return key;
    }
  }
  return std::nullopt;
}

std::optional<int> TerminalKeyboard::read(int timeoutMs) {
  Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    if (!pending_.empty()) {
      int key = pending_.front();
      pending_.pop_front();
      return key;
    }
    int wait = timeoutMs < 0 ? -1 : millisecondsUntil(deadline);
    if (auto key = readEvent(wait)) {
      if (screen_.shown()) return key;
      pending_.clear();  // a key that came with the dropped one goes with it
      if (!endsUnseen(*key) && !mouseReportOf(*key)) refuseKey();
    }
    // Input that has ended answers every wait at once: the request to end is for the
    // caller to see now, not after a busy wait.
    if (pendingEnding() != 0) return std::nullopt;
    if (timeoutMs >= 0 && Clock::now() >= deadline && pending_.empty()) return std::nullopt;
  }
}

void TerminalKeyboard::holdFor(int milliseconds) {
  Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
  for (int wait = milliseconds; wait > 0; wait = millisecondsUntil(deadline)) {
    // A key that brought another with it (Esc before Alt's character) stands before it.
    const size_t before = pending_.size();
    if (auto key = readEvent(wait)) {
      if (screen_.shown()) {
        pending_.insert(pending_.begin() + static_cast<std::ptrdiff_t>(before), *key);
      } else {
        pending_.resize(before);
        if (!endsUnseen(*key) && !mouseReportOf(*key)) refuseKey();
      }
    }
  }
}

// A key the screen cannot take rings the bell, so the user knows it was not taken.
void TerminalKeyboard::refuseKey() { ::beep(); }

// While the terminal is too small to show the screen, Ctrl-C and Esc are the way out that
// needs no other shell: the program ends as on a hang-up, which keeps unsaved work.
bool TerminalKeyboard::endsUnseen(int key) {
  if (key != kCtrlC && key != kEsc) return false;
  requestEnding(SIGHUP);
  return true;
}

bool TerminalKeyboard::waitUntilWaiting(int timeoutMs) {
  if (!pending_.empty()) return true;
  auto key = read(timeoutMs);
  if (!key) return false;
  pending_.push_front(*key);
  return true;
}

}  // namespace nytax::platform
