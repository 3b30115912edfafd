/*
 * Builds the bytes of a sample federal file from a sample source. federalFileBytes goes through
 * the lines twice: first to collect the header values, then to write the forms and their fields
 * through one FederalFileBuilder. Each field goes to the form opened last, so the order of the
 * source lines is the order in the file. Lines are expected to hold at least one word.
 */
#include "samples/federal_source.h"

#include <cstdio>

#include "samples/source_values.h"
#include "support/federal_file_builder.h"

namespace nytax::samples {
namespace {

// A record body holds at most 256 bytes: type, field number, kind, status and the text
// with its terminator.
constexpr int MAX_TEXT_WIDTH = 250;

// The year keeps its last two digits: 5 April 1990 gives 04/05/90.
std::string dateText(const platform::DateTime& at) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%02d", at.month, at.day, at.year % 100);
  return text;
}

std::string timeText(const platform::DateTime& at) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", at.hour, at.minute);
  return text;
}

// Picks the builder call by the kind word and the number of words. The values are used right after
// their checks, which relies on source.fail not returning.
void addField(const SourceText& source, const SourceLine& line, testing::FederalFileBuilder& file) {
  const auto field = wholeNumber(line.words[0].text, 0, 65535);
  if (!field) source.fail(line, "unknown directive '" + line.words[0].text + "'");
  const std::string kind = line.words.size() > 1 ? line.words[1].text : "";
  // The value is the last word for every kind; on a line that is too short it is some other word,
  // but such a line ends in the last branch.
  const std::string& value = line.words.back().text;
  if (kind == "text" && line.words.size() == 4 && line.words[3].quoted) {
    const auto width = wholeNumber(line.words[2].text, 1, MAX_TEXT_WIDTH);
    if (!width) source.fail(line, "a text width is 1 to 250");
    // The width is at least 1 here, so the cast cannot turn a negative number into a huge one.
    if (value.size() > static_cast<size_t>(*width))
      source.fail(line, "the text is wider than its width");
    file.text(*field, value, *width);
  } else if (kind == "char" && line.words.size() == 3 && line.words[2].quoted) {
    if (value.size() != 1) source.fail(line, "char takes one character in quotes");
    file.character(*field, value[0]);
  } else if (kind == "short" && line.words.size() == 3) {
    const auto number = wholeNumber(value, INT16_MIN, INT16_MAX);
    if (!number) source.fail(line, "short takes a whole number from -32768 to 32767");
    // The range check above makes this narrowing keep the value.
    file.shortValue(*field, static_cast<int16_t>(*number));
  } else if (kind == "amount" && line.words.size() == 3) {
    const auto cents = hundredths(value);
    if (!cents) source.fail(line, "amount takes a number with up to two decimals");
    file.amount(*field, *cents);
  } else {
    source.fail(line,
                "a federal field is: field text width \"...\", char \"X\", short n or amount n.nn");
  }
}

}  // namespace

std::string federalFileBytes(const SourceText& source) {
  SampleHeader header;
  // The header is written before any form, so its values are gathered from the whole source first
  // and may stand on any line.
  for (const SourceLine& line : source.lines) readHeaderDirective(source, line, header);
  testing::FederalFileBuilder file;
  file.header(header.description, dateText(header.savedAt), timeText(header.savedAt));
  file.carry();
  bool inForm = false;
  for (const SourceLine& line : source.lines) {
    const std::string& directive = line.words[0].text;
    // Already handled in the first pass; without this they would be taken for fields.
    if (directive == "saved" || directive == "description") continue;
    if (directive == "form") {
      const auto form =
          line.words.size() == 2 ? wholeNumber(line.words[1].text, 0, 255) : std::nullopt;
      if (!form) source.fail(line, "form needs a federal form type, 0 to 255");
      file.form(*form);
      inForm = true;
    } else {
      if (!inForm) source.fail(line, "a field before the first form");
      addField(source, line, file);
    }
  }
  return file.bytes();
}

}  // namespace nytax::samples
