/*
 * Lays the texts and then the fields of one page into a grid of screen cells and reports every
 * place where a cell is already taken. For a form it also holds texts and fields to the work area
 * and then looks at the cells left of each field. Texts go in first, so a clash between a text and
 * a field is reported on the field's source line. Both entry functions build a checker for a
 * single run, and its cells point into the page, which must outlive it.
 */
#include "screens/page_zones.h"

#include <array>
#include <cctype>
#include <string>

#include "platform/video.h"

namespace nytax::screens {
namespace {

// What stands in a cell: nothing, a character of a text, or a field.
struct Cell {
  const SourceText* text = nullptr;
  const SourceField* field = nullptr;
  char character = ' ';
};

class ZoneChecker {
 public:
  ZoneChecker(const ScreenSource& source, const SourcePage& page, bool formZones)
      : source_(source), page_(page), isForm_(formZones && source.formType != 0) {}

  // The mark cells come last because they can hold a neighbouring field or text, so the grid has
  // to be complete before they are read. The errors are moved out, so a checker runs once.
  std::vector<Diagnostic> run() {
    for (const SourceText& text : page_.texts) placeText(text);
    for (const SourceField& field : page_.fields) placeField(field);
    if (isForm_) {
      for (const SourceField& field : page_.fields) checkMarkCells(field);
    }
    return std::move(errors_);
  }

 private:
  void fail(int line, std::string message) {
    errors_.push_back({source_.file, line, std::move(message)});
  }

  static std::string nameOf(const Cell& cell) {
    if (cell.field != nullptr) return "field " + std::to_string(cell.field->index);
    return "a text";
  }

  static std::string place(int row, int column) {
    return "row " + std::to_string(row) + " column " + std::to_string(column);
  }

  bool onScreen(int row, int column) const {
    return row >= 1 && row <= platform::SCREEN_ROWS && column >= 1 &&
           column <= platform::SCREEN_COLUMNS;
  }

  bool inWorkArea(int row) const {
    return !isForm_ || (row >= WORK_AREA_TOP && row <= WORK_AREA_BOTTOM);
  }

  void placeText(const SourceText& text) {
    if (!inWorkArea(text.row)) {
      fail(text.line, "a text of a form stands on " + place(text.row, text.column) +
                          ", outside the work area (rows 3 to 22)");
      return;
    }
    for (size_t i = 0; i < text.text.size(); ++i) {
      const int column = text.column + static_cast<int>(i);
      if (!onScreen(text.row, column)) return;  // the screen checks report it
      // Blanks inside a text take their cell too, so two texts clash even where one of them shows
      // nothing.
      Cell& cell = cells_[text.row][column];
      if (cell.text != nullptr) {
        fail(text.line, "a text overlaps another text at " + place(text.row, column));
        return;
      }
      cell.text = &text;
      cell.character = text.text[i];
    }
  }

  void placeField(const SourceField& field) {
    const std::string name = "field " + std::to_string(field.index);
    // A field of width 0 takes no cell, so its position is not held to the work area.
    if (field.width > 0 && !inWorkArea(field.row)) {
      fail(field.line, name + " stands on " + place(field.row, field.column) +
                           ", outside the work area (rows 3 to 22)");
      return;
    }
    for (int k = 0; k < field.width; ++k) {
      const int column = field.column + k;
      if (!onScreen(field.row, column)) return;
      Cell& cell = cells_[field.row][column];
      if (cell.text != nullptr || cell.field != nullptr) {
        fail(field.line, name + " overlaps " + nameOf(cell) + " at " + place(field.row, column));
        // The rest of the field stays out of the grid, which limits a field to one overlap
        // message.
        return;
      }
      cell.field = &field;
    }
  }

  // The program writes "*" or "O" at the field's column - 3 over whatever stands there;
  // a text there would be overwritten, and a "C" is only read as the override mark when it
  // stands alone at that place.
  void checkMarkCells(const SourceField& field) {
    if (field.width == 0) return;
    const std::string name = "field " + std::to_string(field.index);
    // Column 4 is the leftmost place for a field, with its mark in column 1.
    if (field.column - MARK_CELLS < 1) {
      fail(field.line, name + " starts in column " + std::to_string(field.column) +
                           ": its mark at column - 3 would be off the screen");
      return;
    }
    for (int k = 1; k <= MARK_CELLS; ++k) {
      const int column = field.column - k;
      const Cell& cell = cells_[field.row][column];
      if (cell.field != nullptr) {
        fail(field.line, name + ": " + nameOf(cell) + " stands in its mark cells at " +
                             place(field.row, column));
        return;
      }
      // Here a text's blank counts as empty, unlike in the overlap test.
      if (cell.text == nullptr || cell.character == ' ') continue;
      // The loop goes from right to left. For a field in column 10, columns 9 and 8 have already
      // been found blank when the "C" in column 7 is reached.
      if (k == MARK_CELLS && cell.character == 'C' && standsAlone(field.row, column)) continue;
      fail(field.line, name + ": a text stands in its mark cells at " + place(field.row, column) +
                           " (only a \"C\" three columns to the left may)");
      return;
    }
  }

  // Looks only to the left, since the caller has covered the right side. A "C" after a letter or
  // digit is the end of a word and not the mark.
  bool standsAlone(int row, int column) const {
    if (column == 1) return true;
    const Cell& before = cells_[row][column - 1];
    // PC bytes above 127 can be negative as char, and isalnum is undefined for such values.
    return before.text == nullptr || !std::isalnum(static_cast<unsigned char>(before.character));
  }

  const ScreenSource& source_;
  const SourcePage& page_;
  const bool isForm_;  // the zone rules of a form's page apply
  // Rows and columns count from 1, so index 0 of both dimensions stays unused.
  std::array<std::array<Cell, platform::SCREEN_COLUMNS + 1>, platform::SCREEN_ROWS + 1> cells_{};
  std::vector<Diagnostic> errors_;
};

}  // namespace

std::vector<Diagnostic> checkPageOverlaps(const ScreenSource& source, const SourcePage& page) {
  return ZoneChecker(source, page, false).run();
}

// A main screen (type 0) gets the overlap check alone here as well.
std::vector<Diagnostic> checkPageZones(const ScreenSource& source, const SourcePage& page) {
  return ZoneChecker(source, page, true).run();
}

}  // namespace nytax::screens
