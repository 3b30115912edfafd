/*
 * Builds the bytes of a federal return from its text description in two passes over the lines. The
 * first gathers the header values, the second opens a copy at each "form" line and adds the field
 * lines after it to that copy. Each field line becomes a record of raw value bytes according to
 * the kind it names, and the finished return goes to the federal file writer.
 */
#include "samples/federal_source.h"

#include <cstdio>

#include "forms/field_kinds.h"
#include "platform/little_endian.h"
#include "returns/federal_file.h"
#include "samples/source_values.h"

namespace nytax::samples {
namespace {

// A record body holds at most 256 bytes: type, field number, kind, status and the text
// with its terminator.
constexpr int MAX_TEXT_WIDTH = 250;

std::string dateText(const platform::DateTime& at) {
  // The year keeps its last two digits: 10 April 1990 gives "04/10/90".
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%02d", at.month, at.day, at.year % 100);
  return text;
}

std::string timeText(const platform::DateTime& at) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", at.hour, at.minute);
  return text;
}

// A field record of the kind `letter` holding `size` bytes of `value`, low byte first.
FederalFieldRecord numberRecord(int field, char letter, uint32_t value, int size) {
  // Room for the widest number, so `size` may be at most 4. An amount of 52340.00 is 5234000 cents
  // and is stored as the bytes 50 DD 4F 00 (hexadecimal).
  uint8_t bytes[4];
  platform::writeLittleEndian(bytes, size, value);
  return {static_cast<uint16_t>(field), kindCodeOfLetter(static_cast<uint8_t>(letter)), 0,
          std::string(reinterpret_cast<const char*>(bytes), static_cast<size_t>(size))};
}

// A text blank-filled to its width, with its terminator.
FederalFieldRecord textRecord(int field, const std::string& text, int width) {
  std::string value = text;
  // resize would also cut a longer text, so the caller checks the width first. "ROBERT J" at width
  // 15 gets 7 blanks and, with the terminator, takes 16 bytes.
  value.resize(static_cast<size_t>(width), ' ');
  return {static_cast<uint16_t>(field), kindCodeOfLetter('A'), 0, value + '\0'};
}

FederalFieldRecord fieldRecord(const SourceText& source, const SourceLine& line) {
  // Any first word that is not a header directive or "form" arrives here, hence the message about
  // a directive. The code counts on fail not returning, as the optional is read right after it.
  const auto field = wholeNumber(line.words[0].text, 0, 65535);
  if (!field) source.fail(line, "unknown directive '" + line.words[0].text + "'");
  // A line with only a field number has an empty kind, matches no case below and ends at the usage
  // message.
  const std::string kind = line.words.size() > 1 ? line.words[1].text : "";
  const std::string& value = line.words.back().text;
  if (kind == "text" && line.words.size() == 4 && line.words[3].quoted) {
    const auto width = wholeNumber(line.words[2].text, 1, MAX_TEXT_WIDTH);
    if (!width) source.fail(line, "a text width is 1 to 250");
    if (value.size() > static_cast<size_t>(*width))
      source.fail(line, "the text is wider than its width");
    return textRecord(*field, value, *width);
  }
  if (kind == "char" && line.words.size() == 3 && line.words[2].quoted) {
    if (value.size() != 1) source.fail(line, "char takes one character in quotes");
    return {static_cast<uint16_t>(*field), kindCodeOfLetter('B'), 0, value};
  }
  if (kind == "short" && line.words.size() == 3) {
    const auto number = wholeNumber(value, INT16_MIN, INT16_MAX);
    if (!number) source.fail(line, "short takes a whole number from -32768 to 32767");
    // The cast keeps the two's complement bits, so -1 is written as FF FF.
    return numberRecord(*field, 'I', static_cast<uint16_t>(*number), 2);
  }
  if (kind == "amount" && line.words.size() == 3) {
    const auto cents = hundredths(value);
    if (!cents) source.fail(line, "amount takes a number with up to two decimals");
    return numberRecord(*field, '$', static_cast<uint32_t>(*cents), 4);
  }
  source.fail(line,
              "a federal field is: field text width \"...\", char \"X\", short n or amount n.nn");
}

}  // namespace

std::string federalFileBytes(const SourceText& source) {
  SampleHeader header;
  // Header lines are read ahead of everything else, so they may stand anywhere in the source and
  // the date and time are ready below.
  for (const SourceLine& line : source.lines) readHeaderDirective(source, line, header);
  FederalReturn federal;
  federal.date = dateText(header.savedAt);
  federal.time = timeText(header.savedAt);
  federal.description = header.description;
  for (const SourceLine& line : source.lines) {
    const std::string& directive = line.words[0].text;
    if (directive == "saved" || directive == "description") continue;
    if (directive == "form") {
      const auto form =
          line.words.size() == 2 ? wholeNumber(line.words[1].text, 0, 255) : std::nullopt;
      if (!form) source.fail(line, "form needs a federal form type, 0 to 255");
      // A repeated form number starts another copy instead of adding to the earlier one.
      federal.copies.push_back({static_cast<uint8_t>(*form), {}});
    } else {
      // Fields go to the latest copy, so one must exist before back() is used.
      if (federal.copies.empty()) source.fail(line, "a field before the first form");
      federal.copies.back().fields.push_back(fieldRecord(source, line));
    }
  }
  // The qualifier selects the writer that takes the finished return, not this function of the same
  // name.
  return nytax::federalFileBytes(federal);
}

}  // namespace nytax::samples
