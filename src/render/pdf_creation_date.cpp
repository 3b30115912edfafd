/*
 * Takes the time from SOURCE_DATE_EPOCH when it is set, otherwise from the clock; a refused value
 * leaves `seconds` at 0, so `failure` must be looked at first.
 */
#include "render/pdf_creation_date.h"

#include <charconv>
#include <cstdint>

namespace nytax::render {

PdfCreationTime pdfCreationTime(const platform::Environment& environment) {
  PdfCreationTime result;
  const std::optional<std::string> epoch = environment("SOURCE_DATE_EPOCH");
  if (!epoch) {
    result.seconds = std::time(nullptr);
    return result;
  }
  // A date the PDF can state: four-digit years only.
  constexpr int64_t LAST_SECOND_OF_9999 = 253402300799;
  int64_t seconds = -1;
  const char* end = epoch->data() + epoch->size();
  const auto [stop, error] = std::from_chars(epoch->data(), end, seconds);
  // `stop != end` refuses trailing characters: "12x" parses as 12 but stops early.
  if (error != std::errc() || stop != end || seconds < 0 || seconds > LAST_SECOND_OF_9999) {
    result.failure = "not a number of seconds since 1970: " + *epoch;
    return result;
  }
  result.seconds = static_cast<std::time_t>(seconds);
  return result;
}

}  // namespace nytax::render
