/*
 * Turns one picture line into positioned texts and field markers. readPrefix takes the row and
 * style, readCells decodes the rest into one cell per screen column, and parseLayoutLine splits
 * the cells at the marker runs. Because it works on cells and not on source bytes, a cell's index
 * plus one is its screen column, even after an escape or a character of several bytes. A fault is
 * put in error and ends the parsing.
 */
#include "screens/layout_line.h"

#include <cctype>

#include "platform/video.h"
#include "screens/pc_characters.h"
#include "screens/source_words.h"

namespace nytax::screens {
namespace {

constexpr int STYLE_BRIGHT = 1;
constexpr int STYLE_EMPHASIS = 2;

struct Prefix {
  int row = 0;
  int style = 0;
  size_t contentStart = 0;
};

size_t skipBlanks(std::string_view line, size_t i) {
  while (i < line.size() && line[i] == ' ') ++i;
  return i;
}

size_t skipDigits(std::string_view line, size_t i) {
  while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
  return i;
}

// "  5|", " 5 *|", "5:3|"; nothing when the line is no picture line.
std::optional<Prefix> readPrefix(std::string_view line, std::string& error) {
  size_t i = skipBlanks(line, 0);
  const size_t digits = i;
  i = skipDigits(line, i);
  // Without a value the line is simply no picture line and error stays untouched; a returned
  // prefix with error set is a picture line with a fault.
  if (i == digits) return std::nullopt;
  const std::string_view rowText = line.substr(digits, i - digits);
  Prefix prefix;
  i = skipBlanks(line, i);
  if (i < line.size() && line[i] == '*') {
    prefix.style = STYLE_BRIGHT;
    ++i;
  } else if (i < line.size() && line[i] == '!') {
    prefix.style = STYLE_EMPHASIS;
    ++i;
  } else if (i < line.size() && line[i] == ':') {
    const size_t styleStart = ++i;
    i = skipDigits(line, i);
    const auto style = parseNumber(line.substr(styleStart, i - styleStart), 0, 255);
    if (!style) {
      error = "style must be a number from 0 to 255";
      return prefix;
    }
    prefix.style = *style;
  }
  i = skipBlanks(line, i);
  if (i >= line.size() || line[i] != '|') return std::nullopt;
  // The row is checked only after the "|" is found, so an ordinary line that starts with a large
  // number is not reported as a faulty row.
  const auto row = parseNumber(rowText, 1, platform::SCREEN_ROWS);
  if (!row) error = "screen row must be from 1 to 25";
  prefix.row = row.value_or(0);
  prefix.contentStart = i + 1;
  return prefix;
}

// A cell of the picture: a PC character, or part of a field marker.
struct Cell {
  bool marker = false;
  char byte = ' ';
};

bool readCells(std::string_view content, std::vector<Cell>& cells, std::string& error) {
  size_t i = 0;
  while (i < content.size()) {
    const char c = content[i];
    // Both source characters become one text cell, so "a\_b" fills three columns and its
    // underscore starts no field.
    if (c == '\\') {
      if (i + 1 >= content.size() || (content[i + 1] != '_' && content[i + 1] != '\\')) {
        error = "\"\\\" must be followed by \"_\" or \"\\\"";
        return false;
      }
      cells.push_back({false, content[i + 1]});
      i += 2;
      continue;
    }
    if (c == '_') {
      cells.push_back({true, '_'});
      ++i;
      continue;
    }
    if (c == '^') {
      error = "\"^\" cannot be shown on a screen; write \"==>\" for the arrow";
      return false;
    }
    const Utf8Character character = readUtf8Character(content, i);
    const auto byte = character.length == 0 ? std::nullopt : pcByteOf(character.code);
    if (!byte || *byte == 0xFF) {
      // The column is counted in cells, not bytes: after two good characters the message names
      // column 3.
      error = "column " + std::to_string(cells.size() + 1) +
              ": a character the PC screen cannot show (tabs and controls included)";
      return false;
    }
    cells.push_back({false, static_cast<char>(*byte)});
    i += character.length;
  }
  return true;
}

// Trims the blanks around [begin, end) and adds nothing when no other character is left. The
// column follows the trimmed start: for "  Wages " from cell 0, begin moves to 2 and the text is
// placed at column 3.
void addText(LayoutLine& result, const std::vector<Cell>& cells, size_t begin, size_t end,
             const Prefix& prefix, int lineNumber) {
  while (begin < end && cells[begin].byte == ' ') ++begin;
  while (end > begin && cells[end - 1].byte == ' ') --end;
  if (begin == end) return;
  SourceText text{lineNumber, prefix.row, static_cast<int>(begin) + 1, prefix.style, {}};
  for (size_t i = begin; i < end; ++i) text.text += cells[i].byte;
  result.texts.push_back(text);
}

}  // namespace

bool isLayoutLine(std::string_view line) {
  std::string ignored;
  return readPrefix(line, ignored).has_value();
}

LayoutLine parseLayoutLine(std::string_view line, int lineNumber, std::string& error) {
  LayoutLine result;
  const auto prefix = readPrefix(line, error);
  if (!prefix || !error.empty()) return result;
  std::vector<Cell> cells;
  if (!readCells(line.substr(prefix->contentStart), cells, error)) return result;
  while (!cells.empty() && !cells.back().marker && cells.back().byte == ' ') cells.pop_back();
  // Trailing blanks are already dropped, so only a visible character or a marker past the edge is
  // a fault.
  if (static_cast<int>(cells.size()) > platform::SCREEN_COLUMNS) {
    error = "the picture goes past column 80";
    return result;
  }
  // Start of the text not yet added. For "Name ____ X", "Name" is added at column 1, the marker
  // gets column 6 and width 4, and the call after the loop adds "X" at column 11.
  size_t segment = 0;
  size_t i = 0;
  while (i < cells.size()) {
    if (!cells[i].marker) {
      ++i;
      continue;
    }
    addText(result, cells, segment, i, *prefix, lineNumber);
    const size_t start = i;
    while (i < cells.size() && cells[i].marker) ++i;
    result.markers.push_back(
        {lineNumber, prefix->row, static_cast<int>(start) + 1, static_cast<int>(i - start)});
    segment = i;
  }
  addText(result, cells, segment, cells.size(), *prefix, lineNumber);
  return result;
}

}  // namespace nytax::screens
