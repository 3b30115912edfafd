#pragma once
// The state of one run of the program. One Program owns every concern's state; there is
// no other mutable global, so a test builds a fresh Program on the headless console. Each
// layer's code takes the part of it that layer owns: the form store, the return files, the
// print run, and here the screen.
#include <array>

#include "platform/platform.h"
#include "print/print_store.h"
#include "ui/screen_notices.h"
#include "ui/ui_state.h"

namespace nytax {

struct Program : PrintStore {
  explicit Program(platform::Platform& platform) : PrintStore(platform), screenNotices(*this) {
    notices = &screenNotices;
  }

  platform::Video& video() { return platform.video; }

  ScreenState screen;
  UiState ui;

  // The one-character value of the main screen's first field (the main menu's choice).
  std::array<char, 2> menuChoice{' ', '\0'};

 private:
  ScreenNotices screenNotices;
};

}  // namespace nytax
