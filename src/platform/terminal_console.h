#pragma once
// The console on a real terminal, through ncursesw: the video buffer drawn with its
// code page 437 glyphs and PC colours, keys read as DOS key codes, the mouse where the
// terminal reports it (unless NYTAX89_MOUSE=0), Ctrl-Z, the host's clock. One exists at a
// time; its destructor gives the terminal back as the user had it.
#include <memory>
#include <optional>

#include "platform/console.h"
#include "platform/terminal_keyboard.h"
#include "platform/terminal_painter.h"

struct screen;

namespace nytax::platform {

class TerminalConsole : public Console, private KeyboardScreen {
 public:
  // Takes over the terminal of standard input and output; throws std::runtime_error when
  // there is no usable terminal.
  TerminalConsole();
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  void present(const Video& video) override;
  std::optional<int> waitForKey(int timeoutMs) override;
  bool keyWaiting() override;
  bool waitUntilKeyWaiting(int timeoutMs) override;
  bool pauseFor(int milliseconds) override;
  void bell() override;
  void leaveOutWhenShort(int row) override;
  DateTime now() override;
  std::optional<uint16_t> hostLockState() override;

  // True when the user's locale was not UTF-8 and a UTF-8 one was set for the glyphs.
  bool localeSwitched() const { return localeSwitched_; }

 private:
  void resized() override;
  bool shown() const override;
  void suspend() override;
  std::optional<int> bufferRowAt(int terminalRow) const override;

  bool localeSwitched_ = false;
  bool mouseOn_ = false;
  screen* screen_ = nullptr;
  bool consoleReportsLocks_ = false;
  std::unique_ptr<TerminalPainter> painter_;
  TerminalKeyboard keyboard_;
};

}  // namespace nytax::platform
