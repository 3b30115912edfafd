/*
 * Parses one field line of a screen source, already split into words, into a SourceField. The row
 * number, kind and width are taken by position, and the options after them may come in any order.
 * The first fault stops the parse and is reported through the error text, while the field comes
 * back with whatever was read until then. The caller therefore has to look at the error before
 * using the field.
 */
#include "screens/field_directive.h"

#include <string_view>

#include "screens/line_names.h"
#include "screens/source_words.h"

namespace nytax::screens {
namespace {

constexpr std::string_view KIND_LETTERS = "ABYIN$%Z@";
constexpr size_t MAX_LABEL = 3;

bool parsePosition(const std::string& word, SourceField& field) {
  const size_t comma = word.find(',');
  if (comma == std::string::npos) return false;
  const auto row = parseNumber(std::string_view(word).substr(0, comma), 1, 25);
  const auto column = parseNumber(std::string_view(word).substr(comma + 1), 1, 80);
  // Nothing is stored until both halves are valid, so a bad position leaves the field as it was.
  // "5,40" gives row 5, column 40.
  if (!row || !column) return false;
  field.row = *row;
  field.column = *column;
  field.placed = true;
  return true;
}

bool validLabel(const std::string& label) {
  if (label.empty() || label.size() > MAX_LABEL) return false;
  for (char c : label) {
    // Space (0x20) up to tilde (0x7E) is accepted; control characters, DEL and bytes of 0x80 and
    // above are not.
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) {
      return false;
    }
  }
  return true;
}

// The options after the width; false with a message on the first faulty one.
bool parseOptions(const std::vector<std::string>& words, SourceField& field, std::string& error) {
  // Words 0 to 3 are the directive, row number, kind and width, whose presence the caller has
  // checked.
  for (size_t i = 4; i < words.size(); ++i) {
    const std::string& word = words[i];
    // An option that needs a value but stands last on the line matches no branch below and ends in
    // the unknown-option message.
    const bool hasValue = i + 1 < words.size();
    if (word == "calc") {
      field.calculated = true;
    } else if (word == "skip") {
      field.skip = true;
    } else if (word == "label" && hasValue) {
      // Stepping i over the value keeps it from being read as an option: in "label skip" the label
      // is the text skip, and the skip flag is not set.
      field.label = words[++i];
      if (!validLabel(*field.label)) {
        error = "a label has one to three printable ASCII characters";
        return false;
      }
    } else if (word == "name" && hasValue) {
      field.name = words[++i];
      if (!isLineName(*field.name)) {
        error = lineNameFault("a line name");
        return false;
      }
    } else if (word == "support" && hasValue) {
      field.support = parseNumber(words[++i], 0, 254);
      if (!field.support) {
        error = "support takes a form type number";
        return false;
      }
    } else if (word == "at" && hasValue) {
      if (!parsePosition(words[++i], field)) {
        error = "at takes ROW,COLUMN on the screen (1-25, 1-80)";
        return false;
      }
    } else {
      error = "unknown field option \"" + word + "\" (calc, skip, label, name, support, at)";
      return false;
    }
  }
  return true;
}

}  // namespace

SourceField parseFieldDirective(const std::vector<std::string>& words, int lineNumber,
                                std::string& error) {
  SourceField field;
  // Set first, so that a field returned early still knows its source line.
  field.line = lineNumber;
  if (words.size() < 4) {
    error = "field needs its row number, kind and width";
    return field;
  }
  const auto index = parseNumber(words[1], 0, 255);
  if (!index) {
    error = "field row number must be from 0 to 255";
    return field;
  }
  field.index = *index;
  // The length is tested first, so an empty word is refused before its first character is read.
  if (words[2].size() != 1 || KIND_LETTERS.find(words[2][0]) == std::string_view::npos) {
    error = "field kind must be one of A B Y I N $ % Z @";
    return field;
  }
  field.kind = words[2][0];
  const auto width = parseNumber(words[3], 0, 80);
  if (!width) {
    error = "field width must be from 0 to 80";
    return field;
  }
  field.width = *width;
  // The result can be dropped because a failure has already put its message in error; options
  // before the faulty one stay applied.
  parseOptions(words, field, error);
  return field;
}

}  // namespace nytax::screens
