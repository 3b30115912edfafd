// Typed amounts normalised and parsed as the field editor does for the decimal kinds, in
// fields of every width, and amounts formatted at every width. Input: a flag byte (kind,
// whole-dollar rounding, where the text stands in its field), four bytes of a value to
// format, then the typed text.
//
// Every text lives in a heap buffer of exactly the size the caller provides, so that a
// write past it is caught. Normalising keeps the field's width; a well-formed amount
// (a sign, digits, a point and digits) becomes one with two decimals whose value is the
// typed value (rounded to whole dollars when asked, cut after two decimals), or
// asterisks exactly when it does not fit. A formatted value has the width or its own
// length, parses back to the value, and is already normalised.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "forms/amounts.h"
#include "forms/formatting.h"
#include "support/finding.h"

namespace {

using nytax::fuzzing::reportFinding;

constexpr int WIDEST_FIELD = 40;
constexpr char DECIMAL_KINDS[] = {'$', '%', 'Z', '@'};

// The caller's buffer: exactly `size` bytes on the heap.
class ExactBuffer {
 public:
  explicit ExactBuffer(size_t size) : bytes_(new char[size]) { std::memset(bytes_, 0, size); }
  ~ExactBuffer() { delete[] bytes_; }
  ExactBuffer(const ExactBuffer&) = delete;
  ExactBuffer& operator=(const ExactBuffer&) = delete;
  char* data() { return bytes_; }

 private:
  char* bytes_;
};

// A typed amount the editor's rules describe: "-", digits, a point, digits; with its
// value in cents (cut after two decimals), worked out without any wrapping.
struct WellFormed {
  bool ok = false;
  std::string integerDigits;
  bool point = false;
  std::string decimals;
  int64_t cents = 0;
};

constexpr size_t MOST_DIGITS = 15;

WellFormed wellFormed(const std::string& trimmed) {
  WellFormed amount;
  size_t at = 0;
  const bool negative = at < trimmed.size() && trimmed[at] == '-';
  if (negative) ++at;
  while (at < trimmed.size() && std::isdigit(static_cast<unsigned char>(trimmed[at])))
    amount.integerDigits += trimmed[at++];
  if (at < trimmed.size() && trimmed[at] == '.') {
    amount.point = true;
    ++at;
    while (at < trimmed.size() && std::isdigit(static_cast<unsigned char>(trimmed[at])))
      amount.decimals += trimmed[at++];
  }
  amount.ok = at == trimmed.size() && !trimmed.empty() &&
              amount.integerDigits.size() + amount.decimals.size() <= MOST_DIGITS;
  if (!amount.ok) return amount;
  const std::string cents = amount.integerDigits + (amount.decimals + "00").substr(0, 2);
  for (const char digit : cents) amount.cents = amount.cents * 10 + (digit - '0');
  if (negative) amount.cents = -amount.cents;
  return amount;
}

std::string trimmedOf(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

int64_t roundedToDollars(int64_t cents) {
  const int64_t magnitude = cents < 0 ? -cents : cents;
  const int64_t rounded = (magnitude + 50) / 100 * 100;
  return cents < 0 ? -rounded : rounded;
}

bool allOf(const char* text, char c) {
  for (; *text != '\0'; ++text) {
    if (*text != c) return false;
  }
  return true;
}

std::string describe(const std::string& typed, int width, char kind, bool round,
                     const char* result) {
  return "[" + typed + "] in a " + kind + " field of width " + std::to_string(width) +
         (round ? " rounded" : "") + " became [" + result + "]";
}

// The width a well-formed amount needs once written with two decimals, and whether
// rounding it to whole dollars needs one more place (every whole-dollar digit a nine).
int neededWidth(const std::string& trimmed, const WellFormed& amount) {
  if (!amount.point) return static_cast<int>(trimmed.size()) + 3;
  if (amount.decimals.size() >= 2)
    return static_cast<int>(trimmed.size() - amount.decimals.size()) + 2;
  return static_cast<int>(trimmed.size()) + 2 - static_cast<int>(amount.decimals.size());
}

void checkNormalised(const std::string& typed, const std::string& field, char kind, bool round) {
  const int width = static_cast<int>(field.size());
  ExactBuffer buffer(field.size() + 1);
  std::memcpy(buffer.data(), field.c_str(), field.size() + 1);
  nytax::normaliseMoneyText(buffer.data(), kind, round);
  const char* result = buffer.data();
  if (static_cast<int>(std::strlen(result)) != width)
    reportFinding("the width changed: " + describe(typed, width, kind, round, result));
  const std::string trimmed = trimmedOf(field);
  const bool asterisks = allOf(result, '*');
  if (trimmed.empty() && (kind == '$' || kind == '%')) {
    if (!allOf(result, ' '))
      reportFinding("a blank field was filled: " + describe(typed, width, kind, round, result));
    return;
  }
  const WellFormed amount = wellFormed(trimmed);
  if (!amount.ok && !trimmed.empty()) return;
  const int needed = trimmed.empty() ? 3 : neededWidth(trimmed, amount);
  const bool rounds = round && (kind == '$' || kind == 'Z') && amount.decimals.size() <= 2;
  const bool carriesOut = rounds && !amount.decimals.empty() && amount.decimals[0] >= '5' &&
                          std::all_of(amount.integerDigits.begin(), amount.integerDigits.end(),
                                      [](char c) { return c == '9'; });
  const bool fits = needed <= width && !(carriesOut && needed + 1 > width);
  if (asterisks != !fits) {
    reportFinding(std::string(fits ? "an amount that fits became asterisks: "
                                   : "an amount that does not fit was kept: ") +
                  describe(typed, width, kind, round, result));
  }
  if (asterisks) return;
  if (result[width - 3] != '.' || !std::isdigit(static_cast<unsigned char>(result[width - 2])) ||
      !std::isdigit(static_cast<unsigned char>(result[width - 1]))) {
    reportFinding("not two decimals: " + describe(typed, width, kind, round, result));
  }
  // An amount past the range of an amount is refused, never wrapped.
  const int64_t expected = rounds ? roundedToDollars(amount.cents) : amount.cents;
  const std::optional<int32_t> value = nytax::parseAmount(result, kind);
  if (!nytax::fitsAmountRange(expected)) {
    if (value) {
      reportFinding("an amount past the range parsed as " + std::to_string(*value) + ": " +
                    describe(typed, width, kind, round, result));
    }
    return;
  }
  if (value != expected) {
    reportFinding("the value " + (value ? std::to_string(*value) : std::string("refused")) +
                  " is not " + std::to_string(expected) + ": " +
                  describe(typed, width, kind, round, result));
  }
}

// The text placed in a field of each width that holds it, blank-filled around it.
void checkEveryWidth(const std::string& typed, uint8_t flags) {
  const char kind = DECIMAL_KINDS[flags & 3];
  const bool round = (flags & 4) != 0;
  const int length = static_cast<int>(typed.size());
  for (int width = std::max(1, length); width <= WIDEST_FIELD; ++width) {
    const int room = width - length;
    const int before = room == 0 ? 0 : (flags >> 3) % (room + 1);
    const std::string field =
        std::string(static_cast<size_t>(before), ' ') + typed + std::string(room - before, ' ');
    checkNormalised(typed, field, kind, round);
  }
}

void checkFormatted(int32_t value, int width, int decimals) {
  const size_t size = std::max<size_t>(static_cast<size_t>(width) + 1, nytax::AMOUNT_TEXT_SIZE);
  ExactBuffer buffer(size);
  nytax::formatAmount(value, buffer.data(), width, decimals);
  const std::string text = buffer.data();
  const std::string where = std::to_string(value) + " at width " + std::to_string(width) +
                            " with " + std::to_string(decimals) + " decimals gave [" + text + "]";
  const std::string shown = trimmedOf(text);
  if (static_cast<int>(text.size()) != std::max(width, static_cast<int>(shown.size())) ||
      (value != 0 && shown.find(' ') != std::string::npos) ||
      (!shown.empty() && text.back() == ' ')) {
    reportFinding("not right-aligned in its width: " + where);
  }
  if (value == 0 && !shown.empty()) reportFinding("zero is not blank: " + where);
  // Every 32-bit value but the lowest is inside the range of an amount.
  const std::optional<int32_t> parsed = nytax::parseAmount(text.c_str(), decimals == 2 ? '$' : 'N');
  const std::optional<int32_t> wanted =
      nytax::fitsAmountRange(value) ? std::optional<int32_t>(value) : std::nullopt;
  if (parsed != wanted) {
    reportFinding("parses back as " + (parsed ? std::to_string(*parsed) : std::string("refused")) +
                  ": " + where);
  }
  if (decimals != 2 || value == 0) return;
  std::string normalised = text;
  nytax::normaliseMoneyText(normalised.data(), '@', false);
  if (normalised != text) reportFinding("normalising changed it to [" + normalised + "]: " + where);
}

void checkFormattedAtEveryWidth(int32_t value) {
  for (int width = 0; width <= WIDEST_FIELD; ++width) {
    checkFormatted(value, width, 0);
    checkFormatted(value, width, 2);
    const auto shortValue = static_cast<int16_t>(value);
    const size_t size = std::max<size_t>(static_cast<size_t>(width) + 1, nytax::AMOUNT_TEXT_SIZE);
    ExactBuffer buffer(size);
    nytax::formatShort(shortValue, buffer.data(), width);
    if (nytax::parseAmount(buffer.data(), 'N') != shortValue)
      reportFinding("the short " + std::to_string(shortValue) + " parses back otherwise");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr size_t HEAD = 5;
  if (size < HEAD) return 0;
  const uint8_t flags = data[0];
  uint32_t raw = 0;
  std::memcpy(&raw, data + 1, 4);
  checkFormattedAtEveryWidth(static_cast<int32_t>(raw));
  // The typed text ends at a zero byte, as the field's text does.
  std::string typed(reinterpret_cast<const char*>(data + HEAD), size - HEAD);
  typed = typed.substr(0, std::min<size_t>(typed.find('\0'), WIDEST_FIELD));
  checkEveryWidth(typed, flags);
  checkFormattedAtEveryWidth(nytax::parseAmount(typed.c_str(), '$').value_or(0));
  return 0;
}
