/*
 * Passes the form-entry keys on to the dialogs that do the work; only saving hands a result back.
 */
#include "entry/entry_actions.h"

#include "dialogs/prime_from_federal.h"
#include "dialogs/print_current_return.h"
#include "dialogs/save_screen.h"

namespace nytax {

int saveFromEntry(Program& program) { return showSaveScreen(program); }

void primeFromEntry(Program& program) { primeFromFederal(program); }

void printFromEntry(Program& program) { printCurrentReturn(program); }

}  // namespace nytax
