// `check`: the findings of each return after a full recalculation, as lines for people
// ("FILE: problem: IT201 copy 1, row 2 "Social security number": blank") or as one
// JSON document a return.
#include "cli/check_command.h"

#include <algorithm>

#include "calc/recalculation.h"
#include "cli/check_findings.h"
#include "cli/command_failure.h"
#include "cli/field_captions.h"
#include "cli/headless_session.h"
#include "cli/host_file.h"
#include "cli/host_return.h"
#include "cli/json_output.h"
#include "cli/return_batch.h"
#include "platform/cp437_text.h"
#include "session/session.h"

namespace nytax::cli {
namespace {

const char* severityName(Severity severity) {
  return severity == Severity::Problem ? "problem" : "note";
}

// A finding without a row concerns the attachment of a whole copy, so the parent's form, copy and
// line give its place. With a row, the label and the caption are added only when there is one.
// Form texts are held in code page 437 and converted here for output.
std::string place(const Finding& finding) {
  std::string text =
      platform::utf8FromCp437(finding.form) + " copy " + std::to_string(finding.copyNumber);
  if (!finding.row) {
    return text + ", attached to " + platform::utf8FromCp437(finding.parentForm) + " copy " +
           std::to_string(finding.parentCopyNumber) + " line \"" +
           platform::utf8FromCp437(finding.parentLine) + "\"";
  }
  text += ", row " + std::to_string(*finding.row);
  if (finding.label) text += ", line " + platform::utf8FromCp437(*finding.label);
  if (!finding.caption.empty()) text += " \"" + platform::utf8FromCp437(finding.caption) + "\"";
  return text;
}

void writeLines(std::ostream& out, const std::string& file, const std::vector<Finding>& findings) {
  // A return without findings still gets a line, so each file checked shows up in the output.
  if (findings.empty()) out << file << ": no findings\n";
  for (const Finding& finding : findings) {
    out << file << ": " << severityName(finding.severity) << ": " << place(finding) << ": "
        << platform::utf8FromCp437(finding.text) << "\n";
  }
}

// Writes the key even when the text is missing, with null as its value, so that all findings have
// the same keys.
void writeOptionalText(JsonOutput& json, const char* key, const std::optional<std::string>& text) {
  json.key(key);
  if (text) {
    json.string(platform::utf8FromCp437(*text));
  } else {
    json.null();
  }
}

// The row decides the shape: with a row, "attachedTo" is null; without one, "row" and "caption"
// are null and "attachedTo" names the parent line.
void writeFinding(JsonOutput& json, const Finding& finding) {
  json.beginObject();
  json.key("severity");
  json.string(severityName(finding.severity));
  json.key("index");
  json.number(finding.copyIndex);
  json.key("form");
  json.string(platform::utf8FromCp437(finding.form));
  json.key("copyNumber");
  json.number(finding.copyNumber);
  json.key("row");
  if (finding.row) {
    json.number(*finding.row);
  } else {
    json.null();
  }
  writeOptionalText(json, "label", finding.label);
  json.key("name");
  if (finding.name) {
    json.string(*finding.name);
  } else {
    json.null();
  }
  // The caption is a plain string, not an optional one. With a row, an empty caption is written as
  // an empty string, whereas place() leaves it out.
  writeOptionalText(json, "caption", finding.row ? std::optional(finding.caption) : std::nullopt);
  json.key("attachedTo");
  if (finding.row) {
    json.null();
  } else {
    json.beginObject();
    json.key("form");
    json.string(platform::utf8FromCp437(finding.parentForm));
    json.key("copyNumber");
    json.number(finding.parentCopyNumber);
    json.key("line");
    json.string(platform::utf8FromCp437(finding.parentLine));
    json.endObject();
  }
  json.key("finding");
  json.string(platform::utf8FromCp437(finding.text));
  json.endObject();
}

// The caller passes `problems` for this file alone; it is not worked out from the findings here.
void writeDocument(JsonOutput& json, const std::string& file, const std::vector<Finding>& findings,
                   bool problems) {
  json.startDocument();
  json.beginObject();
  json.key("file");
  json.string(file);
  json.key("problems");
  json.boolean(problems);
  json.key("findings");
  json.beginArray();
  for (const Finding& finding : findings) writeFinding(json, finding);
  json.endArray();
  json.endObject();
  json.finishDocument();
}

}  // namespace

// Loads, recalculates and checks each file in one headless session and writes its findings before
// the next file is begun. The captions are shared by all files of the run.
int runCheck(const CheckRequest& request, const platform::Environment& environment,
             std::ostream& out) {
  HeadlessSession headless(environment);
  FieldCaptions captions;
  bool problems = false;
  const int worst =
      runOnEachFile(headless, request.files, true, [&](HeadlessSession& s, const HostFile& file) {
        loadHostReturn(s, file);
        Session& session = s.session();
        // Must come before checkReturn, so that the findings are about recalculated lines and not
        // those stored in the file. The new values are not saved by this step.
        recalculateAll(session);
        const std::vector<Finding> findings = checkReturn(session, captions, file.argument);
        const bool problem = std::any_of(findings.begin(), findings.end(), [](const Finding& f) {
          return f.severity == Severity::Problem;
        });
        // `problem` belongs to this file and goes into its document, while `problems` gathers over
        // the run for the exit status. Notes alone leave both false.
        problems |= problem;
        if (request.json) {
          JsonOutput json(out, request.files.size() > 1);
          writeDocument(json, file.argument, findings, problem);
        } else {
          writeLines(out, file.argument, findings);
        }
        // Flushing after each return shows a failed write at once, instead of after the remaining
        // files have been worked through.
        if (!out.flush()) throw RunStopped(EXIT_FILE_ERROR, "standard output cannot be written");
      });
  // The higher status wins, so a problem found in a return never hides a higher status from the
  // run itself.
  return std::max(worst, problems ? EXIT_FILE_ERROR : EXIT_SUCCESS_STATUS);
}

}  // namespace nytax::cli
