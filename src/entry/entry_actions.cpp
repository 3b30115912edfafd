#include "entry/entry_actions.h"

#include "returns/save_screen.h"

namespace nytax {

int saveFromEntry(Program& program) { return showSaveScreen(program); }

}  // namespace nytax
