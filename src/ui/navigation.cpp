/*
 * Works out which field the cursor goes to next, from the page ranges in formTypes and the kind
 * and row of the current fields. Nothing is changed here: the functions return a field index and
 * the caller makes the move. The current tables must belong to the form type passed in, since the
 * indexes are used on both.
 */
#include "ui/navigation.h"

#include "ui/program.h"

namespace nytax {

namespace {

bool enterable(const Program& program, int field) {
  return (program.screens.currentFields[field].kind & FIELD_SKIP) == 0;
}

}  // namespace

bool fieldIsOnPage(const Program& program, int formType, int page, int field) {
  const FormType& form = program.formTypes[formType];
  // Both ends belong to the page; a page whose first field is greater than its last holds no
  // field.
  return field >= form.pageFirstField[page] && field <= form.pageLastField[page];
}

// A page whose fields are all skipped (list pages mark rows at run time) has no enterable
// field; the page's own first or last field stands in, so callers always get a field.
int firstEnterableField(const Program& program, int formType, int page) {
  const FormType& form = program.formTypes[formType];
  for (int i = form.pageFirstField[page]; i <= form.pageLastField[page]; ++i) {
    if (enterable(program, i)) return i;
  }
  return form.pageFirstField[page];
}

int lastEnterableField(const Program& program, int formType, int page) {
  const FormType& form = program.formTypes[formType];
  for (int i = form.pageLastField[page]; i >= form.pageFirstField[page]; --i) {
    if (enterable(program, i)) return i;
  }
  return form.pageLastField[page];
}

// Walks the whole form type, wrapping from its last field to 0, and at most once round. On a page
// of fields 3 to 5 where 5 is the form's last, Tab from 5 reaches 0, which is off the page, so the
// page's first enterable field is the answer.
int nextField(const Program& program, int formType, int page, int field) {
  const int last = program.formTypes[formType].lastField;
  int i = field;
  for (int steps = 0; steps <= last; ++steps) {
    i = i >= last ? 0 : i + 1;
    if (enterable(program, i)) break;
  }
  // The loop can also run out without finding an enterable field, so that is tested again.
  if (!enterable(program, i) || !fieldIsOnPage(program, formType, page, i)) {
    return firstEnterableField(program, formType, page);
  }
  return i;
}

int previousField(const Program& program, int formType, int page, int field) {
  for (int i = field - 1; i >= 0; --i) {
    if (!enterable(program, i)) continue;
    if (fieldIsOnPage(program, formType, page, i)) return i;
    // The nearest enterable field before this one is on another page, so the move wraps to the end
    // of this page.
    break;
  }
  return lastEnterableField(program, formType, page);
}

int downField(const Program& program, int formType, int page, int field) {
  const int last = program.formTypes[formType].lastField;
  const int row = program.screens.currentFields[field].row;
  for (int i = field + 1; i <= last; ++i) {
    // Fields on the starting row are passed over: with rows 5, 5, 6, Down from the first goes to
    // the third.
    if (!enterable(program, i) || program.screens.currentFields[i].row == row) continue;
    if (fieldIsOnPage(program, formType, page, i)) return i;
    break;
  }
  return firstEnterableField(program, formType, page);
}

int nextPage(const Program& program, int formType, int page) {
  const int lastPage = program.formTypes[formType].lastPage;
  // Page 0 is not part of the cycle: with lastPage 3, page 3 is followed by 1.
  const int next = page >= lastPage ? 1 : page + 1;
  return firstEnterableField(program, formType, next);
}

int previousPage(const Program& program, int formType, int page) {
  const int lastPage = program.formTypes[formType].lastPage;
  const int previous = page <= 1 ? lastPage : page - 1;
  return firstEnterableField(program, formType, previous);
}

int pageOfField(const Program& program, int formType, int field) {
  const int lastPage = program.formTypes[formType].lastPage;
  for (int page = 1; page < lastPage; ++page) {
    if (fieldIsOnPage(program, formType, page, field)) return page;
  }
  // The last page is not tested: a field found on no earlier page is taken to be there.
  return lastPage;
}

}  // namespace nytax
