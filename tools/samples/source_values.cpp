/*
 * Converts the words of a source line into checked values. The number readers return nothing on
 * bad input and leave the message to their caller, while the header reader fails at the line
 * itself. Amounts and field references are both reduced to wholeNumber, so its digit and range
 * rules hold for them too.
 */
#include "samples/source_values.h"

#include <cctype>

#include "returns/return_file.h"

namespace nytax::samples {
namespace {

bool allDigits(const std::string& text, size_t from, size_t to) {
  // An empty range counts as a fault, which is what refuses "", a lone "-" and an amount ending in
  // its point, such as "5.".
  if (from >= to) return false;
  for (size_t i = from; i < to; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

// Two digits at `at`, the value in [minimum, maximum].
std::optional<int> twoDigits(const std::string& text, size_t at, int minimum, int maximum) {
  if (text.size() < at + 2 || !allDigits(text, at, at + 2)) return std::nullopt;
  const int value = (text[at] - '0') * 10 + (text[at + 1] - '0');
  if (value < minimum || value > maximum) return std::nullopt;
  return value;
}

void readSaved(const SourceText& source, const SourceLine& line, platform::DateTime& savedAt) {
  const auto fail = [&] { source.fail(line, "saved needs a date mm/dd/yy and a time hh:mm"); };
  if (line.words.size() != 3) fail();
  const std::string& date = line.words[1].text;
  const std::string& time = line.words[2].text;
  // The lengths are tested before the separators are indexed; twoDigits then checks the characters
  // between them.
  if (date.size() != 8 || date[2] != '/' || date[5] != '/') fail();
  if (time.size() != 5 || time[2] != ':') fail();
  const auto month = twoDigits(date, 0, 1, 12);
  const auto day = twoDigits(date, 3, 1, 31);
  const auto year = twoDigits(date, 6, 0, 99);
  const auto hour = twoDigits(time, 0, 0, 23);
  const auto minute = twoDigits(time, 3, 0, 59);
  if (!month || !day || !year || !hour || !minute) fail();
  // The year is always placed in the 1900s: 04/12/90 19:45 becomes 1990, 4, 12, 19, 45.
  savedAt = platform::DateTime{1900 + *year, *month, *day, *hour, *minute};
}

}  // namespace

std::optional<int32_t> wholeNumber(const std::string& text, int64_t minimum, int64_t maximum) {
  // The index of the first digit: 1 after a minus sign, otherwise 0.
  const size_t digits = !text.empty() && text[0] == '-' ? 1 : 0;
  // Ten digits are enough for any 32-bit value and keep stoll from overflowing. Leading zeros
  // count towards the ten.
  if (!allDigits(text, digits, text.size()) || text.size() - digits > 10) return std::nullopt;
  const int64_t value = std::stoll(text);
  if (value < minimum || value > maximum) return std::nullopt;
  // Lossless only while the caller's bounds lie within 32 bits.
  return static_cast<int32_t>(value);
}

std::optional<int32_t> hundredths(const std::string& text) {
  const size_t point = text.find('.');
  std::string cents = point == std::string::npos ? "" : text.substr(point + 1);
  if (point != std::string::npos && !allDigits(cents, 0, cents.size())) return std::nullopt;
  if (cents.size() > 2) return std::nullopt;
  // Padding on the right makes one decimal mean tens of cents: "48250.5" gives "50" and then
  // 4825050, and "48250" gives 4825000.
  cents.resize(2, '0');
  // Joining the text instead of adding numbers keeps the sign when the whole part is zero: "-0.05"
  // becomes "-005", which is -5.
  return wholeNumber(text.substr(0, point) + cents, INT32_MIN, INT32_MAX);
}

std::optional<FieldReference> fieldReference(const std::string& text) {
  const size_t colon = text.find(':');
  if (colon == std::string::npos) return std::nullopt;
  const auto formType = wholeNumber(text.substr(0, colon), 0, 14);
  // The text after the first colon must be all digits, so "1:2:3" is refused.
  const auto row = wholeNumber(text.substr(colon + 1), 0, 254);
  if (!formType || !row) return std::nullopt;
  return FieldReference{*formType, *row};
}

// A repeated directive replaces the earlier value, and one that is absent leaves the header's
// default.
bool readHeaderDirective(const SourceText& source, const SourceLine& line, SampleHeader& header) {
  const std::string& directive = line.words[0].text;
  if (directive == "saved") {
    readSaved(source, line, header.savedAt);
    return true;
  }
  if (directive != "description") return false;
  if (line.words.size() != 2 || !line.words[1].quoted) {
    source.fail(line, "description needs one text in quotes");
  }
  if (line.words[1].text.size() > static_cast<size_t>(DESCRIPTION_LENGTH)) {
    source.fail(line, "a description holds at most 25 characters");
  }
  header.description = line.words[1].text;
  return true;
}

}  // namespace nytax::samples
