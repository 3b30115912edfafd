#pragma once
// The values written in the sample sources: whole numbers, amounts with up to two
// decimals, field references "T:n", and the header directives both kinds of source share.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/console.h"
#include "samples/source_lines.h"

namespace nytax::samples {

// "-12", "345": a whole number in [minimum, maximum].
std::optional<int32_t> wholeNumber(const std::string& text, int64_t minimum, int64_t maximum);

// "48250", "48250.5", "-12.05": hundredths of the amount, a signed 32-bit value.
std::optional<int32_t> hundredths(const std::string& text);

struct FieldReference {
  int formType = 0;
  int row = 0;
};
// "1:109": field row 109 of form type 1.
std::optional<FieldReference> fieldReference(const std::string& text);

// What the header record of the file says.
struct SampleHeader {
  std::string description;  // at most 25 characters
  platform::DateTime savedAt{1990, 4, 15, 10, 30};
};

// `description "text"` and `saved mm/dd/yy hh:mm`: stores the line into `header` and
// returns true; false for any other line.
bool readHeaderDirective(const SourceText& source, const SourceLine& line, SampleHeader& header);

}  // namespace nytax::samples
