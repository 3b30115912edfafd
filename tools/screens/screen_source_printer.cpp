/*
 * Writes a screen definition out as source text: a form line, then for each page a picture of its
 * rows followed by its field lines. Fields claim their cells first, texts are then fitted around
 * them, and whatever cannot share a row's line gets a further line for the same row. Fields drawn
 * in the picture are listed in reading order without a position, and the remaining ones carry "at"
 * with row and column.
 */
#include "screens/screen_source_printer.h"

#include <algorithm>
#include <vector>

#include "platform/video.h"
#include "screens/pc_characters.h"

namespace nytax::screens {
namespace {

// One picture line being built: what each column holds.
struct PictureLine {
  int row = 0;
  int style = 0;
  std::vector<char> cells = std::vector<char>(platform::SCREEN_COLUMNS + 1, 0);  // 0 free, 'F', 'T'

  // Both ends are included and must lie within the line, as the cells are read without a range
  // test.
  bool isFree(int from, int to) const {
    for (int c = from; c <= to; ++c) {
      if (cells[c] != 0) return false;
    }
    return true;
  }

  // A text keeps its own place only when no other text shares its stretch between fields:
  // compiling joins the texts of one stretch into one.
  bool takesText(int from, int to) const {
    // The right edge is tested first, because isFree would read beyond the cells. With a field in
    // columns 20 to 29 and a text in 5 to 9, a second text at 12 is refused but one at 32 is
    // taken, since the field separates them.
    if (to > platform::SCREEN_COLUMNS || !isFree(from, to)) return false;
    for (int c = from - 1; c >= 1 && cells[c] != 'F'; --c) {
      if (cells[c] == 'T') return false;
    }
    for (int c = to + 1; c <= platform::SCREEN_COLUMNS && cells[c] != 'F'; ++c) {
      if (cells[c] == 'T') return false;
    }
    return true;
  }
};

struct PlacedText {
  int column;
  const SourceText* text;
};

struct RowPicture {
  PictureLine line;
  std::vector<PlacedText> texts;
};

std::string escapeText(const std::string& pcBytes) {
  std::string out;
  for (char c : pcBytes) {
    // "_" draws a field marker in a picture, so one that belongs to a text gets a backslash, and
    // so does the backslash itself: A_1 becomes A\_1.
    if (c == '_' || c == '\\') out += '\\';
    out += pcBytesToUtf8(std::string(1, c));
  }
  return out;
}

// Row numbers are padded to two places to keep the pictures aligned. Row 5 in style 1 gives "
// 5*|", and row 12 in style 4 gives "12:4|".
std::string prefix(int row, int style) {
  std::string out = row < 10 ? " " + std::to_string(row) : std::to_string(row);
  if (style == 1) return out + "*|";
  if (style == 2) return out + "!|";
  if (style == 0) return out + " |";
  return out + ":" + std::to_string(style) + "|";
}

std::string renderLine(const RowPicture& picture) {
  std::string out = prefix(picture.line.row, picture.line.style);
  int column = 1;
  std::vector<PlacedText> texts = picture.texts;
  // The loop below looks only at the next text, so the texts must come from left to right; they
  // were added in page order.
  std::sort(texts.begin(), texts.end(),
            [](const PlacedText& a, const PlacedText& b) { return a.column < b.column; });
  size_t next = 0;
  while (column <= platform::SCREEN_COLUMNS) {
    if (next < texts.size() && texts[next].column == column) {
      out += escapeText(texts[next].text->text);
      // Counts screen columns, not bytes written: escapes and UTF-8 can make the output longer
      // than the text it stands for.
      column += static_cast<int>(texts[next].text->text.size());
      ++next;
    } else {
      out += picture.line.cells[column] == 'F' ? '_' : ' ';
      ++column;
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// Returns false, leaving the line untouched, when the field has no width, runs off the screen or
// meets a field already drawn. Such a field has to be listed with its position.
bool placeAsMarker(const SourceField& field, std::vector<PictureLine>& markerLines) {
  const int last = field.column + field.width - 1;
  if (field.width == 0 || field.row < 1 || field.row > platform::SCREEN_ROWS || field.column < 1 ||
      last > platform::SCREEN_COLUMNS) {
    return false;
  }
  PictureLine& line = markerLines[field.row];
  if (!line.isFree(field.column, last)) return false;
  for (int c = field.column; c <= last; ++c) line.cells[c] = 'F';
  return true;
}

// Takes the first line of the same row and style that has room. The lines prepared for the markers
// are of style 0, so a text in another style goes to a line of its own or joins an earlier one of
// its style.
void placeText(const SourceText& text, std::vector<RowPicture>& lines) {
  if (text.text.empty() || text.column < 1) return;  // nothing a picture line can show
  const int last = text.column + static_cast<int>(text.text.size()) - 1;
  for (RowPicture& picture : lines) {
    if (picture.line.row == text.row && picture.line.style == text.style &&
        picture.line.takesText(text.column, last)) {
      for (int c = text.column; c <= last; ++c) picture.line.cells[c] = 'T';
      picture.texts.push_back({text.column, &text});
      return;
    }
  }
  RowPicture picture;
  picture.line.row = text.row;
  picture.line.style = text.style;
  // Only the cells are cut at the right edge; the entry added below still refers to the whole
  // text.
  for (int c = text.column; c <= std::min(last, platform::SCREEN_COLUMNS); ++c)
    picture.line.cells[c] = 'T';
  picture.texts.push_back({text.column, &text});
  lines.push_back(std::move(picture));
}

std::string fieldLine(const SourceField& field, bool placed) {
  std::string out =
      "field " + std::to_string(field.index) + " " + field.kind + " " + std::to_string(field.width);
  if (field.calculated) out += " calc";
  if (field.skip) out += " skip";
  if (field.label) {
    const bool quote = field.label->find(' ') != std::string::npos;
    out += " label " + (quote ? "\"" + *field.label + "\"" : *field.label);
  }
  // A support of 0 is left out beside a label but written when it stands alone, so that a support
  // given as 0 is not lost.
  if (field.support && (*field.support != 0 || !field.label)) {
    out += " support " + std::to_string(*field.support);
  }
  if (placed) out += " at " + std::to_string(field.row) + "," + std::to_string(field.column);
  return out;
}

std::string printPage(const SourcePage& page) {
  std::vector<PictureLine> markerLines(platform::SCREEN_ROWS + 1);
  std::vector<const SourceField*> byReading;
  std::vector<const SourceField*> placed;
  std::vector<const SourceField*> sorted;
  for (const SourceField& field : page.fields) sorted.push_back(&field);
  // Field lines without "at" hold no position, so their order is what ties them to the markers in
  // the picture. The order also decides overlaps: the field that comes first gets the marker and
  // the later one is listed with "at".
  std::stable_sort(sorted.begin(), sorted.end(), [](const SourceField* a, const SourceField* b) {
    return a->row != b->row ? a->row < b->row : a->column < b->column;
  });
  for (const SourceField* field : sorted) {
    (placeAsMarker(*field, markerLines) ? byReading : placed).push_back(field);
  }
  // Each row starts with one line of the plain style holding the row's field markers.
  std::vector<RowPicture> lines;
  for (int row = 1; row <= platform::SCREEN_ROWS; ++row) {
    RowPicture picture;
    picture.line = markerLines[row];
    // markerLines holds only cells, so the row number has to be set after the copy.
    picture.line.row = row;
    lines.push_back(std::move(picture));
  }
  // Must follow the markers, because takesText relies on the field cells to tell where one stretch
  // ends and the next begins.
  for (const SourceText& text : page.texts) placeText(text, lines);
  // Added lines were appended at the end. A stable sort brings them to their row and keeps them
  // behind the line with its markers.
  std::stable_sort(lines.begin(), lines.end(), [](const RowPicture& a, const RowPicture& b) {
    return a.line.row < b.line.row;
  });

  std::string out =
      "\npage " + std::to_string(page.number) + (page.display ? " display" : "") + "\n";
  for (const RowPicture& picture : lines) {
    // Rows with neither a text nor a marker are left out of the picture.
    if (!picture.texts.empty() || !picture.line.isFree(1, platform::SCREEN_COLUMNS)) {
      out += renderLine(picture) + "\n";
    }
  }
  for (const SourceField* field : byReading) out += fieldLine(*field, false) + "\n";
  for (const SourceField* field : placed) out += fieldLine(*field, true) + "\n";
  return out;
}

}  // namespace

// The names of the form and of its fields are not printed.
std::string printScreenSource(const ScreenSource& source) {
  std::string out = "form " + std::to_string(source.formType) + "\n";
  for (const SourcePage& page : source.pages) out += printPage(page);
  return out;
}

}  // namespace nytax::screens
