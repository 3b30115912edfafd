/*
 * Turns the open return into a heading, one report per form copy and the result totals.
 * writeReport streams them to a writer and refills a single CopyReport for each copy, while
 * reportReturn keeps a separate report of each in memory. Both paths fill copies through the same
 * helper, which switches the store to the copy before its fields are read, so reporting changes
 * which copy is current.
 */
#include "cli/return_report.h"

#include <cstring>
#include <string_view>

#include "calc/recalculation.h"
#include "cli/command_failure.h"
#include "cli/field_captions.h"
#include "forms/field_kinds.h"
#include "forms/field_value.h"
#include "forms/form_copies.h"
#include "forms/form_fields.h"
#include "forms/message_numbers.h"
#include "forms/message_texts.h"
#include "forms/screen_definition.h"
#include "session/session.h"

namespace nytax::cli {
namespace {

// The optional text holds `text`, or nothing for none, in the room it had.
void assignText(std::optional<std::string>& to, std::string_view text, bool present) {
  if (!present) {
    to.reset();
  } else if (to) {
    to->assign(text);
  } else {
    to.emplace(text);
  }
}

// The field's value and marks into `report`, whose texts keep the room they had.
void readField(const FieldDescriptor& field, int row, uint8_t status, FieldReport& report) {
  report.row = row;
  report.calculated = (field.kind & FIELD_CALCULATED) != 0;
  report.kind = kindLetterOf(field.kind);
  report.status = status;
  // The report may still hold another copy's row, so the number and text are reset before the kind
  // decides which one is filled.
  report.numeric = false;
  report.number = 0;
  report.text.clear();
  switch (report.kind) {
    case 'A':
      // Up to its terminator, as readFieldText copies it.
      if (field.storage != nullptr) {
        const auto* bytes = reinterpret_cast<const char*>(field.storage);
        // The search stops at the field's width because a full field has no terminator: with width
        // 5, "ABCDE" gives all five characters, and "AB" followed by a zero byte gives two.
        const void* end = std::memchr(bytes, '\0', field.width);
        report.text.assign(bytes, end != nullptr ? static_cast<const char*>(end) - bytes
                                                 : static_cast<std::ptrdiff_t>(field.width));
      }
      break;
    case 'B':
    case 'Y':
      // An unset character (a zero byte) is the empty text, told apart from a blank.
      if (field.storage != nullptr && *field.storage != 0) {
        report.text.assign(1, static_cast<char>(*field.storage));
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
}

// The copy at `index` into `report`, made current, its fields' texts in the room they had
// in the copy reported before: a large return is reported copy after copy in one report.
template <typename Shown>
void fillCopyReport(ReturnStore& returns, int index, const std::string& path,
                    FieldCaptions& captions, const Shown& shown, CopyReport& report) {
  const FormCopy& copy = returns.copies[index];
  const int formType = copy.formType;
  if (!loadScreenDefinition(returns, formType)) {
    failOnFile(path, messageText(MESSAGE_SCREEN_NOT_AVAILABLE) + 1);
  }
  // Must come before the rows are read: currentFields and currentFieldStatus below are taken to
  // describe this copy.
  if (!switchResidentCopy(returns, formType, index)) {
    failOnFile(path, messageText(MESSAGE_WORK_FILE_ERROR) + 1);
  }
  const FormType& type = returns.formTypes[formType];
  report.index = index;
  report.copy = copy;
  report.form.assign(type.fileName != nullptr ? type.fileName : "");
  report.title.assign(type.title != nullptr ? type.title : "");
  report.parentForm.clear();
  // A parent type of 0 or outside the table is not looked up, and parentForm stays empty.
  if (copy.parentType > 0 && copy.parentType < FORM_TYPE_COUNT) {
    const char* parent = returns.formTypes[copy.parentType].fileName;
    if (parent != nullptr) report.parentForm.assign(parent);
  }
  // lastField is the index of the last row, not a count: 9 means ten rows, 0 to 9.
  report.fields.resize(type.lastField + 1);
  for (int row = 0; row <= type.lastField; ++row) {
    FieldReport& field = report.fields[row];
    readField(returns.screens.currentFields[row], row, returns.screens.currentFieldStatus[row],
              field);
    const char* name = lineName(formType, row);
    field.name = name != nullptr ? std::optional<std::string_view>(name) : std::nullopt;
    // The predicate can judge by row, kind, value, status and name, all set by now. Label and
    // caption may still be those of the copy reported before, which is why a hidden field has them
    // emptied here.
    if (!shown(field)) {
      field.label.reset();
      field.caption.clear();
      continue;
    }
    const ShownLine& line = captions.line(returns, formType, row);
    assignText(field.label, line.label, !line.label.empty());
    field.caption.assign(line.caption);
  }
}

}  // namespace

CopyReport reportCopy(ReturnStore& returns, int index, const std::string& path,
                      FieldCaptions& captions,
                      const std::function<bool(const FieldReport&)>& shown) {
  CopyReport report;
  fillCopyReport(returns, index, path, captions, shown, report);
  return report;
}

ReturnHeading reportHeading(const ReturnStore& returns) {
  ReturnHeading heading;
  heading.name = storedText(returns.returnName);
  // For "SMITH  " the last nonblank is at 4 and the erase starts at 5. A blank or empty name gives
  // npos, which wraps to 0 when 1 is added, so the whole name is erased.
  heading.name.erase(heading.name.find_last_not_of(' ') + 1);
  heading.description = storedText(returns.returnDescription);
  heading.carry = returns.carry;
  return heading;
}

void writeReport(ReturnStore& returns, const std::string& path, FieldCaptions& captions,
                 ReportWriter& writer) {
  ReturnHeading heading = reportHeading(returns);
  heading.saved = returns.loadedSaveStamp;
  writer.begin(heading);
  // Only a failure while copies are made or written leads to abandon, and then end is not called;
  // the exception still reaches the caller.
  try {
    const auto shown = [&writer](const FieldReport& field) { return writer.shows(field); };
    CopyReport report;
    for (int index = 0; index <= returns.copies.lastCopyIndex; ++index) {
      fillCopyReport(returns, index, path, captions, shown, report);
      writer.copy(report);
    }
  } catch (...) {
    writer.abandon();
    throw;
  }
  writer.end(resultTotals(returns));
}

ReturnReport reportReturn(ReturnStore& returns, const std::string& path, FieldCaptions& captions) {
  ReturnReport report;
  report.heading = reportHeading(returns);
  report.heading.saved = returns.loadedSaveStamp;
  for (int index = 0; index <= returns.copies.lastCopyIndex; ++index) {
    report.copies.push_back(
        reportCopy(returns, index, path, captions, [](const FieldReport&) { return true; }));
  }
  report.result = resultTotals(returns);
  return report;
}

ResultTotals resultTotals(const FormStore& forms) {
  const ReturnResult result = returnResult(forms);
  ResultTotals totals;
  totals.tax = result.totalTax;
  // Exactly one of refund and balanceDue is set. An overpayment of 0 takes the other branch, so a
  // return that comes out even shows a balance due, not a refund of 0.
  if (result.overpayment > 0) {
    totals.refund = result.overpayment;
  } else {
    totals.balanceDue = result.balanceDue;
  }
  return totals;
}

}  // namespace nytax::cli
