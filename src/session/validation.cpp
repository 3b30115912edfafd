/*
 * Decides whether the value in a form field may stand. validateField picks a check by the field's
 * line label, and a check returns 1, or 0 once its message has been shown. The checks work
 * directly on the field's storage, so a rewrite there changes the form itself. The "EE" and "P4"
 * checks end in formTypeChecks, which adds the rules of the form's type, and some rules also
 * depend on the filing status held in the resident form.
 */
#include "session/validation.h"

#include <cctype>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "forms/field_value.h"
#include "forms/form_fields.h"
#include "forms/form_lines.h"
#include "forms/form_store.h"
#include "forms/form_type.h"
#include "forms/message_numbers.h"

namespace nytax {
namespace {

// The standard decimal conversion of a two-character text: leading blanks skipped, an
// optional sign, digits up to the first non-digit; no digits give 0.
int twoCharacterValue(const char* text) {
  // Examples: " 7" gives 7, "4-" gives 4, "-5" gives -5 and "mt" gives 0.
  int i = 0;
  while (i < 2 && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < 2 && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int value = 0;
  for (; i < 2 && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    value = value * 10 + (text[i] - '0');
  }
  return negative ? -value : value;
}

// Only spaces count: a zero byte or an underscore makes the text not blank.
bool isBlank(const char* text, int length) {
  for (int i = 0; i < length; ++i) {
    if (text[i] != ' ') return false;
  }
  return true;
}

void upperCase(FieldDescriptor& field, int length) {
  for (int i = 0; i < length; ++i) {
    field.storage[i] = static_cast<uint8_t>(std::toupper(field.storage[i]));
  }
}

// Returns 0 so that a check can show its message and refuse in one return statement.
int fail(FormStore& forms, int message) {
  forms.notices->showMessage(message);
  return 0;
}

// "Invalid value: " and what the check allows.
int refuse(FormStore& forms, std::string_view allowed) {
  forms.notices->showMessage(MESSAGE_INVALID_VALUE_ALLOWED, allowed);
  return 0;
}

char filingStatus(const FormStore& forms) {
  return readChar(forms, FORM_RESIDENT, lines::it201::filing_status);
}

// The year limit of the estimated-payment dates: a year of 1 up to `firstValidYear` - 1
// is refused; blank dates and "See Stmt" read as year 0 and pass.
int checkPaymentDate(FormStore& forms, const char* text, int firstValidYear, int message) {
  if (!dateRuleHolds(text)) return fail(forms, MESSAGE_BAD_DATE);
  int year = twoCharacterValue(text + 6);
  // The date rule has already refused years 1 to 9, so with a limit of 89 this refuses 10 to 88:
  // "04-15-88" fails and "04-15-89" passes.
  if (year > 0 && year < firstValidYear) return fail(forms, message);
  return 1;
}

// A form type or label that has no rule here is accepted.
int formTypeChecks(FormStore& forms, int formType, const FieldDescriptor& field,
                   std::string_view code) {
  const char* text = reinterpret_cast<const char*>(field.storage);
  if (isMainForm(formType)) {
    if (code == "F1") {
      char status = filingStatus(forms);
      if (status < '1' || status > '5') return refuse(forms, "1 to 5");
    }
  } else if (formType == 10) {
    if (code == "DT1") return checkPaymentDate(forms, text, 89, MESSAGE_DATE_BEFORE_1989);
    if (code == "DT2") return checkPaymentDate(forms, text, 90, MESSAGE_DATE_BEFORE_1990);
  }
  return 1;
}

int checkJointAnswer(FormStore& forms, int formType, FieldDescriptor& field,
                     std::string_view code) {
  uint8_t& answer = field.storage[0];
  // The answer is a reference into the field's storage, so a blank or zero byte becomes '1' in the
  // form and then passes the tests below.
  if (answer == ' ' || answer == 0) answer = '1';
  if (answer == '2') {
    if (filingStatus(forms) != '2') return fail(forms, MESSAGE_NOT_JOINT);
  } else if (answer != '1') {
    return refuse(forms, "1 or 2");
  }
  return formTypeChecks(forms, formType, field, code);
}

int checkPreparerNumber(FormStore& forms, int formType, FieldDescriptor& field,
                        std::string_view code) {
  // Upper case comes first so that a typed "nra" matches the words below.
  upperCase(field, field.width);
  const char* text = reinterpret_cast<const char*>(field.storage);
  static constexpr const char* WORDS[] = {"APPLIED    ", "NRA        ", "DECEDENT   "};
  bool word = false;
  for (const char* w : WORDS) {
    // All 11 characters are compared, padding included, so a word matches only when blanks alone
    // follow it; the width test keeps memcmp inside the field.
    if (field.width >= 11 && std::memcmp(text, w, 11) == 0) word = true;
  }
  // Ten leading blanks pass whatever follows them. Otherwise each character must be a digit, a
  // space or a hyphen; their number and grouping are not tested.
  if (!word && !(field.width >= 10 && isBlank(text, 10))) {
    for (int i = 0; i < field.width; ++i) {
      char c = text[i];
      if (c != ' ' && c != '-' && !std::isdigit(static_cast<unsigned char>(c))) {
        return refuse(forms, "123-45-6789, APPLIED, NRA, DECEDENT");
      }
    }
  }
  return formTypeChecks(forms, formType, field, code);
}

}  // namespace

bool dateRuleHolds(const char* text) {
  // Both exceptions must come before the numbers: "See Stmt" and a blank text read as year 0,
  // which the last test would refuse.
  if (std::memcmp(text, "See Stmt", 8) == 0) return true;
  if (isBlank(text, 8)) return true;
  // Month and day have no lower limit here: "00-00-89" passes, while "01-15-09" fails on its year.
  if (twoCharacterValue(text) > 12) return false;
  if (twoCharacterValue(text + 3) > 31) return false;
  return twoCharacterValue(text + 6) >= 10;
}

int validateField(FormStore& forms, int formType, int index) {
  FieldDescriptor& field = forms.screens.currentFields[index];
  // A field without a label has no check, and a string_view must not be built from a null pointer.
  if (field.lineLabel == nullptr) return 1;
  std::string_view code = field.lineLabel;
  uint8_t* value = field.storage;
  if (code == "EE") return checkJointAnswer(forms, formType, field, code);
  // The labels from here to "T" are settled on the spot and do not reach formTypeChecks.
  if (code == "mm") return readFieldShort(field) <= 12 ? 1 : refuse(forms, "at most 12");
  if (code == "dd") return readFieldShort(field) <= 31 ? 1 : refuse(forms, "at most 31");
  if (code == "MDY") {
    return dateRuleHolds(reinterpret_cast<const char*>(value)) ? 1 : fail(forms, MESSAGE_BAD_DATE);
  }
  if (code == "X") {
    value[0] = static_cast<uint8_t>(std::toupper(value[0]));
    return value[0] == ' ' || value[0] == 'X' || value[0] == '_' ? 1 : refuse(forms, "X or blank");
  }
  if (code == "T") {
    char c = static_cast<char>(value[0]);
    return c == ' ' || c == '1' || c == '2' || c == '3' || c == '_'
               ? 1
               : refuse(forms, "1, 2, 3 or blank");
  }
  if (code == "P4") return checkPreparerNumber(forms, formType, field, code);
  return formTypeChecks(forms, formType, field, code);
}

}  // namespace nytax
