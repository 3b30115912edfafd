/*
 * Walks each line of a layout in print order, tracking the next free column, and collects a fault
 * for everything that would print wrongly. The checker goes through sections, pages and lines; for
 * each item, one call both checks it and returns the columns it takes, which move the position on.
 * Field rows have to be resolved beforehand, because widths and box kinds are looked up by row
 * number. What counts as a fault depends partly on the section's variant, which decides the page
 * length and whether lines are composed in a buffer.
 */
#include "layouts/layout_checks.h"

#include <string>

#include "layouts/layout_commands.h"
#include "screens/pc_characters.h"

namespace nytax::layouts {
namespace {

// The first byte of a parameterised printer sequence ("&", "(", "*" ...); such a sequence
// ends with an upper-case letter, any other escape takes one character.
bool startsParameters(uint8_t byte) { return byte >= '!' && byte <= '/'; }
// Covers '@' to '^', so lower-case letters inside a sequence do not end it: in ESC "(s10H" the
// sequence runs on to the H.
bool endsParameters(uint8_t byte) { return byte >= '@' && byte <= '^'; }

std::string shown(uint8_t byte) {
  const char c = static_cast<char>(byte);
  return "\"" + screens::pcBytesToUtf8(std::string_view(&c, 1)) + "\" (byte " +
         std::to_string(byte) + ")";
}

class Checker {
 public:
  Checker(const LayoutSource& source, const LayoutForm& form) : source_(source), form_(form) {}

  std::vector<Diagnostic> run() {
    for (const LayoutSection& section : source_.sections) {
      for (const LayoutPage& page : section.pages) {
        for (const LayoutLine& line : page.lines) printedLine(section.variant, line);
      }
    }
    // Moves the collected faults out, so a Checker is good for one run.
    return std::move(errors_);
  }

 private:
  void fail(int line, std::string message) {
    errors_.push_back({source_.file, line, std::move(message)});
  }

  void printedLine(char variant, const LayoutLine& line) {
    const int lastLine = positionsWithPcl(variant) ? LAST_PCL_LINE : LAST_LINE;
    if (line.number > lastLine) {
      fail(line.line, "line " + std::to_string(line.number) + ": a page of section " + variant +
                          " has at most " + std::to_string(lastLine) + " lines");
    }
    // The next free column, counted from 1; the last one printed is column - 1. A text of 80
    // columns leaves 81 here and still fits.
    int column = 1;
    int inserted = 0;  // control bytes in the composed line, which take no column
    for (const LayoutItem& item : line.items) {
      // Codes matter for the buffer only where the line is composed first; in other sections the
      // count stays 0.
      if (item.kind == ItemKind::CODE && composesLines(variant)) {
        inserted += insertedBytesOfCode(static_cast<uint8_t>(item.number));
      }
      if (item.kind == ItemKind::COLUMN && item.number > LAST_COLUMN) {
        fail(item.line, "at " + std::to_string(item.number) + " is past column 80");
        // Once the position is off the paper, the rest of the line is not checked, so one overrun
        // gives one fault.
        return;
      }
      column = item.kind == ItemKind::COLUMN ? item.number : column + width(variant, item);
      if (column - 1 > LAST_COLUMN) {
        fail(item.line, "line " + std::to_string(line.number) + " is printed to column " +
                            std::to_string(column - 1) + ", past column 80");
        return;
      }
      // Columns and control bytes share the buffer: 80 columns with ten resets of 12 bytes make
      // 200, one more than its 199.
      if (column - 1 + inserted > LINE_BUFFER_SIZE) {
        fail(item.line, "line " + std::to_string(line.number) + " holds " +
                            std::to_string(inserted) + " bytes of printer codes, more than " +
                            "its line buffer has room for");
        return;
      }
    }
  }

  // The columns the item takes, after checking it.
  int width(char variant, const LayoutItem& item) {
    switch (item.kind) {
      case ItemKind::TEXT:
        text(variant, item);
        return printedColumns(item.text);
      case ItemKind::FIELD:
        // An unresolved reference has row -1, which the form does not hold. It takes no columns
        // and is not reported a second time.
        return form_.rows.contains(item.number) ? printedWidth(form_.rows.at(item.number)) : 0;
      case ItemKind::BOX:
        if (form_.rows.contains(item.number)) box(item);
        return 1;
      case ItemKind::KEYWORD:
        return keyword(item);
      case ItemKind::REPEAT:
        if (item.text[0] == 0) fail(item.line, "repeat of a zero byte, which ends a line");
        return item.number;
      case ItemKind::RAW:
        if (composesLines(variant)) {
          fail(item.line, "raw " + std::to_string(item.number) + " is sent at once in section " +
                              variant + ", ahead of the line it stands in");
        }
        return 0;
      // Printer codes end up here: they take no column, and printedLine has already counted their
      // bytes.
      default:
        return 0;
    }
  }

  void text(char variant, const LayoutItem& item) {
    // Bytes from 220 up are the command range. 221 is always refused; 222 is a raw code and
    // passes, except where lines are composed, since it would overtake the text before it.
    for (char c : item.text) {
      const auto byte = static_cast<uint8_t>(c);
      if (byte == 0) {
        fail(item.line, "a zero byte in a text");
      } else if (byte >= FIRST_COMMAND && !isRawCode(byte)) {
        fail(item.line, "the character " + shown(byte) + " would read as a layout command");
      } else if (byte >= FIRST_COMMAND && composesLines(variant)) {
        fail(item.line, "the character " + shown(byte) + " is sent at once in section " + variant +
                            ", ahead of the line it stands in");
      }
    }
  }

  void box(const LayoutItem& item) {
    // The caller has made sure the row exists; at() would throw otherwise.
    const FormRow& row = form_.rows.at(item.number);
    if (row.kind != 'B' && row.kind != 'Y') {
      fail(item.line, "box on field row " + std::to_string(item.number) + " of kind " + row.kind +
                          ": a box marks a B or Y field");
    }
    const auto mark = static_cast<uint8_t>(item.text[0]);
    if (mark <= ' ' || mark > '~') {
      fail(item.line, "a box is marked by a printable ASCII character, not " + shown(mark));
    }
  }

  int keyword(const LayoutItem& item) {
    if (item.text.size() > static_cast<size_t>(KEYWORD_MAX_LENGTH)) {
      fail(item.line, "keyword " + item.text + " is longer than 5 characters");
      // A keyword without a known width counts as 0 columns, so the checks of the following items
      // go on from the same position.
      return 0;
    }
    const auto keywordColumns = keywordWidth(item.text);
    if (!keywordColumns) {
      fail(item.line, "unknown keyword " + item.text);
      return 0;
    }
    if (item.text == "D214" && !formHoldsD214(form_.formType)) {
      fail(item.line, "keyword D214 prints an amount of forms 2, 4 and 9 only, not of form " +
                          std::to_string(form_.formType));
    }
    return *keywordColumns;
  }

  const LayoutSource& source_;
  const LayoutForm& form_;
  std::vector<Diagnostic> errors_;
};

}  // namespace

std::vector<Diagnostic> checkLayout(const LayoutSource& source, const LayoutForm& form) {
  return Checker(source, form).run();
}

int printedColumns(std::string_view bytes) {
  int columns = 0;
  size_t i = 0;
  while (i < bytes.size()) {
    const auto byte = static_cast<uint8_t>(bytes[i]);
    // The byte is unsigned here, so characters above 127 count as one column like other printable
    // ones, while control bytes below the blank count as none.
    if (byte != ESCAPE) {
      columns += byte >= ' ' ? 1 : 0;
      ++i;
      continue;
    }
    ++i;
    // For ESC "&a5C" the inner loop stops on the C, and the increment after it steps past. Without
    // a parameter byte, that increment skips the single character after ESC.
    if (i < bytes.size() && startsParameters(static_cast<uint8_t>(bytes[i]))) {
      while (i < bytes.size() && !endsParameters(static_cast<uint8_t>(bytes[i]))) ++i;
    }
    ++i;
  }
  return columns;
}

}  // namespace nytax::layouts
