// Closing the gaps in the FormCopyTable after deletions: the later entries move down one
// place for each free entry, every link and type bookkeeping index with them.
#include "entry/copy_deletion.h"
#include "forms/data_areas.h"
#include "forms/form_copies.h"
#include "forms/screen_definition.h"
#include "ui/program.h"

namespace nytax {
namespace {

template <typename Index>
void closeGap(Index& index, int gap) {
  if (index > gap) index = static_cast<Index>(index - 1);
}

// Removes the free entry at `gap` from the entries 0 .. `end`.
void removeEntry(Program& program, int gap, int end) {
  FormCopyTable& table = program.copies;
  for (int i = gap; i < end; ++i) table[i] = table[i + 1];
  table[end] = FormCopy{};
  for (int i = 0; i < end; ++i) {
    FormCopy& copy = table[i];
    closeGap(copy.nextCopy, gap);
    closeGap(copy.firstChild, gap);
    closeGap(copy.prevSibling, gap);
    closeGap(copy.nextSibling, gap);
  }
  for (FormType& type : program.formTypes.types) {
    closeGap(type.firstCopy, gap);
    closeGap(type.lastCopy, gap);
    closeGap(type.residentCopy, gap);
  }
}

// Each copy's parent lines are marked with the copy's index; the whole status byte is set,
// so an override mark on such a line goes.
void rebuildSupportMarks(Program& program) {
  for (int i = 1; i <= program.copies.lastCopyIndex; ++i) {
    const FormCopy& copy = program.copies[i];
    const int parent = nthCopyOfType(program, copy.parentType, copy.parentCopyNumber);
    if (parent < 0) continue;
    selectFormType(program, copy.parentType);
    switchResidentCopy(program, copy.parentType, parent);
    uint8_t* status = fieldStatusOf(program, copy.parentType);
    const int lastField = program.formTypes[copy.parentType].lastField;
    if (copy.parentField <= lastField) status[copy.parentField] = static_cast<uint8_t>(i);
    if (copy.secondParentField <= lastField) {
      status[copy.secondParentField] = static_cast<uint8_t>(i);
    }
  }
}

}  // namespace

void compactCopyTable(Program& program) {
  FormCopyTable& table = program.copies;
  const int last = table.lastCopyIndex;
  int removed = 0;
  int position = 0;
  for (int visited = 0; visited <= last; ++visited) {
    if (table[position].formType != 0) {
      ++position;
      continue;
    }
    removeEntry(program, position, last - removed);
    ++removed;
  }
  table.lastCopyIndex = last - removed;
  if (removed > 0) rebuildSupportMarks(program);
}

}  // namespace nytax
