/*
 * Parses the text of the federal field table into forms with their fields, and collects a message
 * with its line number for each faulty line. parseFederalFields cuts the text into lines, checks
 * the directive and the closing quote, and hands the words to Parser::form or Parser::field, which
 * calls kind for the part that varies. A field joins the last accepted form, so a form line must
 * come before its fields. Reading goes on after a fault, so one run reports them all, and callers
 * must look at errors before they use source.
 */
#include "federal/federal_fields_source.h"

#include <cstdint>
#include <set>

#include "screens/line_names.h"
#include "screens/source_words.h"

namespace nytax::federal {
namespace {

// A field record's body holds at most 256 bytes: its type, field number, kind and status
// bytes, then the text with its terminator.
constexpr int MAX_TEXT_WIDTH = 250;
// The form number is the one byte of the copy record priming reads.
constexpr int MAX_FORM_NUMBER = 255;

struct Parser {
  ParsedFederalFields parsed;
  std::set<int> formNumbers;
  std::set<std::string> formNames;
  std::set<int> fieldNumbers;  // of the form being read
  std::set<std::string> fieldNames;

  // Takes the file name from the source, which is why parseFederalFields sets it before reading
  // the first line.
  void fail(int line, const std::string& message) {
    parsed.errors.push_back({parsed.source.file, line, message});
  }

  void form(int line, const std::vector<std::string>& words);
  void field(int line, const std::vector<std::string>& words);
  bool kind(int line, const std::vector<std::string>& words, FieldSpec& field);
};

void Parser::form(int line, const std::vector<std::string>& words) {
  if (words.size() != 4) return fail(line, "a form is: form NUMBER NAME \"TITLE\"");
  const auto number = screens::parseNumber(words[1], 0, MAX_FORM_NUMBER);
  if (!number) return fail(line, "a form number is 0 to 255");
  if (!screens::isLineName(words[2])) return fail(line, screens::lineNameFault("a form name"));
  if (words[3].empty()) return fail(line, "the form has no title");
  // insert does the test and the entry in one step: its second value is false when the number was
  // there already.
  if (!formNumbers.insert(*number).second) {
    return fail(line, "form " + words[1] + " is given twice");
  }
  if (!formNames.insert(words[2]).second) {
    return fail(line, "the form name \"" + words[2] + "\" is given twice");
  }
  // Field numbers and names have to be unique within one form only, so two forms may both have a
  // field 1.
  fieldNumbers.clear();
  fieldNames.clear();
  parsed.source.forms.push_back({line, *number, words[2], words[3], {}});
}

// The words between the name and the caption.
bool Parser::kind(int line, const std::vector<std::string>& words, FieldSpec& field) {
  const std::string& kind = words[3];
  // Cannot wrap below zero, as field() has refused lines under five words. With amount signed
  // "Wages" after the name, there are six words and the count is 1.
  const size_t count = words.size() - 5;  // the kind's own words after it
  if (kind == "text" && count == 1) {
    const auto width = screens::parseNumber(words[4], 1, MAX_TEXT_WIDTH);
    if (!width) fail(line, "a text's width is 1 to 250");
    field.kind = 'A';
    field.width = width.value_or(0);
    // A false return means the fault is already reported, so field() stops without adding another.
    return width.has_value();
  }
  if (kind == "char" && count == 1) {
    if (words[4].empty()) fail(line, "a char field names the characters it may hold");
    field.kind = 'B';
    field.characters = words[4];
    return !words[4].empty();
  }
  if (kind == "short" && count == 2) {
    const auto lowest = screens::parseNumber(words[4], INT16_MIN, INT16_MAX);
    const auto highest = screens::parseNumber(words[5], INT16_MIN, INT16_MAX);
    // The missing values are tested first, since an empty optional must not be dereferenced. LOW
    // may equal HIGH.
    if (!lowest || !highest || *lowest > *highest) {
      fail(line, "a short's range is LOW HIGH, from -32768 to 32767");
      return false;
    }
    field.kind = 'I';
    field.lowest = *lowest;
    field.highest = *highest;
    return true;
  }
  // With a count of 0, words[4] is the caption, so the count is tested first; a plain amount
  // captioned "signed" stays unsigned.
  if (kind == "amount" && (count == 0 || (count == 1 && words[4] == "signed"))) {
    field.kind = '$';
    field.signedAmount = count == 1;
    return true;
  }
  // Also reached by a known kind with the wrong number of words, such as text without a width.
  fail(line,
       "a field's kind is: text WIDTH, char \"CHARACTERS\", short LOW HIGH, amount or amount "
       "signed");
  return false;
}

void Parser::field(int line, const std::vector<std::string>& words) {
  // Guards the forms.back() at the end, which needs at least one form.
  if (parsed.source.forms.empty()) return fail(line, "a field before the first form");
  if (words.size() < 5) return fail(line, "a field is: field NUMBER NAME KIND \"CAPTION\"");
  FieldSpec field;
  field.line = line;
  const auto number = screens::parseNumber(words[1], 0, UINT16_MAX);
  if (!number) return fail(line, "a field number is 0 to 65535");
  field.number = *number;
  if (!screens::isLineName(words[2])) return fail(line, screens::lineNameFault("a field name"));
  field.name = words[2];
  if (!kind(line, words, field)) return;
  field.caption = words.back();
  if (field.caption.empty()) return fail(line, "the field has no caption");
  // Entered only after the checks above, so a line refused by them does not use up its number.
  if (!fieldNumbers.insert(field.number).second) {
    return fail(line, "field " + words[1] + " is given twice in its form");
  }
  if (!fieldNames.insert(field.name).second) {
    return fail(line, "the field name \"" + field.name + "\" is given twice in its form");
  }
  parsed.source.forms.back().fields.push_back(field);
}

// Titles and captions are the quoted last word of their line.
bool endsInQuotedWord(std::string_view line) {
  // Skipping "\r" lets a line with a CRLF ending still count as ending in its quote.
  const size_t last = line.find_last_not_of(" \t\r");
  return last != std::string_view::npos && line[last] == '"';
}

// A line that is empty or has only spaces and tabs counts as a comment too.
bool isComment(std::string_view line) {
  const size_t first = line.find_first_not_of(" \t");
  return first == std::string_view::npos || line[first] == '#';
}

}  // namespace

ParsedFederalFields parseFederalFields(std::string_view text, const std::string& file) {
  Parser parser;
  parser.parsed.source.file = file;
  int lineNumber = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // The last line may lack its newline; start then passes the end of the text and the loop
    // stops.
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // Counted before comments are skipped, so the numbers match the source file, starting from 1.
    ++lineNumber;
    if (isComment(line)) continue;
    const screens::SourceWords words = screens::splitSourceWords(line);
    // The first word is read only when the quotes are closed.
    const std::string directive = words.unterminatedQuote ? "" : words.words[0];
    if (words.unterminatedQuote) {
      parser.fail(lineNumber, "a quote is not closed");
    } else if (directive != "form" && directive != "field") {
      parser.fail(lineNumber, "unknown directive '" + directive + "'");
    } else if (!endsInQuotedWord(line)) {
      parser.fail(lineNumber, "the line does not end in a " +
                                  std::string(directive == "form" ? "title" : "caption") +
                                  " in quotes");
    } else if (directive == "form") {
      parser.form(lineNumber, words.words);
    } else {
      parser.field(lineNumber, words.words);
    }
  }
  return parser.parsed;
}

}  // namespace nytax::federal
