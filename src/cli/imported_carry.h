#pragma once
// The carry block of a return as `show --json` writes it ("carry"), read back: the values
// the forms' computations left for each other, which a return saves with its copies.
#include <string>

#include "cli/json_document.h"
#include "forms/carry_block.h"

namespace nytax::cli {

// The block the member describes; a member the document leaves out is zero. Fails (as
// `failImport` on `source`) on a member of the wrong type or length.
CarryBlock importedCarry(const Json& carry, const std::string& source);

}  // namespace nytax::cli
