#pragma once
// Telling a federal return file from a return file: both have the same record framing, but
// the federal file's carry record is followed by FEDERAL_CARRY_SIZE bytes where a return has
// its 94-byte carry block, so a federal file given in place of a return reads as damaged.
#include <string_view>

namespace nytax {
struct ReturnStore;

// Whether the file at the DOS path reads whole as a federal return file: a header record, the
// carry record with the federal carry after it, then form and field records to the end, at
// least one form among them.
bool isFederalReturnFile(ReturnStore& returns, std::string_view path);

}  // namespace nytax
