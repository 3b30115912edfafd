// The forms list on the main screen's page 12: five fields a row (selection mark, form
// title, the parent form's file name, the line label, the copy's name) for 14 rows, under a
// header page whose first field shows the continuation note.
#include "dialogs/forms_list.h"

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
// Room for 80 characters and the terminating zero that copyText keeps in the last byte.
constexpr int TEXT_ROOM = 81;
constexpr const char* CONTINUED_NOTE = "Continued on next page...";

using Text = std::array<char, TEXT_ROOM>;

// The values the rows of one screen of the list show.
struct ScreenRows {
  // Rows past the end of the list have no entry in the list's marks, so their mark fields are
  // bound to these blanks instead.
  std::array<std::array<char, 2>, FORM_LIST_ROWS> spareMarks{};
  std::array<Text, FORM_LIST_ROWS> titles{};
  std::array<Text, FORM_LIST_ROWS> parentNames{};
  std::array<Text, FORM_LIST_ROWS> lineLabels{};
  std::array<Text, FORM_LIST_ROWS> copyNames{};
  Text continuation{};
};

// The zero fill comes first and at most 80 characters are copied, so the last byte stays zero and
// a longer text is cut rather than left unterminated. A null pointer gives an empty text.
void copyText(Text& to, const char* from) {
  to.fill(0);
  if (from != nullptr) std::strncpy(to.data(), from, TEXT_ROOM - 1);
}

// Binds the five fields of one row to list entry `entry`. It runs again for every row on each pass
// of the screen loop, so it must set everything that a previous page may have left in the row.
void bindRow(Program& program, PageBinding& page, FormsList& list, ScreenRows& rows, int row,
             int entry) {
  // Row 3 takes fields 15 to 19, its mark in 15 and the copy's name in 19.
  const int field = row * FIELDS_PER_ROW;
  // An empty list has lastListIndex -1, so even entry 0 is unlisted and every row comes out blank.
  const bool listed = entry <= list.lastListIndex;
  copyText(rows.titles[row], nullptr);
  copyText(rows.parentNames[row], nullptr);
  copyText(rows.lineLabels[row], nullptr);
  copyText(rows.copyNames[row], nullptr);
  if (listed) {
    const FormCopy& copy = program.copies[list.formList[entry]];
    copyText(rows.titles[row], program.formTypes[copy.formType].title);
    // The first entry shows no parent and no line label; those two texts keep the empty value set
    // above.
    if (entry > 0) {
      copyText(rows.parentNames[row], program.formTypes[copy.parentType].fileName);
      copyText(rows.lineLabels[row], copy.lineLabel.data());
    }
    copyText(rows.copyNames[row], copy.copyName.data());
    // The mark is bound to the list's own array by entry, not by row, so what is typed stays with
    // its copy when the user pages away. The other four fields show copies of the texts held in
    // `rows`.
    page.bind(field, list.formListMarks[entry]);
  } else {
    rows.spareMarks[row] = {' ', '\0'};
    page.bind(field, rows.spareMarks[row]);
  }
  // Set both ways, because a row that was listed on one page can lie past the end on the next, and
  // the reverse.
  page.setSkip(field, !listed);
  page.bind(field + 1, rows.titles[row]);
  page.bind(field + 2, rows.parentNames[row]);
  page.bind(field + 3, rows.lineLabels[row]);
  page.bind(field + 4, rows.copyNames[row]);
}

void bindHeader(Program& program, PageBinding& header, int headerPage, ScreenRows& rows,
                bool continued) {
  // The text is emptied when nothing follows, which removes the note on reaching the last page.
  copyText(rows.continuation, continued ? CONTINUED_NOTE : nullptr);
  header.bind(0, rows.continuation);
  // The return's name is bound as a second header field under the print selection page only.
  if (headerPage == PRINT_SELECTION_PAGE) header.bind(1, program.returnName);
}

void drawListScreen(Program& program, int headerPage) {
  selectFormType(program, FORM_MAIN_SCREEN);
  drawKeyBar(program);
  drawPage(program, FORM_MAIN_SCREEN, MAIN_FRAME_PAGE, true);
  drawPage(program, FORM_MAIN_SCREEN, FORM_LIST_PAGE, true);
  drawPage(program, FORM_MAIN_SCREEN, headerPage, true);
}

}  // namespace

// Takes the types in FORM_LIST_ORDER and follows each type's chain from firstCopy through
// nextCopy. Marks are reset as well, so a rebuild drops anything typed before.
void buildFormsList(Program& program, FormsList& list) {
  int n = 0;
  for (const int t : FORM_LIST_ORDER) {
    const FormType& type = program.formTypes[t];
    int c = type.firstCopy;
    // A type without copies adds nothing and its firstCopy is never used as an index. The bound on
    // n keeps the rows within formList.
    for (int k = 0; k < type.copyCount && n < MAX_COPIES; ++k) {
      list.formList[n++] = static_cast<int16_t>(c);
      c = program.copies[c].nextCopy;
      // A link outside the copy table ends this type's chain before it can be used as an index;
      // the next type still follows.
      if (c < 0 || c >= MAX_COPIES) break;
    }
  }
  // With 3 copies listed this is 2; with none it is -1, which the row and paging tests read as an
  // empty list.
  list.lastListIndex = n - 1;
  list.formListMarks.fill('_');
  list.formListMarks[MAX_COPIES] = '\0';
}

KeyCode showFormsList(Program& program, int headerPage, FormsList& list) {
  buildFormsList(program, list);
  PageBinding page(program, FORM_LIST_PAGE);
  PageBinding header(program, headerPage);
  ScreenRows rows;
  int top = 0;
  // Each pass binds the rows for the current `top`, draws, and waits for a key. Keys that neither
  // leave nor page simply lead to another pass.
  for (;;) {
    useKeySet(program, FORMS_LIST_KEYS);
    for (int row = 0; row < FORM_LIST_ROWS; ++row) {
      bindRow(program, page, list, rows, row, top + row);
    }
    // With 20 entries lastListIndex is 19: at top 0 the last row is entry 13, so the note shows;
    // at top 14 it would be 27, so it does not.
    bindHeader(program, header, headerPage, rows, top + FORM_LIST_ROWS - 1 < list.lastListIndex);
    drawListScreen(program, headerPage);
    const KeyCode key = runMenuPage(program, FORM_MAIN_SCREEN, FORM_LIST_PAGE);
    switch (key) {
      case keys::F1:
        showKeyHelp(program);
        break;
      case keys::ESC:
      case '+':
      case keys::F2:
      case keys::F10:
        return key;
      case keys::PGUP:
        // `top` moves only by whole pages of 14, so a value above 0 is at least 14 and cannot
        // become negative here.
        if (top > 0) top -= FORM_LIST_ROWS;
        break;
      case keys::PGDN:
        if (top + FORM_LIST_ROWS - 1 < list.lastListIndex) top += FORM_LIST_ROWS;
        break;
      default:
        break;
    }
  }
}

}  // namespace nytax
