#pragma once
// A page of a compiled form as form entry draws it for a new, empty copy: the frame of the
// main screen around it, the form's title, its texts, its fields as they show when empty,
// the page counter and the key bar, as 25 rows of 80 PC characters. The texts around the
// page and the fields' values are written as the program writes them on its screen.
#include <array>
#include <cstddef>
#include <string>

#include "platform/video.h"
#include "screens/screen_source.h"

namespace nytax::screens {

constexpr int RENDER_ROWS = platform::SCREEN_ROWS;
constexpr int RENDER_COLUMNS = platform::SCREEN_COLUMNS;

// Row r of the screen is element r - 1, each 80 PC bytes.
using RenderedScreen = std::array<std::string, RENDER_ROWS>;

struct RenderOptions {
  const ScreenSource* frame = nullptr;  // the main screen, whose page 1 frames every form
  std::string title;                    // the form's title, centred on row 1
  bool supportMarks = false;            // "*" left of every line that takes a supporting form
};

// Page `pageIndex` (0 for the source's first page) of `source`.
RenderedScreen renderFormPage(const ScreenSource& source, size_t pageIndex,
                              const RenderOptions& options);

// The screen as UTF-8 text, one line per row, trailing blanks removed.
std::string renderedScreenText(const RenderedScreen& screen);

}  // namespace nytax::screens
