/*
 * Walks the copies of an open return and gathers what is wrong or worth noting in each. A copy is
 * first made the current one, because fields and their statuses are read from session.screens,
 * which describes one copy at a time. The checks then append to one shared list: identity and
 * questions for copy 0, emptiness for the others, and too-large lines, field validation and
 * overrides for both kinds. Field validation comes after the more specific checks because it
 * passes over rows that already have a finding. Finally the findings of that copy alone are sorted
 * by row.
 */
#include "cli/check_findings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

#include "cli/check_field.h"
#include "cli/command_failure.h"
#include "cli/field_captions.h"
#include "forms/field_kinds.h"
#include "forms/field_value.h"
#include "forms/form_copies.h"
#include "forms/form_lines.h"
#include "forms/message_numbers.h"
#include "forms/message_texts.h"
#include "forms/screen_definition.h"
#include "forms/too_large_lines.h"
#include "returns/field_record.h"
#include "session/session.h"

namespace nytax::cli {
namespace {

namespace it201 = lines::it201;
namespace it203 = lines::it203;

// The stored filing status that makes the spouse's names and number required.
constexpr char JOINT_RETURN = '2';
// Entries the social security number line takes instead of a number.
constexpr const char* NUMBER_WORDS[] = {"APPLIED", "NRA", "DECEDENT"};

// The copy under check and the list its findings go to. It reads the session's current fields, so
// it is usable only while copy `index` is the current one.
struct CopyCheck {
  Session& session;
  FieldCaptions& captions;
  int index;
  int formType;
  std::vector<Finding>& findings;

  const FieldDescriptor& field(int row) const { return session.screens.currentFields[row]; }

  // An empty label or a missing line name leaves its optional unset rather than storing an empty
  // text.
  void add(Severity severity, int row, const std::string& text) {
    Finding finding;
    finding.severity = severity;
    finding.copyIndex = index;
    const char* form = session.formTypes[formType].fileName;
    finding.form = form != nullptr ? form : "";
    finding.copyNumber = session.copies[index].copyNumber;
    finding.row = row;
    const ShownLine& shown = captions.line(session, formType, row);
    if (!shown.label.empty()) finding.label = shown.label;
    if (const char* name = lineName(formType, row)) finding.name = name;
    finding.caption = shown.caption;
    finding.text = text;
    findings.push_back(finding);
  }

  // Compares the copy as well as the row, since the list also holds findings of earlier copies. A
  // finding of the whole copy has no row and never matches.
  bool hasFinding(int row) const {
    return std::any_of(findings.begin(), findings.end(), [this, row](const Finding& f) {
      return f.copyIndex == index && f.row == row;
    });
  }

  std::string text(int row) const {
    std::array<char, 256> stored{};
    readFieldText(field(row), stored.data());
    return stored.data();
  }

  // A field without storage gives NUL, which isUnanswered counts as no answer.
  char character(int row) const {
    const FieldDescriptor& descriptor = field(row);
    return descriptor.storage != nullptr ? static_cast<char>(descriptor.storage[0]) : '\0';
  }
};

// An empty text counts as blank too.
bool isBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// Wants digits in the first eleven characters except for dashes at indexes 3 and 6, and after them
// only spaces. 123-45-6789 passes with or without padding; 123456789 has nine characters and fails
// on length.
bool isNumberForm(const std::string& text) {
  if (text.size() < 11 || !isBlank(text.substr(11))) return false;
  for (int i = 0; i < 11; ++i) {
    const bool dash = i == 3 || i == 6;
    if (dash ? text[i] != '-' : !std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

std::string withoutTrailingBlanks(std::string text) {
  // For an all-blank text find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text
  // is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

void checkName(CopyCheck& check, int row) {
  if (isBlank(check.text(row))) check.add(Severity::Problem, row, "blank");
}

// A number as 123-45-6789; the words the line also takes (a number applied for, a
// nonresident alien, a decedent) are noted.
void checkNumber(CopyCheck& check, int row) {
  const std::string number = check.text(row);
  if (isBlank(number)) return check.add(Severity::Problem, row, "blank");
  if (isNumberForm(number)) return;
  for (const char* word : NUMBER_WORDS) {
    // The padding is dropped before comparing, so a word must fill the line by itself, in
    // capitals.
    if (withoutTrailingBlanks(number) == word) {
      return check.add(Severity::Note, row, std::string("holds ") + word + ", not a number");
    }
  }
  check.add(Severity::Problem, row, "not a social security number of the form 123-45-6789");
}

// The it201 rows are used whichever main form copy 0 holds, so the check relies on these lines
// having the same rows in both.
void checkIdentity(CopyCheck& check) {
  checkName(check, it201::first_name);
  checkName(check, it201::last_name);
  checkNumber(check, it201::social_security_number);
  const bool joint = check.character(it201::filing_status) == JOINT_RETURN;
  if (joint) {
    checkName(check, it201::spouse_first_name);
    checkName(check, it201::spouse_last_name);
  }
  // On a return that is not joint the spouse's number may be blank, but one that was entered must
  // still have the right form.
  if (joint || !isBlank(check.text(it201::spouse_social_security_number))) {
    checkNumber(check, it201::spouse_social_security_number);
  }
}

bool isUnanswered(char answer) { return answer == ' ' || answer == '_' || answer == '\0'; }

// The filing status, every yes/no question of the main form (New York City and Yonkers
// residence on the resident form among them) and, on the nonresident form, the residence.
void checkQuestions(CopyCheck& check) {
  if (isUnanswered(check.character(it201::filing_status))) {
    check.add(Severity::Problem, it201::filing_status, "unanswered");
  }
  const int lastField = check.session.formTypes[check.formType].lastField;
  for (int row = 0; row <= lastField; ++row) {
    if (kindLetterOf(check.field(row).kind) != 'Y') continue;
    const char answer = check.character(row);
    // Only the capitals count as answers; a stored 'y' is reported like a blank.
    if (answer != 'Y' && answer != 'N') check.add(Severity::Problem, row, "unanswered (Y or N)");
  }
  if (check.formType == FORM_NONRESIDENT && isUnanswered(check.character(it203::residence))) {
    check.add(Severity::Problem, it203::residence, "unanswered");
  }
}

// A supporting copy none of whose lines the user fills holds no value.
bool holdsNoValue(const CopyCheck& check) {
  const int lastField = check.session.formTypes[check.formType].lastField;
  for (int row = 0; row <= lastField; ++row) {
    const FieldDescriptor& field = check.field(row);
    // Lines the program computes or the cursor skips say nothing about what the user entered.
    if ((field.kind & (FIELD_CALCULATED | FIELD_SKIP)) != 0) continue;
    // A nonzero status counts as use of the copy even when the field still has its initial value.
    if (!isInitialValue(field) || check.session.screens.currentFieldStatus[row] != 0) return false;
  }
  return true;
}

// A finding of the whole supporting copy, told by the line it is attached to.
void addCopyFinding(CopyCheck& check, const std::string& text) {
  // Row stays unset, which marks the finding as one of the whole copy and sorts it first; severity
  // keeps its default, Problem.
  const FormCopy& copy = check.session.copies[check.index];
  Finding finding;
  finding.copyIndex = check.index;
  const char* form = check.session.formTypes[check.formType].fileName;
  finding.form = form != nullptr ? form : "";
  finding.copyNumber = copy.copyNumber;
  // The parent type is tested against the table size before it is used as an index; a type outside
  // it leaves the parent form empty.
  const char* parent = copy.parentType < FORM_TYPE_COUNT
                           ? check.session.formTypes[copy.parentType].fileName
                           : nullptr;
  finding.parentForm = parent != nullptr ? parent : "";
  finding.parentCopyNumber = copy.parentCopyNumber;
  finding.parentLine = copy.lineLabel.data();
  finding.text = text;
  check.findings.push_back(finding);
}

void checkEmptyCopy(CopyCheck& check) {
  if (holdsNoValue(check)) addCopyFinding(check, "holds no value");
}

// The lines the recalculation could not compute within the range of an amount: each holds
// the end of the range instead.
void checkTooLarge(CopyCheck& check) {
  for (const TooLargeLine& line : check.session.tooLargeLines.lines()) {
    // The list covers the whole session, so lines of other copies are passed over.
    if (line.copyIndex != check.index) continue;
    if (line.row == NO_LINE) {
      addCopyFinding(check, "a sum too large to compute");
    } else {
      check.add(Severity::Problem, line.row, "too large to compute");
    }
  }
}

void checkFields(CopyCheck& check) {
  const int lastField = check.session.formTypes[check.formType].lastField;
  for (int row = 0; row <= lastField; ++row) {
    // Rows without a line label are not validated, and a row already reported, say as blank, does
    // not get a second finding here.
    if (check.field(row).lineLabel == nullptr || check.hasFinding(row)) continue;
    if (const auto message = failedFieldCheck(check.session, check.formType, row)) {
      check.add(Severity::Problem, row, *message);
    }
  }
}

void checkOverrides(CopyCheck& check) {
  const int lastField = check.session.formTypes[check.formType].lastField;
  for (int row = 0; row <= lastField; ++row) {
    const bool computed = (check.field(row).kind & FIELD_CALCULATED) != 0;
    if (computed && (check.session.screens.currentFieldStatus[row] & STATUS_OVERRIDE) != 0) {
      check.add(Severity::Note, row, "a computed line, overridden");
    }
  }
}

// The form's definition is loaded before the copy is switched in. Either failure leaves through
// failOnFile, so the caller goes on only with the copy in place.
void makeCurrent(Session& session, int index, const std::string& path) {
  const int formType = session.copies[index].formType;
  if (!loadScreenDefinition(session, formType)) {
    failOnFile(path, messageText(MESSAGE_SCREEN_NOT_AVAILABLE) + 1);
  }
  if (!switchResidentCopy(session, formType, index)) {
    failOnFile(path, messageText(MESSAGE_WORK_FILE_ERROR) + 1);
  }
}

}  // namespace

std::vector<Finding> checkReturn(Session& session, FieldCaptions& captions,
                                 const std::string& path) {
  std::vector<Finding> findings;
  for (int index = 0; index <= session.copies.lastCopyIndex; ++index) {
    makeCurrent(session, index, path);
    // Sorting starts here, so copies already done keep their place. Among findings of one row,
    // stable_sort keeps the order in which the checks made them.
    const size_t first = findings.size();
    CopyCheck check{session, captions, index, session.copies[index].formType, findings};
    if (index == 0) {
      checkIdentity(check);
      checkQuestions(check);
    } else {
      checkEmptyCopy(check);
    }
    checkTooLarge(check);
    checkFields(check);
    checkOverrides(check);
    // A copy's own finding first, then its lines by row.
    std::stable_sort(
        findings.begin() + first, findings.end(),
        [](const Finding& a, const Finding& b) { return a.row.value_or(-1) < b.row.value_or(-1); });
  }
  return findings;
}

}  // namespace nytax::cli
