/*
 * Installs a screen's keys over a cleared set; an unset wrap result leaves the earlier one in
 * force.
 */
#include "ui/function_key_sets.h"

#include "ui/key_bar.h"
#include "ui/program.h"

namespace nytax {

void useKeySet(Program& program, const ScreenKeys& keys) {
  clearKeySet(program);
  FunctionKeySet& set = program.ui.keySet;
  set.keyLabels = keys.labels;
  set.endKeys = keys.endKeys;
  set.pageKeysEndEdit = keys.pageKeysEndEdit;
  if (keys.wrapResult) set.wrapResult = *keys.wrapResult;
}

}  // namespace nytax
