/*
 * Shows a directory of returns page by page and collects a mark for each. chooseReturns reads the
 * directory and calls showReturnDirectory, which binds and draws one page per pass until a key
 * ends it. Names and marks are held by list index and survive paging, while summaries are held by
 * screen row and are read again for each page. A refresh with F3 goes back to reading the
 * directory, and the marks start afresh.
 */
#include "dialogs/return_list_screen.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "forms/main_screen_pages.h"
#include "forms/screen_definition.h"
#include "ui/function_key_sets.h"
#include "ui/key_bar.h"
#include "ui/key_help.h"
#include "ui/menu_page.h"
#include "ui/page_binding.h"
#include "ui/page_display.h"
#include "ui/program.h"

namespace nytax {
namespace {

constexpr int FIELDS_PER_ROW = 5;
constexpr const char* MORE_NOTE = "More on next page...";

// A template because the bound values differ in type: single marks, names, and summary texts.
template <typename T>
void bindListField(Program& program, int n, T& value) {
  bindPageField(program, RETURN_LIST_PAGE, n, value);
}

// Binds row `row` of the list page to listed name `index`, or to empty texts past the end.
void bindRow(Program& program, int row, int index, int count, int titlePage,
             SelectionMarks& marks) {
  ReturnDirectory& list = program.returnDirectory;
  const int first = row * FIELDS_PER_ROW;
  if (index < count) {
    // Fills the summary slot of this screen row, replacing the one from the page shown before, so
    // it must come before the fields below are bound to it.
    readReturnSummary(program, index, row, titlePage);
    ReturnSummary& summary = list.summaries[row];
    setPageFieldSkip(program, RETURN_LIST_PAGE, first, false);
    bindListField(program, first, marks[index]);
    bindListField(program, first + 1, list.names[index]);
    bindListField(program, first + 2, summary.date);
    bindListField(program, first + 3, summary.time);
    bindListField(program, first + 4, summary.description);
    return;
  }
  list.spareMarks[row] = {' ', 0};
  // The cursor has nothing to mark in an empty row. The listed branch above clears the skip again
  // when paging brings a name back into the row.
  setPageFieldSkip(program, RETURN_LIST_PAGE, first, true);
  bindListField(program, first, list.spareMarks[row]);
  for (int f = 1; f < FIELDS_PER_ROW; ++f) bindListField(program, first + f, list.emptyText);
}

void bindPage(Program& program, int firstIndex, int count, int titlePage, SelectionMarks& marks) {
  for (int row = 0; row < LIST_ROWS; ++row) {
    bindRow(program, row, firstIndex + row, count, titlePage, marks);
  }
  ReturnDirectory& list = program.returnDirectory;
  // The zero fill removes an earlier note and also supplies the terminator, as the copy below
  // stops one byte short of the end.
  list.continuation.fill(0);
  // With 20 names and 13 rows, the first page ends at index 12, below 19, so the note shows; the
  // second starts at 13 and has none.
  if (firstIndex + LIST_ROWS - 1 < count - 1) {
    std::memcpy(list.continuation.data(), MORE_NOTE,
                std::min(std::strlen(MORE_NOTE), list.continuation.size() - 1));
  }
  // The rows use fields 0 to 64, so the note is field 65.
  bindListField(program, LIST_ROWS * FIELDS_PER_ROW, list.continuation);
}

void drawListScreen(Program& program, int titlePage) {
  selectFormType(program, FORM_MAIN_SCREEN);
  drawKeyBar(program);
  drawPage(program, FORM_MAIN_SCREEN, MAIN_FRAME_PAGE, true);
  drawPage(program, FORM_MAIN_SCREEN, RETURN_LIST_PAGE, true);
  drawPage(program, FORM_MAIN_SCREEN, titlePage, true);
}

}  // namespace

KeyCode showReturnDirectory(Program& program, int count, int titlePage, SelectionMarks& marks) {
  // All marks are reset, not just the first `count`, so none from an earlier, longer list remains.
  std::memset(marks.data(), '_', MAX_LISTED_RETURNS);
  marks[MAX_LISTED_RETURNS] = 0;
  useKeySet(program, RETURN_DIRECTORY_KEYS);
  int first = 0;
  for (;;) {
    bindPage(program, first, count, titlePage, marks);
    drawListScreen(program, titlePage);
    const KeyCode key = runMenuPage(program, FORM_MAIN_SCREEN, RETURN_LIST_PAGE);
    switch (key) {
      case keys::F2:
      case '+':
        // Both confirming keys give 0, which lets chooseReturns test for a single value.
        return 0;
      case keys::ESC:
      case keys::F10:
        return key;
      case keys::F3:
        program.returnListStale = true;
        return key;
      case keys::F1:
        showKeyHelp(program);
        break;
      case keys::PGUP:
        // `first` changes only by whole pages, so it cannot fall below 0.
        if (first > 0) first -= LIST_ROWS;
        break;
      case keys::PGDN:
        if (first + LIST_ROWS - 1 < count - 1) first += LIST_ROWS;
        break;
      default:
        break;
    }
  }
}

int chooseReturns(Program& program, std::string_view directory, std::string_view extension,
                  int titlePage, SelectionMarks& marks) {
  for (;;) {
    // Read again on every pass, so the count and names are current after F3; if the files are gone
    // by then, the result is 0.
    const int count = readReturnDirectory(program, directory, extension);
    if (count == 0) return 0;
    const KeyCode key = showReturnDirectory(program, count, titlePage, marks);
    // F10 is reported as Esc, so callers have one code for leaving.
    if (key == keys::ESC || key == keys::F10) return keys::ESC;
    if (key == 0) {
      for (int i = 0; i < MAX_LISTED_RETURNS; ++i) {
        // Callers compare with capitals, so a typed "y" has to become "Y"; "_" and blanks pass
        // unchanged. The cast matters because toupper is undefined for negative character values.
        marks[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(marks[i])));
      }
      return 1;
    }
  }
}

}  // namespace nytax
