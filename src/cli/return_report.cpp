#include "cli/return_report.h"

#include <array>

#include "calc/recalculation.h"
#include "cli/command_failure.h"
#include "cli/field_captions.h"
#include "forms/field_kinds.h"
#include "forms/field_value.h"
#include "forms/form_copies.h"
#include "forms/message_numbers.h"
#include "forms/message_texts.h"
#include "forms/screen_definition.h"
#include "session/session.h"

namespace nytax::cli {
namespace {

FieldReport reportField(const FieldDescriptor& field, int row, uint8_t status) {
  FieldReport report;
  report.row = row;
  report.calculated = (field.kind & FIELD_CALCULATED) != 0;
  report.kind = kindLetterOf(field.kind);
  report.status = status;
  switch (report.kind) {
    case 'A': {
      std::array<char, 256> text{};
      readFieldText(field, text.data());
      report.text = text.data();
      break;
    }
    case 'B':
    case 'Y':
      // An unset character (a zero byte) is the empty text, told apart from a blank.
      if (field.storage != nullptr && *field.storage != 0) {
        report.text = std::string(1, static_cast<char>(*field.storage));
      }
      break;
    case 'I':
      report.numeric = true;
      report.number = readFieldShort(field);
      break;
    default:
      report.numeric = true;
      report.number = readFieldLong(field);
      break;
  }
  return report;
}

}  // namespace

CopyReport reportCopy(Session& session, int index, const std::string& path, FieldCaptions& captions,
                      const std::function<bool(const FieldReport&)>& shown) {
  const FormCopy& copy = session.copies[index];
  const int formType = copy.formType;
  if (!loadScreenDefinition(session, formType)) {
    failOnFile(path, messageText(MESSAGE_SCREEN_NOT_AVAILABLE) + 1);
  }
  if (!switchResidentCopy(session, formType, index)) {
    failOnFile(path, messageText(MESSAGE_WORK_FILE_ERROR) + 1);
  }
  const FormType& type = session.formTypes[formType];
  CopyReport report;
  report.index = index;
  report.copy = copy;
  report.form = type.fileName != nullptr ? type.fileName : "";
  report.title = type.title != nullptr ? type.title : "";
  if (copy.parentType > 0 && copy.parentType < FORM_TYPE_COUNT) {
    const char* parent = session.formTypes[copy.parentType].fileName;
    report.parentForm = parent != nullptr ? parent : "";
  }
  report.fields.reserve(type.lastField + 1);
  for (int row = 0; row <= type.lastField; ++row) {
    FieldReport& field = report.fields.emplace_back(reportField(
        session.screens.currentFields[row], row, session.screens.currentFieldStatus[row]));
    if (const char* name = lineName(formType, row)) field.name = name;
    if (!shown(field)) continue;
    const ShownLine& line = captions.line(session, formType, row);
    if (!line.label.empty()) field.label = line.label;
    field.caption = line.caption;
  }
  return report;
}

ReturnHeading reportHeading(const Session& session) {
  ReturnHeading heading;
  heading.name = storedText(session.returnName);
  heading.name.erase(heading.name.find_last_not_of(' ') + 1);
  heading.description = storedText(session.returnDescription);
  heading.carry = session.carry;
  return heading;
}

void writeReport(Session& session, const std::string& path, FieldCaptions& captions,
                 ReportWriter& writer) {
  ReturnHeading heading = reportHeading(session);
  heading.saved = session.loadedSaveStamp;
  writer.begin(heading);
  try {
    for (int index = 0; index <= session.copies.lastCopyIndex; ++index) {
      writer.copy(reportCopy(session, index, path, captions,
                             [&writer](const FieldReport& field) { return writer.shows(field); }));
    }
  } catch (...) {
    writer.abandon();
    throw;
  }
  writer.end(resultTotals(session));
}

ReturnReport reportReturn(Session& session, const std::string& path, FieldCaptions& captions) {
  ReturnReport report;
  report.heading = reportHeading(session);
  report.heading.saved = session.loadedSaveStamp;
  for (int index = 0; index <= session.copies.lastCopyIndex; ++index) {
    report.copies.push_back(
        reportCopy(session, index, path, captions, [](const FieldReport&) { return true; }));
  }
  report.result = resultTotals(session);
  return report;
}

ResultTotals resultTotals(const FormStore& forms) {
  const ReturnResult result = returnResult(forms);
  ResultTotals totals;
  totals.tax = result.totalTax;
  if (result.overpayment > 0) {
    totals.refund = result.overpayment;
  } else {
    totals.balanceDue = result.balanceDue;
  }
  return totals;
}

}  // namespace nytax::cli
