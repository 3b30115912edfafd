/*
 * Converts the value bytes of federal field records to what the commands show, and JSON or typed
 * values back to bytes. Reading goes through viewFederalField, whose view is then rendered as
 * table text or as JSON. Writing first parses the input into an optional, where no value means the
 * input had the wrong form, and then passes it to a builder that checks it and lays out the bytes.
 * The writing functions return a fault text and set the bytes only when it is empty, so a caller
 * must test it before using them.
 */
#include "cli/federal_values.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <optional>

#include "cli/text_report.h"
#include "forms/field_kinds.h"
#include "platform/cp437_text.h"
#include "platform/little_endian.h"
#include "returns/federal_file.h"

namespace nytax::cli {
namespace {

// A field record's body holds at most 256 bytes: a text of another field at most 250 and
// its terminator.
constexpr size_t LONGEST_OTHER_TEXT = 250;

// The lowest byte comes first: 1234 is hex 04D2, so with size 2 it becomes the bytes D2 04.
std::string littleEndian(uint32_t value, int size) {
  std::string bytes(size, '\0');
  for (int i = 0; i < size; ++i) bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  return bytes;
}

// The first `count` bytes of the value, missing ones as zero bytes.
uint32_t valueNumber(const std::string& value, int count) {
  // Only bytes that are present are read, so a short value is not sign-extended: the single byte
  // FF read as a 16-bit number is 255, not -1.
  const int size = std::min(static_cast<int>(value.size()), count);
  return platform::readLittleEndian(reinterpret_cast<const uint8_t*>(value.data()), size);
}

std::optional<int64_t> jsonWhole(const Json& value) {
  if (!value.is_number_integer()) return std::nullopt;
  // An unsigned number too large for 64 signed bits is held at the maximum, as converting it could
  // turn it negative. The range checks of 16-bit and 32-bit values then refuse it like any other
  // number that is too high.
  if (value.is_number_unsigned() && value.get<uint64_t>() > uint64_t(INT64_MAX)) return INT64_MAX;
  return value.get<int64_t>();
}

std::optional<int64_t> typedWhole(const std::string& typed) {
  int64_t number = 0;
  const char* end = typed.data() + typed.size();
  const auto [stop, error] = std::from_chars(typed.data(), end, number);
  // The parse must use up the whole text, so "12x" is refused, as are an empty text and a number
  // too large for 64 bits.
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

// "-1234.5" as -123450 cents: an optional minus, digits, and up to two decimals.
std::optional<int64_t> typedCents(const std::string& typed) {
  const size_t dot = typed.find('.');
  const std::string whole = typed.substr(0, dot);
  const std::string decimals = dot == std::string::npos ? "" : typed.substr(dot + 1);
  const bool negative = !whole.empty() && whole[0] == '-';
  const std::string digits = negative ? whole.substr(1) : whole;
  // Digits are needed before the dot and, when there is a dot, after it: ".5", "5." and "-" are
  // all refused. The limit of 12 digits keeps the conversion and the multiplication by 100 well
  // inside 64 bits; the narrower 32-bit limit is applied in amountBytes.
  if (digits.empty() || decimals.size() > 2 || (dot != std::string::npos && decimals.empty()) ||
      digits.size() > 12 || digits.find_first_not_of("0123456789") != std::string::npos ||
      decimals.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  int64_t cents = std::stoll(digits) * 100;
  // A single decimal counts tenths: "1234.5" gives 123400 + 5 * 10 = 123450. The sign is applied
  // last so that it covers the decimals as well, and "-0.50" gives -50.
  if (!decimals.empty()) cents += std::stoll(decimals) * (decimals.size() == 1 ? 10 : 1);
  return negative ? -cents : cents;
}

std::string textBytes(const FederalFieldEntry& entry, const std::optional<std::string>& utf8,
                      std::string& bytes) {
  std::string fault = "takes a text of at most " + std::to_string(entry.width) + " characters";
  if (!utf8) return fault;
  const auto text = platform::cp437FromUtf8(*utf8);
  if (!text) return "has a character the program cannot store";
  // The width is compared after conversion, so an accented letter of two UTF-8 bytes counts as one
  // character. A zero byte inside the text is refused because viewFederalField would end the text
  // there.
  if (text->size() > entry.width || text->find('\0') != std::string::npos) return fault;
  bytes = *text;
  // With a width of 5, "AB" is stored as six bytes: the two letters, three blanks and the
  // terminator.
  bytes.resize(entry.width, ' ');
  bytes += '\0';
  return "";
}

std::string characterBytes(const FederalFieldEntry& entry, const std::optional<std::string>& utf8,
                           std::string& bytes) {
  std::string fault = std::string("takes one of the characters \"") + entry.characters + "\"";
  // The size is counted in UTF-8 bytes, so an empty text is refused, and so is a single character
  // outside ASCII.
  if (!utf8 || utf8->size() != 1 || std::strchr(entry.characters, (*utf8)[0]) == nullptr) {
    return fault;
  }
  bytes = *utf8;
  return "";
}

std::string shortBytes(const FederalFieldEntry& entry, std::optional<int64_t> number,
                       std::string& bytes) {
  if (!number || *number < entry.lowest || *number > entry.highest) {
    return "takes a whole number from " + std::to_string(entry.lowest) + " to " +
           std::to_string(entry.highest);
  }
  // Going through the unsigned type keeps the two's complement pattern: -2 becomes FFFE and is
  // stored as FE FF.
  bytes = littleEndian(static_cast<uint16_t>(*number), 2);
  return "";
}

// The caller supplies the wording of the fault because JSON gives cents and typed values give a
// decimal amount; the limits are the same for both. The highest amount is 2147483647 cents, or
// 21474836.47.
std::string amountBytes(const FederalFieldEntry& entry, std::optional<int64_t> cents,
                        const std::string& fault, std::string& bytes) {
  const int64_t lowest = entry.signedAmount ? std::numeric_limits<int32_t>::min() : 0;
  if (!cents || *cents < lowest || *cents > std::numeric_limits<int32_t>::max()) {
    return fault + (entry.signedAmount ? "" : ", not below zero");
  }
  bytes = littleEndian(static_cast<uint32_t>(static_cast<int32_t>(*cents)), 4);
  return "";
}

std::optional<std::string> jsonText(const Json& value) {
  if (!value.is_string()) return std::nullopt;
  return value.get<std::string>();
}

}  // namespace

FederalFieldView viewFederalField(int form, const FederalFieldRecord& record) {
  FederalFieldView view;
  view.entry = findFederalField(form, record.number);
  // The table's kind takes precedence over the record's kind byte, which decides only when the
  // form has no entry for the number.
  view.kind = view.entry != nullptr ? view.entry->kind : kindLetterOf(record.kind);
  switch (view.kind) {
    case 'A':
      // A value without a terminator is taken whole, since substr accepts the "not found" position
      // as a length.
      view.text = record.value.substr(0, record.value.find('\0'));
      break;
    case 'B':
    case 'Y':
      if (!record.value.empty() && record.value[0] != '\0') view.text = record.value.substr(0, 1);
      break;
    case 'I':
      view.numeric = true;
      view.number = static_cast<int16_t>(valueNumber(record.value, 2));
      break;
    default:
      view.numeric = true;
      view.number = static_cast<int32_t>(valueNumber(record.value, 4));
      break;
  }
  return view;
}

std::string federalValueText(const FederalFieldView& field) {
  if (!field.numeric) {
    std::string text = field.text;
    // For a text of blanks alone the search finds nothing, and adding 1 to that result wraps to 0,
    // so the whole text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return platform::utf8FromCp437(text);
  }
  // Kind N is a 32-bit number that is not an amount, so 1234 shows as "1234", where an amount
  // shows as "12.34".
  if (field.kind == 'I' || field.kind == 'N') return std::to_string(field.number);
  return twoDecimals(field.number);
}

Json federalValueJson(const FederalFieldView& field) {
  if (field.numeric) return field.number;
  // Trailing blanks stay in the JSON text, unlike in federalValueText.
  return platform::utf8FromCp437(field.text);
}

uint8_t federalKindByte(char kind) { return kindCodeOfLetter(static_cast<uint8_t>(kind)); }

std::string federalBytesFromJson(const FederalFieldEntry& entry, const Json& value,
                                 std::string& bytes) {
  switch (entry.kind) {
    case 'A':
      return textBytes(entry, jsonText(value), bytes);
    case 'B':
      return characterBytes(entry, jsonText(value), bytes);
    case 'I':
      return shortBytes(entry, jsonWhole(value), bytes);
    default:
      // JSON amounts are already cents, so 1234 is 12.34 here, while the typed "1234" in
      // federalBytesFromTyped is 1234.00.
      return amountBytes(entry, jsonWhole(value),
                         "takes an amount in cents (a whole number: 1234 is 12.34)", bytes);
  }
}

std::string federalBytesFromTyped(const FederalFieldEntry& entry, const std::string& typed,
                                  std::string& bytes) {
  switch (entry.kind) {
    case 'A':
      return textBytes(entry, typed, bytes);
    case 'B':
      return characterBytes(entry, typed, bytes);
    case 'I':
      return shortBytes(entry, typedWhole(typed), bytes);
    default:
      return amountBytes(entry, typedCents(typed), "takes an amount such as 1234.56", bytes);
  }
}

std::string otherFederalBytesFromJson(char kind, const Json& value, std::string& bytes) {
  switch (kind) {
    case 'A': {
      const auto text =
          value.is_string() ? platform::cp437FromUtf8(value.get<std::string>()) : std::nullopt;
      // The limit applies to the converted bytes and leaves out the terminator, so the longest
      // value stored is 251 bytes.
      if (!text || text->size() > LONGEST_OTHER_TEXT || text->find('\0') != std::string::npos) {
        return "takes a text of at most 250 characters the program can store";
      }
      bytes = *text + '\0';
      return "";
    }
    case 'B':
    case 'Y': {
      const auto code =
          value.is_string() ? platform::cp437FromUtf8(value.get<std::string>()) : std::nullopt;
      if (!code || code->size() > 1) return "takes one character or \"\"";
      // The empty text is stored as one zero byte, which viewFederalField reads back as an empty
      // text.
      bytes = code->empty() ? std::string(1, '\0') : *code;
      return "";
    }
    case 'I': {
      const auto number = jsonWhole(value);
      if (!number || *number < INT16_MIN || *number > INT16_MAX) {
        return "takes a whole number from -32768 to 32767";
      }
      bytes = littleEndian(static_cast<uint16_t>(*number), 2);
      return "";
    }
    default: {
      const auto number = jsonWhole(value);
      // With no table entry to say whether the field is signed, the full 32-bit range is accepted,
      // negative numbers included.
      if (!number || *number < INT32_MIN || *number > INT32_MAX) {
        return "takes a whole number from -2147483648 to 2147483647";
      }
      bytes = littleEndian(static_cast<uint32_t>(static_cast<int32_t>(*number)), 4);
      return "";
    }
  }
}

}  // namespace nytax::cli
