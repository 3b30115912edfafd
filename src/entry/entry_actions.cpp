#include "entry/entry_actions.h"

#include "returns/federal_priming.h"
#include "returns/save_screen.h"

namespace nytax {

int saveFromEntry(Program& program) { return showSaveScreen(program); }

void primeFromEntry(Program& program) { primeFromFederal(program); }

}  // namespace nytax
