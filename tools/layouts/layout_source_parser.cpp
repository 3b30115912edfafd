/*
 * Reads a layout source line by line into a tree of sections, pages, printed lines and items.
 * parseLayoutSource cuts the text into lines and feeds them to one Parser, which sends each to the
 * method for its first word. That method adds to the last section, page or line opened so far, so
 * the order of the source lines decides where things belong. A fault is recorded with its line
 * number and reading goes on, so one run can report several; the tree is complete only when the
 * error list is empty.
 */
#include "layouts/layout_source_parser.h"

#include <algorithm>
#include <cctype>

#include "layouts/layout_commands.h"
#include "layouts/layout_words.h"
#include "screens/source_words.h"

namespace nytax::layouts {
namespace {

using screens::parseNumber;

// Sets the item's fault; no words taken.
size_t refuse(std::string& error, std::string message) {
  error = std::move(message);
  return 0;
}

class Parser {
 public:
  // The file name is set first because each recorded fault copies it.
  explicit Parser(const std::string& fileName) { result_.source.file = fileName; }

  void line(std::string_view text, int number) {
    const LayoutWords split = splitLayoutWords(text);
    // A line that could not be split is dropped whole, since its words may be incomplete.
    if (!split.error.empty()) return fail(number, split.error);
    const std::vector<LayoutWord>& words = split.words;
    if (words.empty()) return;
    // A quoted first word counts as no directive, so a text that happens to read "page" falls
    // through to the fault below.
    const std::string& directive = words[0].quoted ? std::string() : words[0].text;
    if (directive == "form") return form(words, number);
    if (directive == "section") return section(words, number);
    if (directive == "page") return page(words, number);
    if (directive == "line") return printedLine(words, number);
    fail(number, "unknown line: expected form, section, page or line");
  }

  // Checks what can be known only after the last line, then moves the result out, so the parser is
  // not to be used afterwards.
  ParsedLayout finish(int lastLine) {
    if (result_.source.form.empty()) fail(lastLine, "the layout names no form (\"form NAME\")");
    if (result_.source.sections.empty()) {
      fail(lastLine, "the layout has no section: a layout opens with its section (\"section N\")");
    }
    return std::move(result_);
  }

 private:
  void fail(int line, std::string message) {
    result_.errors.push_back({result_.source.file, line, std::move(message)});
  }

  void form(const std::vector<LayoutWord>& words, int number) {
    if (words.size() != 2 || words[1].quoted) return fail(number, "form takes one form name");
    if (!result_.source.form.empty()) return fail(number, "the form is named twice");
    // The form has to come before the first section, so a source names its form once and at the
    // top.
    if (!result_.source.sections.empty()) return fail(number, "the form is named after a section");
    result_.source.form = words[1].text;
    result_.source.formLine = number;
  }

  void section(const std::vector<LayoutWord>& words, int number) {
    const auto variant = words.size() == 2 ? parseNumber(words[1].text, 1, 4) : std::nullopt;
    if (!variant) return fail(number, "section takes a layout variant from 1 to 4");
    LayoutSection section;
    section.line = number;
    // The variant is kept as the digit character, not as the number: section 3 is stored as '3',
    // the form the encoder writes into the marker.
    section.variant = static_cast<char>('0' + *variant);
    result_.source.sections.push_back(section);
  }

  void page(const std::vector<LayoutWord>& words, int number) {
    if (result_.source.sections.empty()) {
      return fail(number, "a page before the first section: a layout opens with its section");
    }
    // isalnum is defined only for unsigned char values and EOF, hence the cast: a PC byte above
    // 127 may be negative as a plain char.
    const bool valid = words.size() == 2 && !words[1].quoted && words[1].text.size() == 1 &&
                       std::isalnum(static_cast<unsigned char>(words[1].text[0]));
    if (!valid) return fail(number, "page takes one page character, a letter or a digit");
    LayoutPage page;
    page.line = number;
    page.character = words[1].text[0];
    result_.source.sections.back().pages.push_back(page);
  }

  void printedLine(const std::vector<LayoutWord>& words, int number) {
    if (result_.source.sections.empty()) {
      return fail(number, "a line before the first section: a layout opens with its section");
    }
    if (result_.source.sections.back().pages.empty()) {
      return fail(number, "a line before the section's first page");
    }
    const auto printed = words.size() >= 2 ? parseNumber(words[1].text, 1, 255) : std::nullopt;
    if (!printed) return fail(number, "line takes the printed line number, from 1");
    std::vector<LayoutLine>& lines = result_.source.sections.back().pages.back().lines;
    // The encoder can only move down the page, so a smaller number than the last is refused. An
    // equal one is allowed and handled below.
    if (!lines.empty() && *printed < lines.back().number) {
      return fail(number, "line " + std::to_string(*printed) + " comes after line " +
                              std::to_string(lines.back().number) + " of its page");
    }
    if (lines.empty() || lines.back().number != *printed) {
      lines.push_back({number, *printed, {}});
    }
    items(words, number, lines.back());
  }

  void items(const std::vector<LayoutWord>& words, int number, LayoutLine& line) {
    // Words 0 and 1 are the directive and the line number.
    size_t i = 2;
    while (i < words.size()) {
      std::string error;
      const size_t taken = item(words, i, number, line, error);
      // The error has to be tested before moving on: a refused item takes 0 words, and the loop
      // would stay on it for good. Items read before the fault stay in the line.
      if (!error.empty()) return fail(number, error);
      i += taken;
    }
  }

  // Reads the item at words[i] into the line; the words it took.
  size_t item(const std::vector<LayoutWord>& words, size_t i, int number, LayoutLine& line,
              std::string& error) {
    const LayoutWord& word = words[i];
    const LayoutWord* next = i + 1 < words.size() ? &words[i + 1] : nullptr;
    const LayoutWord* third = i + 2 < words.size() ? &words[i + 2] : nullptr;
    LayoutItem item;
    item.line = number;
    if (word.quoted) {
      item.text = word.text;
      line.items.push_back(item);
      return 1;
    }
    // Printer codes are looked up before the item words, so a code's name would win over an item
    // word spelled the same.
    if (const auto code = printerCodeByName(word.text)) {
      item.kind = ItemKind::CODE;
      item.number = *code;
      line.items.push_back(item);
      return 1;
    }
    const bool bareNext = next != nullptr && !next->quoted;
    if (word.text == "at") {
      // The column is later written as a single byte, hence the limit of 255.
      const auto column = bareNext ? parseNumber(next->text, 1, 255) : std::nullopt;
      if (!column) return refuse(error, "at takes a column number, from 1");
      item.kind = ItemKind::COLUMN;
      item.number = *column;
    } else if (word.text == "field" || word.text == "box") {
      if (!bareNext) return refuse(error, word.text + " takes the field's row");
      item.kind = word.text == "field" ? ItemKind::FIELD : ItemKind::BOX;
      // Only the reference is filled in here; the number stays 0 until the reference has been
      // matched with a row of the form.
      item.reference = next->text;
      if (item.kind == ItemKind::BOX) {
        if (third == nullptr || !third->quoted || third->text.size() != 1) {
          return refuse(error, "box takes the field's row and the character that marks it, quoted");
        }
        item.text = third->text;
        line.items.push_back(item);
        return 3;
      }
    } else if (word.text == "keyword") {
      if (!bareNext) return refuse(error, "keyword takes a keyword");
      item.kind = ItemKind::KEYWORD;
      item.text = next->text;
    } else if (word.text == "repeat") {
      // The encoder stores the count less one in a byte, so 256 is the largest that fits.
      const auto count = third != nullptr && !third->quoted
                             ? parseNumber(third->text, 1, REPEAT_MAX_COUNT)
                             : std::nullopt;
      if (next == nullptr || !next->quoted || next->text.size() != 1 || !count) {
        return refuse(error, "repeat takes a quoted character and a count from 1 to 256");
      }
      item.kind = ItemKind::REPEAT;
      item.text = next->text;
      item.number = *count;
      line.items.push_back(item);
      return 3;
    } else if (word.text == "raw") {
      const auto byte = bareNext ? parseNumber(next->text, 0, 255) : std::nullopt;
      // The range check on the number comes first, so isRawCode is asked only about values that
      // fit a byte.
      if (!byte || !isRawCode(*byte)) return refuse(error, "raw takes 222, 224 or 244 to 254");
      item.kind = ItemKind::RAW;
      item.number = *byte;
    } else {
      // The comma expression sets the error and then returns 0, as refuse does.
      return error = "unknown item \"" + word.text +
                     "\": expected a quoted text, at, field, box, keyword, repeat, raw or a "
                     "printer code",
             0;
    }
    // Reached by the items made of two words; those of one or three have already returned.
    line.items.push_back(item);
    return 2;
  }

  ParsedLayout result_;
};

}  // namespace

ParsedLayout parseLayoutSource(std::string_view text, const std::string& fileName) {
  Parser parser(fileName);
  int number = 0;
  size_t start = 0;
  // A newline at the very end opens no further line: "a\n" counts as one line, while blank lines
  // in between are counted so that the numbers match the file.
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    std::erase(line, '\r');
    parser.line(line, ++number);
    start = end + 1;
  }
  return parser.finish(std::max(number, 1));
}

}  // namespace nytax::layouts
