#pragma once
// A return built from the document `show --json` writes, as form entry would have built
// it: a new return of the first copy's main form, then each supporting copy in the
// document's order attached to its parent's line as F6 attaches it, every field's value
// stored through its field with its override mark, the copies' names, the carry block and
// the description. Nothing is recalculated: the document holds the values as saved.
#include <string>

#include "cli/json_document.h"

namespace nytax::cli {
class HeadlessSession;

// Fails as `failImport` on `source` at the first place of the document that does not fit
// the forms: no copies, a copy without a form or of an unknown one, a line the form does
// not have, a value of the wrong type or too long, a parent that does not come before its
// copy or whose line takes no copy of that form.
void buildImportedReturn(HeadlessSession& headless, const Json& document,
                         const std::string& source);

}  // namespace nytax::cli
