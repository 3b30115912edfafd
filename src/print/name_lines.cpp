/*
 * Builds the three name texts of a print run from the main form and leaves them in PrintRun. The
 * stored fields are space padded, so the parts are trimmed before they are joined.
 */
#include "print/name_lines.h"

#include <string>

#include "print/main_form_texts.h"
#include "print/print_store.h"

namespace nytax {
namespace {

constexpr size_t JOINT_NAME_LINE_LENGTH = 52;

// "JOHN & MARY SMITH" when both share the last name, "JOHN SMITH & MARY JONES" otherwise;
// a single filer's first and last name.
std::string jointNameLineOf(const PrintStore& print) {
  const std::string lastName = mainFormText(print, TAXPAYER_LAST_NAME);
  std::string line = trimmed(mainFormText(print, TAXPAYER_FIRST_NAME));
  if (!filesJointly(print)) return trimmed(line + " " + lastName);
  const std::string spouseLast = mainFormText(print, SPOUSE_LAST_NAME);
  // The comparison is of trimmed names, so padding makes no difference. A blank spouse name counts
  // as shared, and spouseLastName then supplies SMITH after "JOHN & MARY".
  if (!isBlank(spouseLast) && trimmed(spouseLast) != trimmed(lastName)) {
    line = trimmed(line + " " + lastName);
  }
  line += " & " + trimmed(mainFormText(print, SPOUSE_FIRST_NAME)) + " " + spouseLastName(print);
  return trimmed(line);
}

std::string spouseFullNameOf(const PrintStore& print) {
  // Without a joint return this is one space, not an empty text.
  if (!filesJointly(print)) return " ";
  return trimmed(trimmed(mainFormText(print, SPOUSE_FIRST_NAME)) + " " + spouseLastName(print));
}

}  // namespace

void buildNameLines(PrintStore& print) {
  PrintRun& run = print.run;
  // The cut comes after trimming and may fall inside a name.
  run.jointNameLine = jointNameLineOf(print).substr(0, JOINT_NAME_LINE_LENGTH);
  run.taxpayerFullName = trimmed(trimmed(mainFormText(print, TAXPAYER_FIRST_NAME)) + " " +
                                 mainFormText(print, TAXPAYER_LAST_NAME));
  run.spouseFullName = spouseFullNameOf(print);
}

}  // namespace nytax
