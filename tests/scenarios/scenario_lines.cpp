/*
 * Sorts a scenario's lines into the return's source and three lists, then stores or checks single
 * lines of those lists in a session. Storing and checking both find their field through one lookup
 * that first makes the wanted copy resident, because the session's table of current fields serves
 * one copy at a time. A check writes the held and the expected value in the same notation and
 * compares the two texts. A line that cannot be used goes to the source's fail with its line,
 * while a wrong value comes back as text so that the caller can go on to the next.
 */
#include "scenarios/scenario_lines.h"

#include <cstdio>
#include <utility>

#include "forms/data_areas.h"
#include "forms/field_value.h"
#include "forms/form_copies.h"
#include "samples/return_filler.h"
#include "samples/source_values.h"
#include "scenarios/scenario_names.h"
#include "session/session.h"

namespace nytax::samples {
namespace {

ScenarioLine scenarioLine(const SourceText& source, const SourceLine& line) {
  const auto& words = line.words;
  const bool withCopy = words.size() == 5 && words[3].text == "copy";
  if (words.size() != 3 && !withCopy) {
    source.fail(line, words[0].text + " takes T:NAME VALUE and optionally copy N");
  }
  ScenarioLine result{line, namedLine(source, line, words[1].text), words[2], 1};
  if (withCopy) {
    const auto number = wholeNumber(words[4].text, 1, 99);
    if (!number) source.fail(line, "a copy number is 1 to 99");
    result.copyNumber = *number;
  }
  return result;
}

// The field of the line in its copy, which is made resident.
const FieldDescriptor& fieldOf(Session& session, const Scenario& scenario,
                               const ScenarioLine& line) {
  const SourceText& source = scenario.returnSource.source;
  const int index = nthCopyOfType(session, line.field.formType, line.copyNumber);
  if (index < 0) source.fail(line.line, "the return has no such copy of its form");
  enterCopy(session, scenario.returnSource, line.line, index);
  // The row is tested against lastField before the table is read, and a width of 0 marks a row
  // without a field. The reference returned points into the session's table, so use it before
  // entering another copy.
  if (line.field.row > session.formTypes[line.field.formType].lastField ||
      session.screens.currentFields[line.field.row].width == 0) {
    source.fail(line.line, "the form has no line " + lineText(line.field));
  }
  return session.screens.currentFields[line.field.row];
}

std::string amountText(int32_t cents) {
  char text[32];
  const char* sign = cents < 0 ? "-" : "";
  // Widened before negating, since the lowest int32_t has no positive counterpart. The sign is
  // written apart because -5 / 100 is 0 and would lose it: -5 cents gives "-0.05".
  const int64_t magnitude = cents < 0 ? -int64_t{cents} : int64_t{cents};
  std::snprintf(text, sizeof text, "%s%lld.%02lld", sign, static_cast<long long>(magnitude / 100),
                static_cast<long long>(magnitude % 100));
  return text;
}

// What the field holds, written as a scenario writes it.
std::string heldText(const FieldDescriptor& field) {
  switch (field.kind & KIND_MASK) {
    case KIND_TEXT: {
      // One byte beyond the width leaves room for the terminator at which the text is then cut.
      std::string text(field.width + 1, '\0');
      readFieldText(field, text.data());
      text.resize(text.find('\0'));
      return "\"" + text + "\"";
    }
    case KIND_CHARACTER:
    case KIND_YES_NO:
      return "\"" + std::string(1, static_cast<char>(field.storage[0])) + "\"";
    case KIND_SHORT:
      return std::to_string(readFieldShort(field));
    case KIND_NUMBER:
      return std::to_string(readFieldLong(field));
    default:
      return amountText(readFieldLong(field));
  }
}

// The expected value in the same writing, or empty when it does not suit the field.
std::string expectedText(const FieldDescriptor& field, const SourceWord& value) {
  const int kind = field.kind & KIND_MASK;
  // Quotes stay part of the text, so a quoted value never equals a number or an amount, which are
  // held without them.
  if (value.quoted) return "\"" + value.text + "\"";
  if (kind == KIND_SHORT || kind == KIND_NUMBER) {
    const auto number = wholeNumber(value.text, INT32_MIN, INT32_MAX);
    return number ? std::to_string(*number) : "";
  }
  const auto cents = hundredths(value.text);
  return cents ? amountText(*cents) : "";
}

}  // namespace

Scenario readScenario(const std::string& path) {
  SourceText all = readSource(path);
  Scenario scenario;
  SourceText returnText{all.file, {}};
  for (const SourceLine& line : all.lines) {
    const std::string& keyword = line.words.front().text;
    if (keyword == "expect") {
      scenario.expected.push_back(scenarioLine(all, line));
    } else if (keyword == "set") {
      scenario.settings.push_back(scenarioLine(all, line));
    } else if (keyword == "override") {
      scenario.overrides.push_back(scenarioLine(all, line));
    } else {
      returnText.lines.push_back(line);
    }
  }
  if (scenario.expected.empty()) all.fail(all.lines.back(), "a scenario expects some lines");
  scenario.returnSource = parseReturnSource(withRowNumbers(std::move(returnText)));
  return scenario;
}

void storeLine(Session& session, const Scenario& scenario, const ScenarioLine& line,
               bool overridden) {
  const FieldDescriptor& field = fieldOf(session, scenario, line);
  // Or-ing keeps the line's other status bits.
  if (overridden) fieldStatusOf(session, line.field.formType)[line.field.row] |= STATUS_OVERRIDE;
  const std::string fault = storeFieldValue(field, line.value);
  if (!fault.empty()) scenario.returnSource.source.fail(line.line, lineText(line.field) + fault);
}

std::string checkLine(Session& session, const Scenario& scenario, const ScenarioLine& line) {
  const FieldDescriptor& field = fieldOf(session, scenario, line);
  const std::string expected = expectedText(field, line.value);
  const std::string where = scenario.returnSource.source.file + ":" +
                            std::to_string(line.line.number) + ": " + lineText(line.field);
  // An expected "" in quotes is still two characters here, so empty means only a value that could
  // not be read.
  if (expected.empty()) return where + ": \"" + line.value.text + "\" does not suit the line";
  const std::string held = heldText(field);
  return held == expected ? "" : where + " holds " + held + ", not " + expected;
}

}  // namespace nytax::samples
