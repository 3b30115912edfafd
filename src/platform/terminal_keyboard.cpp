#include "platform/terminal_keyboard.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "platform/key_mapping.h"

namespace nytax::platform {

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kEsc = 27;

// One event of the terminal: a character, a curses key code, or nothing in time.
struct Event {
  enum Kind { NONE, CHARACTER, CODE, INPUT_ENDED } kind = NONE;
  int value = 0;
};

// Curses reports the end of the terminal's input (stdin closed or at end of file, a
// pseudo-terminal gone without a hang-up) as it reports a wait that timed out, at once and
// again on every read. Input that has ended reads as ready with nothing to read.
bool inputHasEnded(int descriptor) {
  pollfd input{descriptor, POLLIN, 0};
  if (::poll(&input, 1, 0) < 0) return true;
  if (input.revents & (POLLHUP | POLLERR | POLLNVAL)) return true;
  if (!(input.revents & POLLIN)) return false;
  int waiting = 0;
  return ::ioctl(descriptor, FIONREAD, &waiting) != 0 || waiting == 0;
}

// The program waiting for a key ends as on a hang-up. Should the hang-up's handling
// return, the wait is not turned into a busy loop.
void endOfInput(int timeoutMs) {
  std::raise(SIGHUP);
  std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs < 0 ? 1000 : timeoutMs));
}

Event nextEvent(int timeoutMs, int inputDescriptor) {
  wtimeout(stdscr, timeoutMs);
  wint_t value = 0;
  int result = wget_wch(stdscr, &value);
  if (result == OK) return {Event::CHARACTER, static_cast<int>(value)};
  if (result == KEY_CODE_YES) return {Event::CODE, static_cast<int>(value)};
  if (inputHasEnded(inputDescriptor)) return {Event::INPUT_ENDED, 0};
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

std::optional<int> TerminalKeyboard::keyForCode(int code) {
  if (code == KEY_RESIZE) {
    onResize_();
    return std::nullopt;
  }
  if (code > DEFINED_KEY_BASE) return code - DEFINED_KEY_BASE;
  const char* name = keyname(code);
  if (name == nullptr) return std::nullopt;
  return dosKeyForKeyName(name);
}

// A sequence curses does not know arrives as Esc and its characters one by one. Its
// characters are dropped, so that an unknown key does nothing rather than acting as Esc
// followed by typing.
void TerminalKeyboard::skipUnknownSequence(int introducer) {
  if (introducer == 'O') {
    nextEvent(0, inputDescriptor_);
    return;
  }
  for (;;) {
    Event event = nextEvent(0, inputDescriptor_);
    if (event.kind != Event::CHARACTER) return;
    if (event.value >= 0x40 && event.value <= 0x7E) return;  // the final character
  }
}

// Esc alone answers at once (after the short escape delay curses waits for the rest of a
// sequence). A character that arrived together with it is Alt held with that character.
std::optional<int> TerminalKeyboard::afterEscape() {
  Event next = nextEvent(0, inputDescriptor_);
  if (next.kind == Event::NONE) return kEsc;
  if (next.kind == Event::CHARACTER) {
    if (next.value == '[' || next.value == 'O') {
      skipUnknownSequence(next.value);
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
  Event event = nextEvent(timeoutMs, inputDescriptor_);
  switch (event.kind) {
    case Event::NONE:
      return std::nullopt;
    case Event::INPUT_ENDED:
      inputEnded_ = true;
      return std::nullopt;
    case Event::CODE:
      return keyForCode(event.value);
    case Event::CHARACTER:
      if (event.value == kEsc) return afterEscape();
      return dosKeyForCharacter(static_cast<char32_t>(event.value));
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
    auto event = readEvent(wait);
    if (inputEnded_) endOfInput(wait);
    if (auto key = event) {
      if (screenShown_()) return key;
      pending_.clear();  // a key that came with the dropped one goes with it
      refuseKey();
    }
    if (timeoutMs >= 0 && Clock::now() >= deadline && pending_.empty()) return std::nullopt;
  }
}

void TerminalKeyboard::holdFor(int milliseconds) {
  Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
  for (int wait = milliseconds; wait > 0; wait = millisecondsUntil(deadline)) {
    // A key that brought another with it (Esc before Alt's character) stands before it.
    const size_t before = pending_.size();
    auto event = readEvent(wait);
    // A hold is no wait for a key: with the input at its end the time just passes.
    if (inputEnded_) std::this_thread::sleep_for(std::chrono::milliseconds(wait));
    if (auto key = event) {
      if (screenShown_()) {
        pending_.insert(pending_.begin() + static_cast<std::ptrdiff_t>(before), *key);
      } else {
        pending_.resize(before);
        refuseKey();
      }
    }
  }
}

// A key the screen cannot take rings the bell, so the user knows it was not taken.
void TerminalKeyboard::refuseKey() { ::beep(); }

bool TerminalKeyboard::waitUntilWaiting(int timeoutMs) {
  if (!pending_.empty()) return true;
  auto key = read(timeoutMs);
  if (!key) return false;
  pending_.push_front(*key);
  return true;
}

}  // namespace nytax::platform
