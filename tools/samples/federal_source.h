#pragma once
// The description of a federal return as the companion federal program saves it: the
// header, then each federal form with its field records. The federal program's fields have
// no screen here, so each value names its kind.
//
//   description "MORGAN 1989 FEDERAL"
//   saved 04/10/90 09:15
//   form 1                      the field records below belong to federal form 1
//   0 text 15 "ROBERT J"        a text blank-filled to 15 characters
//   16 char "2"                 one character
//   60 short 1                  a 16-bit count
//   74 amount 52340.00          an amount in cents
#include <string>

#include "samples/source_lines.h"

namespace nytax::samples {

// The bytes of the ".R89" file: the header record, the carry record with the federal
// program's carried values (all zero), then the copy and field records.
std::string federalFileBytes(const SourceText& source);

}  // namespace nytax::samples
