// `set`: changes lines of a saved return, each value checked as the screen checks it, then
// recalculates the return and saves it back.
#include <optional>

#include "calc/recalculation.h"
#include "cli/command_failure.h"
#include "cli/commands.h"
#include "cli/field_captions.h"
#include "cli/headless_session.h"
#include "cli/host_file.h"
#include "cli/host_return.h"
#include "cli/line_address.h"
#include "cli/too_large_report.h"
#include "cli/typed_value.h"
#include "forms/form_copies.h"
#include "forms/message_numbers.h"
#include "forms/message_texts.h"
#include "forms/screen_definition.h"
#include "session/session.h"
#include "session/validation.h"

namespace nytax::cli {
namespace {

std::string formName(const Session& session, int formType) {
  const char* name = session.formTypes[formType].fileName;
  return name != nullptr ? name : "form type " + std::to_string(formType);
}

// Splits at the first '=', so the value may itself hold '=' and may be empty: "17=" gives line
// "17" with an empty value, while "=5" is refused because it names no line.
LineAssignment parseAssignment(const std::string& text) {
  const size_t equals = text.find('=');
  if (equals == std::string::npos || equals == 0) {
    failOnUsage(text + ": not LINE=VALUE");
  }
  return {text.substr(0, equals), text.substr(equals + 1)};
}

// Makes the copy the request names current; its index.
int openRequestedCopy(Session& session, const SetRequest& request, const HostFile& file) {
  // Index 0 stands for the main form when no form is named; a copy number other than 1 then counts
  // as not found.
  std::optional<int> index = 0;
  if (!request.form.empty()) {
    if (!findFormType(session, request.form)) failOnUsage(request.form + ": no such form");
    index = findCopy(session, request.form, request.copy);
  } else if (request.copy != 1) {
    index = std::nullopt;
  }
  if (!index) {
    failOnFile(file.argument, "the return has no copy " + std::to_string(request.copy) + " of " +
                                  (request.form.empty() ? "the main form" : request.form));
  }
  const int formType = session.copies[*index].formType;
  if (!loadScreenDefinition(session, formType)) {
    // The + 1 steps over the first character of the message text, as shownMessage does when it
    // compares messages with the status row.
    failOnFile(file.argument, messageText(MESSAGE_SCREEN_NOT_AVAILABLE) + 1);
  }
  if (!switchResidentCopy(session, formType, *index)) {
    failOnFile(file.argument, messageText(MESSAGE_WORK_FILE_ERROR) + 1);
  }
  return *index;
}

// A line the screen would not let the user change is refused with the reason.
void requireEnterable(Session& session, const std::string& where, int row) {
  const FieldDescriptor& field = session.screens.currentFields[row];
  const uint8_t status = session.screens.currentFieldStatus[row];
  // A non-zero number under STATUS_COPY_MASK is the copy that supports this line, so a typed value
  // is refused.
  if ((status & STATUS_COPY_MASK) != 0) {
    failOnFile(where, messageText(MESSAGE_SUPPORTING_FORM_PRESENT) + 1);
  }
  // A calculated line can be set only while it carries an override; without one the value belongs
  // to the computation, which runSet repeats after the assignments.
  if ((field.kind & FIELD_CALCULATED) != 0 && (status & STATUS_OVERRIDE) == 0) {
    failOnFile(where, "a computed line; the computation gives its value");
  }
}

// Finds the line, checks that it may be entered, stores the value and then validates what was
// stored. The value is already in the field when validation fails, but runSet saves only after
// every assignment has passed, so the file keeps its old contents.
void assign(Session& session, FieldCaptions& captions, int formType, const HostFile& file,
            const LineAssignment& line) {
  const std::string where = file.argument + ": " + line.line;
  const std::optional<int> row = findLine(session, captions, formType, line.line);
  if (!row) failOnFile(where, "no such line on " + formName(session, formType));
  requireEnterable(session, where, *row);
  const FieldDescriptor& field = session.screens.currentFields[*row];
  const std::string invalid = messageText(MESSAGE_INVALID_VALUE) + 1;
  // The first two cases have no break: they rely on failOnFile not returning.
  switch (storeTypedValue(field, line.value, session.options.roundToDollars == 'Y')) {
    case TypedValue::REFUSED:
      failOnFile(where, invalid);
    case TypedValue::TOO_LARGE:
      failOnFile(where, messageText(MESSAGE_AMOUNT_TOO_LARGE) + 1);
    case TypedValue::STORED:
      break;
  }
  if (!validateField(session, formType, *row)) failOnFile(where, shownMessage(session, invalid));
}

}  // namespace

int runSet(const SetRequest& request, const platform::Environment& environment) {
  std::vector<LineAssignment> lines;
  // Every assignment is parsed before the session is made, so a malformed one fails before the
  // return is opened.
  for (const std::string& text : request.assignments) lines.push_back(parseAssignment(text));
  HeadlessSession headless(environment);
  const HostFile file = mapHostFile(headless.drives(), request.file);
  if (file.extension != ".NY9") {
    failOnUsage(request.file + ": set saves a return file, whose name ends in .NY9");
  }
  loadHostReturn(headless, file);
  Session& session = headless.session();
  const int index = openRequestedCopy(session, request, file);
  const int formType = session.copies[index].formType;
  FieldCaptions captions;
  for (const LineAssignment& line : lines) assign(session, captions, formType, file, line);
  recalculateAll(session);
  // Must come before the save: it throws when a computed line went out of range, and the file is
  // then not written.
  requireComputedInRange(session, file.argument);
  saveHostReturn(headless, file, request.keepBackup);
  return EXIT_SUCCESS_STATUS;
}

}  // namespace nytax::cli
