// `diff`: the lines whose values differ between two returns, both recalculated, with the
// result line of each; exit 0 when they are equal, 1 when they differ and 2 when they cannot
// be compared.
#include <algorithm>

#include "calc/recalculation.h"
#include "cli/command_failure.h"
#include "cli/commands.h"
#include "cli/field_captions.h"
#include "cli/headless_session.h"
#include "cli/host_file.h"
#include "cli/host_return.h"
#include "cli/json_document.h"
#include "cli/return_difference.h"
#include "cli/text_report.h"
#include "platform/cp437_text.h"

namespace nytax::cli {
namespace {

// Puts one return through the shared session and returns a report of it. The order counts: the
// recalculation works on what the load left in the session, and the report is read only after it,
// so totals that were out of date in the file are not compared as they stood.
ReturnReport loadReport(HeadlessSession& headless, FieldCaptions& captions,
                        const std::string& argument) {
  const HostFile file = mapHostFile(headless.drives(), argument);
  loadHostReturn(headless, file);
  recalculateAll(headless.session());
  return reportReturn(headless.session(), file.argument, captions);
}

// The caption with the colon before the values, which a caption may end in already
// ("Other income, identify:"); no colon after no caption.
std::string captionBeforeValues(const std::string& caption) {
  if (caption.empty() || caption.ends_with(':')) return caption;
  return caption + ":";
}

// A null field means this return lacks the line; the fixed text keeps both sides of the " | "
// filled.
std::string lineValue(const FieldReport* field) {
  return field == nullptr ? "(no such line)" : valueText(*field);
}

// The field that supplies row, label and caption: the first return's when it has the line,
// otherwise the second's. At least one of the two pointers must be set.
const FieldReport& describedLine(const LineDifference& line) {
  return line.first != nullptr ? *line.first : *line.second;
}

void writeText(std::ostream& out, const DiffRequest& request, const ReturnDifference& difference,
               const ReturnReport& first, const ReturnReport& second) {
  // The heading is written whenever the copy's pointer changes, so the lines of one copy must
  // stand together in the difference or its heading would be repeated.
  const CopyReport* heading = nullptr;
  for (const LineDifference& line : difference.lines) {
    if (line.copy != heading) {
      heading = line.copy;
      out << copyName(*heading) << "\n";
    }
    const FieldReport& field = describedLine(line);
    out << "  " << field.row << "  " << platform::utf8FromCp437(field.label.value_or("")) << "  "
        << platform::utf8FromCp437(captionBeforeValues(field.caption)) << " "
        << lineValue(line.first) << " | " << lineValue(line.second) << "\n";
  }
  for (const CopyReport* copy : difference.onlyInFirst) {
    out << "only in " << request.first << ": " << copyName(*copy) << "\n";
  }
  for (const CopyReport* copy : difference.onlyInSecond) {
    out << "only in " << request.second << ": " << copyName(*copy) << "\n";
  }
  // Written even when nothing differs; for equal returns these two lines are the whole output.
  out << request.first << ": " << resultLine(first.result) << "\n"
      << request.second << ": " << resultLine(second.result) << "\n";
}

// The line's value as `show --json` writes it; null for a line the return does not have.
Json valueJson(const FieldReport* field) {
  if (field == nullptr) return nullptr;
  // A numeric line becomes a JSON number, while text is converted from the program's PC
  // characters, since JSON is written in UTF-8.
  return field->numeric ? Json(field->number) : Json(platform::utf8FromCp437(field->text));
}

Json lineJson(const LineDifference& line) {
  const FieldReport& field = describedLine(line);
  Json json;
  json["form"] = platform::utf8FromCp437(line.copy->form);
  json["copyNumber"] = line.copy->copy.copyNumber;
  json["row"] = field.row;
  // A line without a label gives null here, where the text report leaves the place blank.
  json["label"] = field.label ? Json(platform::utf8FromCp437(*field.label)) : Json(nullptr);
  json["caption"] = platform::utf8FromCp437(field.caption);
  json["first"] = valueJson(line.first);
  json["second"] = valueJson(line.second);
  return json;
}

Json copiesJson(const std::vector<const CopyReport*>& copies) {
  // Starts as an array so that a list without copies is written as [] and not as null.
  Json json = Json::array();
  for (const CopyReport* copy : copies) {
    json.push_back(
        {{"form", platform::utf8FromCp437(copy->form)}, {"copyNumber", copy->copy.copyNumber}});
  }
  return json;
}

// Refund and balance due are optional; both keys are written all the same, with null for an amount
// the result does not have.
Json resultJson(const ResultTotals& result) {
  return {{"tax", result.tax},
          {"refund", result.refund ? Json(*result.refund) : Json(nullptr)},
          {"balanceDue", result.balanceDue ? Json(*result.balanceDue) : Json(nullptr)}};
}

void writeJson(std::ostream& out, const ReturnDifference& difference, const ReturnReport& first,
               const ReturnReport& second) {
  Json lines = Json::array();
  for (const LineDifference& line : difference.lines) lines.push_back(lineJson(line));
  Json json;
  json["equal"] = difference.equal();
  json["lines"] = lines;
  json["onlyInFirst"] = copiesJson(difference.onlyInFirst);
  json["onlyInSecond"] = copiesJson(difference.onlyInSecond);
  json["result"] = {{"first", resultJson(first.result)}, {"second", resultJson(second.result)}};
  out << json.dump(2) << "\n";
}

}  // namespace

int runDiff(const DiffRequest& request, const platform::Environment& environment,
            std::ostream& out) {
  HeadlessSession headless(environment);
  FieldCaptions captions;
  // Both returns are loaded and compared before anything goes to the output, so a file that fails
  // to load leaves no partial report there.
  const ReturnReport first = loadReport(headless, captions, request.first);
  const ReturnReport second = loadReport(headless, captions, request.second);
  // The difference refers to copies and fields by pointer, so both reports are kept until the
  // output has been written.
  const ReturnDifference difference = compareReturns(first, second);
  if (request.json) {
    writeJson(out, difference, first, second);
  } else {
    writeText(out, request, difference, first, second);
  }
  return difference.equal() ? DIFF_EQUAL : DIFF_DIFFERENT;
}

}  // namespace nytax::cli
