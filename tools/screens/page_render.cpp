/*
 * Draws a form page into a grid of characters as a new copy would show it. The frame's texts come
 * first, then the page's texts, its blank fields, the header and the key bar; where they overlap,
 * the later write wins. Canvas implements the ScreenWriter interface, so the header and key bar
 * routines can draw on it directly.
 */
#include "screens/page_render.h"

#include <array>
#include <string_view>

#include "forms/field_display.h"
#include "forms/field_kinds.h"
#include "forms/field_value.h"
#include "forms/form_lines.h"
#include "forms/form_type.h"
#include "forms/key_labels.h"
#include "forms/main_screen_pages.h"
#include "forms/screen_layout.h"
#include "screens/pc_characters.h"

namespace nytax::screens {
namespace {

class Canvas final : public ScreenWriter {
 public:
  Canvas() { screen_.fill(std::string(RENDER_COLUMNS, ' ')); }

  // Like the program, a text running past column 80 is cut at the screen's edge.
  void write(int row, int column, std::string_view text, ScreenPart = {}) override {
    if (row < 1 || row > RENDER_ROWS) return;
    for (size_t i = 0; i < text.size(); ++i) {
      // Clipping is done per character, so a text that starts left of the screen still shows the
      // rest: "ABCD" at column -1 leaves "CD".
      const int c = column + static_cast<int>(i);
      if (c >= 1 && c <= RENDER_COLUMNS) screen_[row - 1][c - 1] = text[i];
    }
  }

  const RenderedScreen& screen() const { return screen_; }

 private:
  RenderedScreen screen_;
};

void drawTexts(Canvas& canvas, const SourcePage& page) {
  for (const SourceText& text : page.texts) canvas.write(text.row, text.column, text.text);
}

// A new main form starts as filing status "1".
bool isFilingStatus(const ScreenSource& source, const SourceField& field) {
  if (field.kind != 'B') return false;
  if (source.formType == FORM_RESIDENT) return field.index == lines::it201::filing_status;
  if (source.formType == FORM_NONRESIDENT) return field.index == lines::it203::filing_status;
  return false;
}

// What a field of a new copy shows: its blank value as a page shows it.
std::string emptyFieldText(const ScreenSource& source, const SourceField& field) {
  // The width is held in one byte, so 256 bytes cover the widest field.
  std::array<uint8_t, 256> storage{};
  FieldDescriptor blank;
  blank.kind = kindCodeOfLetter(static_cast<uint8_t>(field.kind));
  blank.width = static_cast<uint8_t>(field.width);
  blank.storage = storage.data();
  blankField(blank);
  // Set after blanking, which would otherwise replace it.
  if (isFilingStatus(source, field)) storage[0] = '1';
  char text[FIELD_TEXT_SIZE];
  if (fieldValueText(blank, text)) return text;
  // When no text is produced for the field, its first stored byte is shown as a single character.
  return std::string(1, static_cast<char>(storage[0]));
}

void drawFields(Canvas& canvas, const ScreenSource& source, const SourcePage& page,
                bool supportMarks) {
  for (const SourceField& field : page.fields) {
    // A missing support type and a type of 0 both mean that no mark is drawn.
    if (supportMarks && field.support && *field.support != 0) {
      canvas.write(field.row, field.column - MARKER_OFFSET, "*");
    }
    canvas.write(field.row, field.column, emptyFieldText(source, field));
  }
}

void drawFrame(Canvas& canvas, const ScreenSource& frame) {
  for (const SourcePage& page : frame.pages) {
    if (page.number == MAIN_FRAME_PAGE) drawTexts(canvas, page);
  }
}

}  // namespace

RenderedScreen renderFormPage(const ScreenSource& source, size_t pageIndex,
                              const RenderOptions& options) {
  Canvas canvas;
  if (options.frame != nullptr) drawFrame(canvas, *options.frame);
  // An index past the last page is no fault: the result then holds just the frame, if given, and
  // the key bar.
  if (pageIndex < source.pages.size()) {
    const SourcePage& page = source.pages[pageIndex];
    drawTexts(canvas, page);
    drawFields(canvas, source, page, options.supportMarks);
    const char* title = options.title.empty() ? nullptr : options.title.c_str();
    writeFormHeader(canvas, title, page.number, static_cast<int>(source.pages.size()));
  }
  writeKeyBar(canvas, FORM_ENTRY_LABELS);
  return canvas.screen();
}

std::string renderedScreenText(const RenderedScreen& screen) {
  std::string out;
  for (const std::string& row : screen) {
    std::string line = pcBytesToUtf8(row);
    // In a row of blanks nothing is found, and npos + 1 wraps to 0, so the whole row is erased and
    // an empty line remains.
    line.erase(line.find_last_not_of(' ') + 1);
    out += line + "\n";
  }
  return out;
}

}  // namespace nytax::screens
