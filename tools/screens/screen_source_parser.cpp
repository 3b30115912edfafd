/*
 * Turns screen source text into pages with placed texts and fields, collecting errors and reading
 * on after each. Parser takes one line at a time: form and page lines set up the structure, field
 * lines add fields, and picture lines add texts and leave marker runs in markers_. Fields get
 * their positions only when their page is complete, at the next valid page line or in finish(),
 * which must therefore be called last.
 */
#include "screens/screen_source_parser.h"

#include <algorithm>

#include "screens/field_directive.h"
#include "screens/layout_line.h"
#include "screens/line_names.h"
#include "screens/source_words.h"

namespace nytax::screens {
namespace {

constexpr int LAST_PAGE = 24;

class Parser {
 public:
  explicit Parser(const std::string& fileName) { result_.source.file = fileName; }

  void line(std::string_view text, int number) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos || text[first] == '#') return;
    // Tested before the line is split into words, so quotes inside a drawn picture are not taken
    // for quoted words.
    if (isLayoutLine(text)) {
      layout(text, number);
      return;
    }
    const SourceWords words = splitSourceWords(text);
    if (words.unterminatedQuote) return fail(number, "a quote is not closed");
    const std::string& directive = words.words[0];
    if (directive == "form") return form(words.words, number);
    if (directive == "page") return page(words.words, number);
    if (directive == "field") return field(words.words, number);
    fail(number, "unknown line: expected form, page, field or a picture line \"row|...\"");
  }

  ParsedSource finish(int lastLine) {
    // No page line follows the last page, so its markers are matched here.
    matchMarkers();
    if (result_.source.formType < 0) fail(lastLine, "the source names no form (\"form N\")");
    for (Diagnostic& error : checkLineNamesUnique(result_.source)) {
      result_.errors.push_back(std::move(error));
    }
    return std::move(result_);
  }

 private:
  void fail(int line, std::string message) {
    result_.errors.push_back({result_.source.file, line, std::move(message)});
  }

  // The pointer leads into the page vector and holds only until the next page is added.
  SourcePage* currentPage(int number) {
    if (result_.source.pages.empty()) {
      fail(number, "a picture line or field before the first page");
      return nullptr;
    }
    return &result_.source.pages.back();
  }

  void form(const std::vector<std::string>& words, int number) {
    const bool named = words.size() == 3;
    // A wrong number of words gives the same empty result as a bad number, so one message serves
    // both.
    const auto type =
        words.size() == 2 || named ? parseNumber(words[1], 0, LAST_FORM_TYPE) : std::nullopt;
    if (!type) return fail(number, "form takes a form type number from 0 to 14 and maybe a name");
    if (named && !isLineName(words[2])) return fail(number, lineNameFault("a form name"));
    if (result_.source.formType >= 0) return fail(number, "the form is named twice");
    if (!result_.source.pages.empty()) return fail(number, "the form is named after a page");
    // Stored only after all the tests, so a refused form line does not make a later correct one
    // count as the second.
    result_.source.formType = *type;
    if (named) result_.source.formName = words[2];
    result_.source.formLine = number;
  }

  void page(const std::vector<std::string>& words, int number) {
    const bool display = words.size() == 3 && words[2] == "display";
    const auto page =
        words.size() == 2 || display ? parseNumber(words[1], 0, LAST_PAGE) : std::nullopt;
    if (!page) return fail(number, "page takes a page number from 0 to 24 and maybe \"display\"");
    // Must run before the new page is added, because it works on the last page in the list.
    matchMarkers();
    SourcePage next;
    next.line = number;
    next.number = *page;
    next.display = display;
    result_.source.pages.push_back(next);
  }

  void field(const std::vector<std::string>& words, int number) {
    SourcePage* page = currentPage(number);
    if (page == nullptr) return;
    std::string error;
    SourceField field = parseFieldDirective(words, number, error);
    if (!error.empty()) {
      // The refused field is missing from the page, so the fields after it would be matched to the
      // wrong markers.
      faultyField_ = true;
      return fail(number, error);
    }
    page->fields.push_back(field);
  }

  void layout(std::string_view text, int number) {
    SourcePage* page = currentPage(number);
    if (page == nullptr) return;
    std::string error;
    LayoutLine line = parseLayoutLine(text, number, error);
    if (!error.empty()) return fail(number, error);
    // Texts are kept in screen order, so that printing a compiled file back and compiling
    // it again gives the same file.
    for (SourceText& t : line.texts) {
      // The texts are already in order, as this is the only place that adds them. With texts at
      // row 4 column 10 and row 6 column 2, one at row 4 column 30 goes between them; equal
      // positions keep the order written.
      const auto at = std::upper_bound(
          page->texts.begin(), page->texts.end(), t, [](const SourceText& a, const SourceText& b) {
            return a.row != b.row ? a.row < b.row : a.column < b.column;
          });
      page->texts.insert(at, std::move(t));
    }
    markers_.insert(markers_.end(), line.markers.begin(), line.markers.end());
  }

  // The page's fields without "at", in the order written, take the page's markers in
  // reading order; a run of marker characters may hold several fields side by side.
  void matchMarkers() {
    if (result_.source.pages.empty() || faultyField_) {
      // Once a field line is faulty, the markers after it would be reported as well.
      markers_.clear();
      faultyField_ = false;
      return;
    }
    SourcePage& page = result_.source.pages.back();
    // Picture lines may be written in any row order, so the runs are sorted by row, then column.
    std::stable_sort(markers_.begin(), markers_.end(), [](const MarkerRun& a, const MarkerRun& b) {
      return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    auto field = page.fields.begin();
    // Needed before each use of `field`, since the step to the next one may land on a field placed
    // with "at".
    auto nextUnplaced = [&] {
      while (field != page.fields.end() && field->placed) ++field;
    };
    for (const MarkerRun& run : markers_) {
      int column = run.column;
      int remaining = run.width;
      // Shares the run out from left to right: a run of 12 at column 10 with fields of width 8 and
      // 4 puts them at columns 10 and 18.
      while (remaining > 0) {
        nextUnplaced();
        if (field == page.fields.end()) {
          fail(run.line, "the marker at column " + std::to_string(column) + " has no field");
          // Leaves only this run; each further run without a field gets its own message.
          break;
        }
        if (field->width == 0 || field->width > remaining) {
          fail(field->line, "field " + std::to_string(field->index) + " is " +
                                std::to_string(field->width) + " wide but its marker at row " +
                                std::to_string(run.row) + " column " + std::to_string(column) +
                                " has " + std::to_string(remaining) + " places");
          // Gives up the rest of the run. The field still counts as used, so the next one starts
          // at the next run and one bad width does not shift all that follow.
          remaining = 0;
        } else {
          field->row = run.row;
          field->column = column;
          column += field->width;
          remaining -= field->width;
        }
        ++field;
      }
    }
    nextUnplaced();
    // Only the first field left over is named.
    if (field != page.fields.end()) {
      fail(field->line, "field " + std::to_string(field->index) + " has no marker on page " +
                            std::to_string(page.number) + " (mark it with \"_\" or give \"at\")");
    }
    // The next page must start without runs from this one.
    markers_.clear();
  }

  ParsedSource result_;
  std::vector<MarkerRun> markers_;
  bool faultyField_ = false;  // on the current page
};

}  // namespace

ParsedSource parseScreenSource(std::string_view text, const std::string& fileName) {
  Parser parser(fileName);
  int number = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // A last line without a line end is read like the others; `start` then passes the end of the
    // text and the loop stops.
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    std::erase(line, '\r');
    // Blank and comment lines are counted too, so the numbers match the source.
    parser.line(line, ++number);
    start = end + 1;
  }
  return parser.finish(std::max(number, 1));
}

}  // namespace nytax::screens
