/*
 * Draws a form page as it looks before anything is entered, on a Canvas of blank rows.
 * renderFormPage paints in layers: frame, page texts, fields, header and, last, the key bar. A
 * later layer overwrites an earlier one, so the order of the calls decides what stays visible.
 * renderedScreenText then turns the finished screen into UTF-8.
 */
#include "screens/page_render.h"

#include <string_view>

#include "screens/pc_characters.h"
#include "ui/function_key_sets.h"
#include "ui/messages.h"

namespace nytax::screens {
namespace {

constexpr int MAIN_SCREEN_FRAME_PAGE = 1;
constexpr int TITLE_ROW = 1;
constexpr int STATUS_ROW = 24;
constexpr int KEY_BAR_ROW = 25;
constexpr int FILING_STATUS_ROW = 18;  // a new main form starts as status '1'
constexpr int KEY_SLOT = 8;            // "F1" and a six-character label
// "PAGE  1 of  7" on the status row: the words and the two right-aligned numbers.
constexpr int PAGE_WORD_COLUMN = 67;
constexpr int PAGE_NUMBER_COLUMN = 72;
constexpr int PAGE_OF_COLUMN = 74;
constexpr int PAGE_COUNT_COLUMN = 78;

class Canvas {
 public:
  // Rows start at full width and write only replaces characters, so each row stays 80 bytes long.
  Canvas() { screen_.fill(std::string(RENDER_COLUMNS, ' ')); }

  // Like the program, a text running past column 80 is cut at the screen's edge.
  void write(int row, int column, std::string_view text) {
    if (row < 1 || row > RENDER_ROWS) return;
    for (size_t i = 0; i < text.size(); ++i) {
      const int c = column + static_cast<int>(i);
      // The check is made for each character, so a text that starts left of column 1 loses only
      // its first characters.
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

bool isMainForm(int formType) { return formType == 1 || formType == 11; }

// What a field of a new copy shows: blank texts as underscores, blank characters, the
// "0.00" of the kinds that show a zero, and nothing for the other numbers.
std::string emptyFieldText(const ScreenSource& source, const SourceField& field) {
  const size_t width = static_cast<size_t>(field.width);
  switch (field.kind) {
    case 'A':
      return std::string(width, '_');
    case 'B':
      if (isMainForm(source.formType) && field.index == FILING_STATUS_ROW) return "1";
      return " ";
    case 'Y':
      return "_";
    case 'Z':
    case '@':
      // Width 10 gives six blanks and "0.00". Below 4 the zero does not fit, and width - 4 would
      // wrap around as an unsigned number.
      return width < 4 ? std::string(width, ' ') : std::string(width - 4, ' ') + "0.00";
    default:
      return std::string(width, ' ');
  }
}

void drawFields(Canvas& canvas, const ScreenSource& source, const SourcePage& page,
                bool supportMarks) {
  for (const SourceField& field : page.fields) {
    if (supportMarks && field.support && *field.support != 0) {
      // A field that starts in column 3 or before shows no mark, since write drops columns below
      // 1.
      canvas.write(field.row, field.column - 3, "*");
    }
    canvas.write(field.row, field.column, emptyFieldText(source, field));
  }
}

void drawFrame(Canvas& canvas, const ScreenSource& frame) {
  for (const SourcePage& page : frame.pages) {
    // Only the texts of the frame are drawn; its fields are left out.
    if (page.number == MAIN_SCREEN_FRAME_PAGE) drawTexts(canvas, page);
  }
}

std::string rightAligned(int value, size_t width) {
  std::string digits = std::to_string(value);
  return digits.size() >= width ? digits : std::string(width - digits.size(), ' ') + digits;
}

void drawHeader(Canvas& canvas, const std::string& title, int page, int pageCount) {
  if (!title.empty()) {
    // A title of 20 bytes starts in column 30. The length is in bytes, so centring relies on one
    // byte per character.
    canvas.write(TITLE_ROW, (RENDER_COLUMNS - static_cast<int>(title.size())) / 2, title);
  }
  canvas.write(STATUS_ROW, PAGE_WORD_COLUMN, "PAGE ");
  canvas.write(STATUS_ROW, PAGE_NUMBER_COLUMN, rightAligned(page, 2));
  canvas.write(STATUS_ROW, PAGE_OF_COLUMN, " of ");
  canvas.write(STATUS_ROW, PAGE_COUNT_COLUMN, rightAligned(pageCount, 2));
}

void drawKeyBar(Canvas& canvas) {
  for (int k = 1; k <= 10; ++k) {
    const int column = KEY_SLOT * (k - 1) + 1;
    // The tenth key is written "F0", which keeps each key name at two characters. Slots start in
    // columns 1, 9 and so on to 73, so the last label fills columns 75 to 80.
    canvas.write(KEY_BAR_ROW, column, "F" + std::to_string(k % 10));
    const uint8_t label = FORM_ENTRY_KEYS.labels[static_cast<size_t>(k - 1)];
    // A label number of 0 means an unused key; the blanks wipe out whatever an earlier layer put
    // there.
    canvas.write(KEY_BAR_ROW, column + 2, label == 0 ? "      " : keyLabel(label));
  }
}

}  // namespace

RenderedScreen renderFormPage(const ScreenSource& source, size_t pageIndex,
                              const RenderOptions& options) {
  Canvas canvas;
  if (options.frame != nullptr) drawFrame(canvas, *options.frame);
  // An index past the last page is no error: the result then holds just the frame, if given, and
  // the key bar.
  if (pageIndex < source.pages.size()) {
    const SourcePage& page = source.pages[pageIndex];
    drawTexts(canvas, page);
    drawFields(canvas, source, page, options.supportMarks);
    drawHeader(canvas, options.title, page.number, static_cast<int>(source.pages.size()));
  }
  drawKeyBar(canvas);
  return canvas.screen();
}

std::string renderedScreenText(const RenderedScreen& screen) {
  std::string out;
  for (const std::string& row : screen) {
    std::string line = pcBytesToUtf8(row);
    // On a blank row the search gives npos, and npos + 1 is 0, so the whole line is erased and
    // only its line break remains.
    line.erase(line.find_last_not_of(' ') + 1);
    out += line + "\n";
  }
  return out;
}

}  // namespace nytax::screens
