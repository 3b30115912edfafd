/*
 * Turns the split lines of a state return into an ordered list of copies in a single pass. Header
 * lines are recognised first and may stand anywhere; a form or supporting line opens a new copy,
 * and any other line is read as a field row of the copy opened last. The order of lines therefore
 * carries the structure, and the first faulty line ends the parse with an exception.
 */
#include "samples/return_source.h"

#include "forms/form_type.h"

namespace nytax::samples {
namespace {

SampleCopy mainForm(const SourceText& source, const SourceLine& line) {
  const auto formType =
      line.words.size() == 2 ? wholeNumber(line.words[1].text, 0, 14) : std::nullopt;
  if (!formType || !isMainForm(*formType)) {
    source.fail(line, "form needs the main form type, 1 or 11");
  }
  return SampleCopy{line, *formType, std::nullopt, {}};
}

SampleCopy supportingCopy(const SourceText& source, const SourceLine& line) {
  const bool shaped = line.words.size() == 4 && line.words[2].text == "on";
  // Both conversions hang on the shape test, so words 1 and 3 are read only when the line has four
  // words.
  const auto formType = shaped ? wholeNumber(line.words[1].text, 2, 13) : std::nullopt;
  const auto parent = shaped ? fieldReference(line.words[3].text) : std::nullopt;
  if (!formType || isMainForm(*formType) || !parent) {
    source.fail(line,
                "supporting needs a supporting form type and its line: supporting 8 on 1:109");
  }
  return SampleCopy{line, *formType, parent, {}};
}

SampleValue fieldValue(const SourceText& source, const SourceLine& line) {
  // The row is tested before the word count, so a misspelt "suporting 8 on 1:109" is reported as
  // an unknown directive and not as a row with too many values.
  const auto row = wholeNumber(line.words[0].text, 0, 254);
  if (!row) source.fail(line, "unknown directive '" + line.words[0].text + "'");
  if (line.words.size() != 2) source.fail(line, "a field row takes one value");
  return SampleValue{line, *row, line.words[1]};
}

}  // namespace

ReturnSource parseReturnSource(SourceText source) {
  ReturnSource parsed;
  for (const SourceLine& line : source.lines) {
    const std::string& directive = line.words[0].text;
    if (readHeaderDirective(source, line, parsed.header)) continue;
    if (directive == "form") {
      if (!parsed.copies.empty()) source.fail(line, "a return has one main form");
      parsed.copies.push_back(mainForm(source, line));
    } else if (directive == "supporting") {
      if (parsed.copies.empty()) source.fail(line, "the main form comes first");
      parsed.copies.push_back(supportingCopy(source, line));
    } else {
      if (parsed.copies.empty()) source.fail(line, "a field row before the main form");
      parsed.copies.back().values.push_back(fieldValue(source, line));
    }
  }
  if (parsed.copies.empty()) throw SampleError(source.file + ": no main form");
  // Moved only after the loop, which still reads the lines and reports faults through source.
  parsed.source = std::move(source);
  return parsed;
}

}  // namespace nytax::samples
