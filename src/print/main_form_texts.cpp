/*
 * Reads identification texts of the resident form and gives the name and filing status tests that
 * the name lines are built from.
 */
#include "print/main_form_texts.h"

#include <string>

#include "forms/form_fields.h"
#include "forms/formatting.h"
#include "print/print_store.h"

namespace nytax {

std::string mainFormText(const PrintStore& print, int row) {
  return std::string(readText(print, FORM_RESIDENT, row));
}

// Trimming works on the raw characters and leaves size() as it was, so the length is measured
// again up to the first zero byte.
std::string trimmed(std::string_view text) {
  std::string result(text);
  trimTrailingBlanks(result.data());
  result.resize(std::char_traits<char>::length(result.c_str()));
  return result;
}

// The copy supplies the terminator that countBlanks gets and a string_view does not promise.
bool isBlank(std::string_view text) {
  const std::string terminated(text);
  return countBlanks(terminated.c_str()) == static_cast<int>(terminated.size());
}

bool filesJointly(const PrintStore& print) {
  return readChar(print, FORM_RESIDENT, FILING_STATUS) == MARRIED_FILING_JOINTLY;
}

std::string spouseLastName(const PrintStore& print) {
  const std::string spouse = mainFormText(print, SPOUSE_LAST_NAME);
  return isBlank(spouse) ? mainFormText(print, TAXPAYER_LAST_NAME) : spouse;
}

}  // namespace nytax
