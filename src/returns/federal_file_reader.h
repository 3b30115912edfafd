#pragma once
// Reading a federal return file whole, record by record, as priming reads it.
#include <string_view>

#include "returns/federal_file.h"

namespace nytax {
struct ReturnStore;

// Reads the file at the DOS path into `federal`. False after message 10 when it does not
// open, or 28 when a record is damaged as priming finds it damaged (a length out of range,
// a record cut short, a header, copy or field record too short for its fixed part, carried
// bytes missing) or a field record comes before the first copy record, which no copy can
// hold.
bool readFederalFile(ReturnStore& returns, std::string_view path, FederalReturn& federal);

}  // namespace nytax
