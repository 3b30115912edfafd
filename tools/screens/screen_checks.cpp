/*
 * Checks a screen definition and the form catalogue against the tables, pools and storage layout
 * they must fit. For a screen, one pass over the pages carries the next expected field row from
 * page to page, and the count it ends with is then compared with the capacities and the layout.
 * Faults are collected, so one run can report several. Labels are measured for a single form and
 * again summed over several forms, because they share one pool.
 */
#include "screens/screen_checks.h"

#include <algorithm>
#include <string>

#include "forms/field_kinds.h"
#include "forms/form_type.h"
#include "forms/screen_tables.h"
#include "forms/storage_layout.h"
#include "forms/text_line.h"
#include "platform/video.h"
#include "screens/page_zones.h"
#include "screens/screen_text_codes.h"

namespace nytax::screens {
namespace {

constexpr int MIN_ZERO_SHOWN_WIDTH = 4;  // "0.00"
constexpr size_t MAX_BASE_NAME = 5;      // "DOT" and "HP" layout names stay DOS names
constexpr int CATALOGUE_FIELDS = 4;      // name, title, sequence number, copies

class Checker {
 public:
  explicit Checker(const ScreenSource& source) : source_(source) {}

  // expectedIndex is advanced by each page, so after the loop it is the number of fields of the
  // whole screen, which checkTotals needs.
  std::vector<Diagnostic> run() {
    checkPages();
    int expectedIndex = 0;
    for (const SourcePage& page : source_.pages) {
      checkPageFields(page, expectedIndex);
      checkPageTexts(page);
      // Only shared cells are errors at this point; the work area and mark cell rules belong to
      // checkPageZones.
      for (Diagnostic& d : checkPageOverlaps(source_, page)) errors_.push_back(std::move(d));
    }
    checkTotals(expectedIndex);
    return std::move(errors_);
  }

 private:
  bool isMainScreen() const { return source_.formType == 0; }

  void fail(int line, std::string message) {
    errors_.push_back({source_.file, line, std::move(message)});
  }

  // Pages come in rising order; a form's pages are 1, 2, 3, ... as form entry turns them.
  void checkPages() {
    // Starting below 0 lets a first page numbered 0 pass the test for rising order.
    int previous = -1;
    for (const SourcePage& page : source_.pages) {
      if (page.number <= previous) {
        fail(page.line, "page " + std::to_string(page.number) + " comes after page " +
                            std::to_string(previous));
      } else if (!isMainScreen() && page.number != previous + 1 &&
                 !(previous == -1 && page.number == 1)) {
        fail(page.line, "the pages of a form are numbered 1, 2, 3, ... without gaps");
      }
      if (!isMainScreen() && page.display) {
        fail(page.line, "every page of a form is entered: \"display\" is for the main screen");
      }
      // Taken over even after a fault, so one gap gives one message: with pages 1, 3, 4 only page
      // 3 is reported.
      previous = page.number;
    }
  }

  // The fields of a page take the next field rows, each once.
  void checkPageFields(const SourcePage& page, int& expectedIndex) {
    // One slot for each field row the page should hold. With expectedIndex 10 and three fields,
    // rows 10, 11 and 12 may come in any order, while a 13 or a second 11 is reported.
    std::vector<const SourceField*> byIndex(page.fields.size(), nullptr);
    bool enterable = false;
    for (const SourceField& field : page.fields) {
      const int slot = field.index - expectedIndex;
      if (slot < 0 || slot >= static_cast<int>(byIndex.size()) || byIndex[slot] != nullptr) {
        fail(field.line, "field row " + std::to_string(field.index) + " is out of order: page " +
                             std::to_string(page.number) + " holds field rows " +
                             std::to_string(expectedIndex) + " to " +
                             std::to_string(expectedIndex + page.fields.size() - 1));
      } else {
        byIndex[slot] = &field;
      }
      checkField(field);
      enterable = enterable || !field.skip;
    }
    // A page without any fields also ends up here unless it is marked "display".
    if (!enterable && !page.display) {
      fail(page.line, "page " + std::to_string(page.number) +
                          " has no field the cursor can stop on (mark it \"display\" if it is "
                          "only drawn)");
    }
    // Advances by the number of fields and not by the highest row seen, so a wrong row number on
    // this page does not shift what the next page is expected to hold.
    expectedIndex += static_cast<int>(page.fields.size());
  }

  void checkField(const SourceField& field) {
    const std::string name = "field " + std::to_string(field.index);
    // The last column is column + width - 1: a field in column 75 may be 6 wide (ending in 80) but
    // not 7. A column still at 0, for a field that was never matched to a marker, is refused as
    // well.
    if (field.row < 1 || field.row > platform::SCREEN_ROWS || field.column < 1 ||
        field.column + field.width - 1 > platform::SCREEN_COLUMNS) {
      fail(field.line, name + " does not fit on the screen");
    }
    if ((field.kind == 'Z' || field.kind == '@') && field.width < MIN_ZERO_SHOWN_WIDTH) {
      fail(field.line, name + " shows a zero as 0.00 and needs a width of at least 4");
    }
    // A support of 0 is accepted, since it can be present merely because the field has a label.
    if (field.support && *field.support != 0 && !isSupportingType(*field.support)) {
      fail(field.line,
           name + ": form type " + std::to_string(*field.support) + " is no supporting form");
    }
    // The main screen is not measured against a storage layout.
    if (!isMainScreen()) checkRoom(field, name);
  }

  static bool isSupportingType(int type) { return type >= 2 && type <= 13 && type != 11; }

  // The value must fit the room the layout gives the row: 32-bit kinds a room of 4, short
  // integers 2, characters 1, texts their width and a terminator. A number whose row is
  // followed by unused cells (a room wider than any number) only has to fit in it.
  void checkRoom(const SourceField& field, const std::string& name) {
    const int room = fieldRoom(source_.formType, field.index);
    if (room == 0) return;  // past the layout; the row count check reports it
    const uint8_t kind = kindCodeOfLetter(static_cast<uint8_t>(field.kind));
    const int size = kindValueSize(kind, static_cast<uint8_t>(field.width));
    constexpr int WIDEST_NUMBER = 4;
    // The condition of the ?: is the whole "text or wide room" test. A 2-byte number is refused in
    // a room of 4, where the size must match exactly, but passes in a room of 6, where it only has
    // to fit.
    const bool fits = kind == KIND_TEXT || room > WIDEST_NUMBER ? size <= room : size == room;
    if (!fits) {
      fail(field.line, name + " of kind " + field.kind + " and width " +
                           std::to_string(field.width) + " needs " + std::to_string(size) +
                           " bytes; its place in form " + std::to_string(source_.formType) +
                           " has " + std::to_string(room));
    }
  }

  void checkPageTexts(const SourcePage& page) {
    for (const SourceText& text : page.texts) {
      // One PC byte fills one column, so the byte count of the text is also its width on the
      // screen.
      if (text.row < 1 || text.row > platform::SCREEN_ROWS || text.column < 1 ||
          text.column + static_cast<int>(text.text.size()) - 1 > platform::SCREEN_COLUMNS) {
        fail(text.line, "a text does not fit on the screen");
      }
      for (char c : text.text) {
        if (static_cast<uint8_t>(c) == 0xFF || c == 0) {
          fail(text.line, "a text holds a byte the screen file cannot carry (0 or 255)");
          break;
        }
      }
    }
  }

  // fieldCount is the total over all pages. These faults belong to no single field or text, so
  // they are reported on the source's form line.
  void checkTotals(int fieldCount) {
    const int line = source_.formLine;
    int textCount = 0;
    for (const SourcePage& page : source_.pages) textCount += static_cast<int>(page.texts.size());
    const int fieldCapacity = isMainScreen() ? MENU_FIELD_CAPACITY : FORM_FIELD_CAPACITY;
    const int textCapacity = isMainScreen() ? MENU_TEXT_CAPACITY : FORM_TEXT_CAPACITY;
    if (fieldCount == 0 || textCount == 0) fail(line, "a screen needs fields and texts");
    if (fieldCount > fieldCapacity) {
      fail(line, std::to_string(fieldCount) + " fields; the table holds " +
                     std::to_string(fieldCapacity));
    }
    if (textCount > textCapacity) {
      fail(line,
           std::to_string(textCount) + " texts; the table holds " + std::to_string(textCapacity));
    }
    // Measured on the encoded texts, so this size can differ from the number of characters drawn.
    const int poolBytes = textPoolBytes(source_);
    if (poolBytes > TEXT_POOL_SIZE) {
      fail(line, "the texts take " + std::to_string(poolBytes) + " bytes; the pool holds " +
                     std::to_string(TEXT_POOL_SIZE));
    }
    const int layoutRows = layoutRowCount(source_.formType);
    // The count must match exactly: too few fields are as wrong as too many, because each field
    // row stands for one row of the layout.
    if (!isMainScreen() && layoutRows > 0 && fieldCount != layoutRows) {
      fail(line, "form " + std::to_string(source_.formType) + " has " + std::to_string(fieldCount) +
                     " fields; its storage layout has " + std::to_string(layoutRows) + " rows");
    }
    if (!isMainScreen() && layoutRows == 0 && fieldCount > 0) {
      fail(line, "form " + std::to_string(source_.formType) + " has no storage layout");
    }
  }

  const ScreenSource& source_;
  std::vector<Diagnostic> errors_;
};

}  // namespace

// The label test here sees one form only. Passing it does not prove that the labels of several
// forms fit together, which is what checkLabelPool is for.
std::vector<Diagnostic> checkScreen(const ScreenSource& source) {
  std::vector<Diagnostic> errors = Checker(source).run();
  if (labelPoolBytes(source) > LABEL_POOL_SIZE) {
    errors.push_back({source.file, source.formLine,
                      "the labels take " + std::to_string(labelPoolBytes(source)) +
                          " bytes; the label pool holds " + std::to_string(LABEL_POOL_SIZE)});
  }
  return errors;
}

int labelPoolBytes(const ScreenSource& source) {
  int bytes = 0;
  for (const SourcePage& page : source.pages) {
    for (const SourceField& field : page.fields) {
      // Each label takes one byte beyond its characters, so even an empty label counts; a field
      // without a label takes nothing.
      if (field.label) bytes += static_cast<int>(field.label->size()) + 1;
    }
  }
  return bytes;
}

int textPoolBytes(const ScreenSource& source) {
  int bytes = 0;
  for (const SourcePage& page : source.pages) {
    for (const SourceText& text : page.texts) {
      bytes += static_cast<int>(encodeScreenText(text.text).size()) + 1;
    }
  }
  return bytes;
}

// Stops at the form that takes the running total over the limit. The result therefore holds at
// most one message, its total leaves out later forms, and the order of the sources decides which
// form is named.
std::vector<Diagnostic> checkLabelPool(const std::vector<ScreenSource>& sources) {
  int total = 0;
  for (const ScreenSource& source : sources) {
    total += labelPoolBytes(source);
    if (total > LABEL_POOL_SIZE) {
      return {{source.file, source.formLine,
               "with this form the labels of all forms take " + std::to_string(total) +
                   " bytes; the label pool holds " + std::to_string(LABEL_POOL_SIZE)}};
    }
  }
  return {};
}

namespace {

// One catalogue line, CR removed; `names` and `titles` add up the pool bytes so far.
void checkCatalogueLine(const std::string& line, const Diagnostic& at, int& names, int& titles,
                        std::vector<Diagnostic>& errors) {
  // Of `at` only the file and line are used; its message is empty.
  auto fail = [&](const std::string& message) { errors.push_back({at.file, at.line, message}); };
  if (static_cast<int>(line.size()) > LINE_MAX_CHARACTERS) {
    fail("a catalogue line holds at most " + std::to_string(LINE_MAX_CHARACTERS) + " characters");
  }
  // The return is needed because the searches below rely on finding two commas. A line dropped
  // here adds nothing to the pool totals. Extra commas are not reported.
  if (std::count(line.begin(), line.end(), ',') < CATALOGUE_FIELDS) {
    fail("a catalogue line gives name, title, sequence number and copies, each ended by a comma");
    return;
  }
  const size_t nameEnd = line.find(',');
  const size_t titleEnd = line.find(',', nameEnd + 1);
  // Line 0 names the main screen, whose file name is fixed; the others name form files.
  if (nameEnd == 0 || (at.line > 1 && nameEnd > MAX_BASE_NAME)) {
    fail("a base name has 1 to " + std::to_string(MAX_BASE_NAME) + " characters");
  }
  // For "IT201,Title,1,2," the commas stand at 5 and 11. The name takes 5 + 1 = 6 bytes, and the
  // title 11 - 5 = 6, where the difference already includes the one byte beyond its 5 characters.
  names += static_cast<int>(nameEnd) + 1;
  titles += static_cast<int>(titleEnd - nameEnd);
  // The totals only grow, so once a pool is exceeded each later line that gets this far reports it
  // again.
  if (names > FILE_NAME_POOL_SIZE) {
    fail("with this line the base names take " + std::to_string(names) + " bytes; the pool holds " +
         std::to_string(FILE_NAME_POOL_SIZE));
  }
  if (titles > TITLE_POOL_SIZE) {
    fail("with this line the titles take " + std::to_string(titles) + " bytes; the pool holds " +
         std::to_string(TITLE_POOL_SIZE));
  }
}

}  // namespace

// names and titles live outside the loop and are passed by reference, so the pool limits apply to
// the catalogue as a whole and not to single lines.
std::vector<Diagnostic> checkCatalogue(std::string_view text, const std::string& file) {
  std::vector<Diagnostic> errors;
  int names = 0;
  int titles = 0;
  int lineNumber = 0;
  size_t start = 0;
  while (start < text.size()) {
    ++lineNumber;
    const size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      errors.push_back({file, lineNumber, "the last line has no line end and would not be read"});
      // The unfinished line is not examined further, so its fields and lengths give no messages of
      // their own.
      break;
    }
    std::string line(text.substr(start, end - start));
    std::erase(line, '\r');
    start = end + 1;
    if (lineNumber > FORM_TYPE_COUNT) {
      errors.push_back({file, lineNumber,
                        "the catalogue has lines for form types 0 to " +
                            std::to_string(FORM_TYPE_COUNT - 1) + " only"});
      break;
    }
    checkCatalogueLine(line, {file, lineNumber, {}}, names, titles, errors);
  }
  return errors;
}

}  // namespace nytax::screens
