// The list of the copies attached to one line, on the main screen's page 12: five fields a
// row (selection mark, form title, the parent form's file name, the line label, the copy's
// name) for 14 rows.
#include <array>
#include <cstring>

#include "entry/supporting_forms.h"
#include "forms/main_screen_pages.h"
#include "forms/message_numbers.h"
#include "forms/screen_definition.h"
#include "session/supporting_copy.h"
#include "ui/function_key_sets.h"
#include "ui/key_bar.h"
#include "ui/key_help.h"
#include "ui/menu_page.h"
#include "ui/messages.h"
#include "ui/page_binding.h"
#include "ui/page_display.h"
#include "ui/program.h"

namespace nytax {
namespace {

constexpr int FIELDS_PER_ROW = 5;
constexpr int TEXT_ROOM = 81;
constexpr char SELECTED = 'Y';

// The values the rows of one list page show.
struct ListRow {
  std::array<char, 2> mark{};
  std::array<char, TEXT_ROOM> title{};
  std::array<char, TEXT_ROOM> parentName{};
  std::array<char, TEXT_ROOM> lineLabel{};
  std::array<char, TEXT_ROOM> copyName{};
};
using ListRows = std::array<ListRow, LINE_COPIES_ROWS>;

// Fills with zeros first and copies at most 80 characters, so the text always ends in a
// terminator; a null source leaves it empty.
void copyText(std::array<char, TEXT_ROOM>& to, const char* from) {
  to.fill(0);
  if (from != nullptr) std::strncpy(to.data(), from, TEXT_ROOM - 1);
}

// Parent name and line label appear only for entry 0, the first copy of the whole list, so later
// pages show neither.
void fillRow(Program& program, ListRow& row, int entry, int copyIndex, int formType,
             int parentCopy) {
  const FormCopy& copy = program.copies[copyIndex];
  row.mark = {'_', '\0'};
  copyText(row.title, program.formTypes[formType].title);
  const bool first = entry == 0;
  copyText(row.parentName,
           first ? program.formTypes[program.copies[parentCopy].formType].fileName : nullptr);
  copyText(row.lineLabel, first ? copy.lineLabel.data() : nullptr);
  copyText(row.copyName, copy.copyName.data());
}

// Resets each row before filling it, so marks do not survive a redraw or a page change. With 20
// copies and top 14, rows 0 to 5 show entries 14 to 19; rows 6 to 13 are blank and set to be
// skipped, as they have no copy behind them.
void bindRows(Program& program, PageBinding& page, ListRows& rows, const LineCopies& line, int top,
              int formType, int parentCopy) {
  for (int r = 0; r < LINE_COPIES_ROWS; ++r) {
    const int entry = top + r;
    ListRow& row = rows[r];
    row = ListRow{};
    const bool filled = entry < line.count;
    if (filled) {
      fillRow(program, row, entry, line.copies[entry], formType, parentCopy);
    } else {
      row.mark = {' ', '\0'};
    }
    const int field = r * FIELDS_PER_ROW;
    page.setSkip(field, !filled);
    page.bind(field, row.mark);
    page.bind(field + 1, row.title);
    page.bind(field + 2, row.parentName);
    page.bind(field + 3, row.lineLabel);
    page.bind(field + 4, row.copyName);
  }
}

void drawList(Program& program) {
  useKeySet(program, CHAINING_KEYS);
  selectFormType(program, FORM_MAIN_SCREEN);
  drawKeyBar(program);
  drawPage(program, FORM_MAIN_SCREEN, MAIN_FRAME_PAGE, true);
  drawPage(program, FORM_MAIN_SCREEN, FORM_LIST_PAGE, true);
  drawPage(program, FORM_MAIN_SCREEN, LIST_FOOTER_PAGE, true);
}

// The copy of the first row marked for selection, or -1.
int selectedCopy(const ListRows& rows, const LineCopies& line, int top) {
  // The second bound keeps the index inside the list on a partly filled page.
  for (int r = 0; r < LINE_COPIES_ROWS && top + r < line.count; ++r) {
    if (rows[r].mark[0] == SELECTED) return line.copies[top + r];
  }
  return -1;
}

}  // namespace

// Loops until a copy is chosen or created or the user leaves. The copies are collected once, which
// is enough because creating one ends the dialog.
int chooseSupportingCopy(Program& program, int formType, int parentCopy, int fieldRow) {
  const LineCopies line = collectLineCopies(program, parentCopy, formType, fieldRow);
  int top = 0;
  program.ui.allowedMarks = "Yy_ ";
  PageBinding page(program, FORM_LIST_PAGE);
  ListRows rows;
  for (;;) {
    bindRows(program, page, rows, line, top, formType, parentCopy);
    drawList(program);
    switch (runMenuPage(program, FORM_MAIN_SCREEN, FORM_LIST_PAGE)) {
      case keys::F1:
        showKeyHelp(program);
        break;
      case keys::ESC:
      case keys::F10:
        return -1;
      case '+':
      case keys::F2:
        // Without a marked row the list stays open.
        if (const int chosen = selectedCopy(rows, line, top); chosen >= 0) return chosen;
        break;
      case keys::PGUP:
        // top moves in steps of 14 from 0, so a positive value is at least 14 and the result
        // cannot turn negative.
        if (top > 0) top -= LINE_COPIES_ROWS;
        break;
      case keys::PGDN:
        // With 20 copies, 0 + 14 < 20 moves to entry 14, and 28 < 20 then fails and stays there;
        // exactly 14 copies have no second page.
        if (top + LINE_COPIES_ROWS < line.count) top += LINE_COPIES_ROWS;
        break;
      case keys::INS: {
        const FormType& type = program.formTypes[formType];
        // The limit belongs to the form type, not to this line, and is checked before creating;
        // once it is reached the list stays open.
        if (type.copyCount < type.maxCopies) {
          return createSupportingCopy(program, formType, parentCopy, fieldRow);
        }
        showMessage(program, MESSAGE_MAX_COPIES);
        break;
      }
      default:
        break;
    }
  }
}

}  // namespace nytax
