// A small program on the terminal console, for the end-to-end tests of the terminal
// backend: it draws a double-line box and texts in colour, shows the DOS key code of each
// key pressed on row 2 and ends on F10. "A" makes it abort and "S" fault, to show that
// the terminal is given back on a crash too.
#include <sys/mman.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "platform/terminal_console.h"
#include "platform/video.h"

namespace {

using nytax::platform::Video;

constexpr int kF10 = 190;

void crashOn(int key) {
  if (key == 'A') std::abort();
  if (key == 'S') {
    // A page that may not be touched: a fault the processor raises.
    void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    *static_cast<volatile int*>(page) = 1;
  }
}

void putText(Video& video, int row, int column, const std::string& text, uint8_t attribute) {
  for (size_t i = 0; i < text.size(); ++i) {
    video.setCursorPosition(row, column + static_cast<int>(i));
    video.writeCharacterRun(static_cast<uint8_t>(text[i]), attribute, 1);
  }
}

void putRun(Video& video, int row, int column, uint8_t character, int count, uint8_t attribute) {
  video.setCursorPosition(row, column);
  video.writeCharacterRun(character, attribute, count);
}

// Rows 4..7, columns 1..20 (1-based): a double-line box in yellow on red.
void drawBox(Video& video) {
  constexpr uint8_t kBox = 0x4E;
  putRun(video, 3, 0, 0xC9, 1, kBox);
  putRun(video, 3, 1, 0xCD, 18, kBox);
  putRun(video, 3, 19, 0xBB, 1, kBox);
  for (int row = 4; row <= 5; ++row) {
    putRun(video, row, 0, 0xBA, 1, kBox);
    putRun(video, row, 1, ' ', 18, kBox);
    putRun(video, row, 19, 0xBA, 1, kBox);
  }
  putText(video, 4, 2, "Shades \xB0\xB1\xB2\xDB", kBox);
  putRun(video, 6, 0, 0xC8, 1, kBox);
  putRun(video, 6, 1, 0xCD, 18, kBox);
  putRun(video, 6, 19, 0xBC, 1, kBox);
}

void showKey(Video& video, int key, int keysRead) {
  putText(video, 1, 0, "key: " + std::to_string(key) + ".   ", 0x07);
  putText(video, 2, 0, "keys read: " + std::to_string(keysRead) + ".", 0x07);
  video.setCursorPosition(1, 12);
}

}  // namespace

int main() {
  try {
    nytax::platform::TerminalConsole console;
    Video video;
    video.clearRectangle(0, 0, 24, 79, 0x07);
    putText(video, 0, 2, "nytax89 terminal probe", 0x1E);
    putText(video, 8, 0, "Edit me", 0x70);
    putText(video, 24, 79, "Z", 0x07);
    drawBox(video);
    int keysRead = 0;
    showKey(video, 0, keysRead);
    for (;;) {
      console.present(video);
      auto key = console.waitForKey(1000);
      if (!key) continue;
      showKey(video, *key, ++keysRead);
      if (*key == kF10) return 0;
      crashOn(*key);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "term_probe: %s\n", error.what());
    return 8;
  }
}
