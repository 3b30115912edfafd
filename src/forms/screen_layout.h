#pragma once
// The 80 x 25 screen the forms are shown on (1-based rows and columns): its zones, and the
// texts the program writes around the page of a form, the form's title, the page counter
// and the function-key bar, written through ScreenWriter, so that the screen itself and
// whoever pictures a page without it write the same texts at the same places.
#include <array>
#include <cstdint>
#include <string_view>

namespace nytax {

constexpr int TITLE_ROW = 1;
constexpr int TITLE_AREA_LEFT = 20;  // the part of the top line that row-1 texts use
constexpr int TITLE_AREA_RIGHT = 58;
// The separator under the title: every screen leaves it to the frame, so a terminal of 24
// rows shows the screens without it.
constexpr int FRAME_SEPARATOR_ROW = 2;
// The rows a form's page is drawn in, between the frame above and the messages below.
constexpr int WORK_AREA_TOP = 3;
constexpr int WORK_AREA_BOTTOM = 22;
constexpr int STATUS_ROW = 24;
constexpr int KEY_BAR_ROW = 25;
// Each key takes this many columns of the bar: F1 in columns 1 to 8, F10 in 73 to 80.
constexpr int KEY_BAR_KEY_WIDTH = 8;
// The mark of a supported ("*") or overridden ("O") line stands this far left of its field.
constexpr int MARKER_OFFSET = 3;

// What a text around a page is, for the colour it is shown in.
enum class ScreenPart { FORM_TITLE, PAGE_COUNTER, KEY_NAME, KEY_LABEL };

class ScreenWriter {
 public:
  virtual ~ScreenWriter() = default;
  virtual void write(int row, int column, std::string_view text, ScreenPart part) = 0;
};

// The form's title centred on the title row (none when `title` is null), and
// "PAGE  n of  m" on the right of the status row.
void writeFormHeader(ScreenWriter& screen, const char* title, int page, int lastPage);

// F1 to F10 on the key bar, each with the label of its index in `labels` (key_labels.h); an
// index past the table shows no label.
void writeKeyBar(ScreenWriter& screen, const std::array<uint8_t, 10>& labels);

}  // namespace nytax
