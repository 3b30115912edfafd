/*
 * Composes the joint name line and the two full names from the main form's rows and stores them in
 * program.print. Each text is trimmed and joined here, so the padding of the stored rows never
 * reaches the result. filesJointly decides whether the spouse's rows are read at all.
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
std::string jointNameLineOf(const PrintStore& program) {
  const std::string lastName = mainFormText(program, TAXPAYER_LAST_NAME);
  std::string line = trimmed(mainFormText(program, TAXPAYER_FIRST_NAME));
  if (!filesJointly(program)) return trimmed(line + " " + lastName);
  const std::string spouseLast = mainFormText(program, SPOUSE_LAST_NAME);
  // With a blank or equal spouse's last name the taxpayer's is left out here, because
  // spouseLastName puts the shared name at the end of the line.
  if (!isBlank(spouseLast) && trimmed(spouseLast) != trimmed(lastName)) {
    line = trimmed(line + " " + lastName);
  }
  line += " & " + trimmed(mainFormText(program, SPOUSE_FIRST_NAME)) + " " + spouseLastName(program);
  return trimmed(line);
}

std::string spouseFullNameOf(const PrintStore& program) {
  // Without a joint return the result is one space, not an empty text.
  if (!filesJointly(program)) return " ";
  return trimmed(trimmed(mainFormText(program, SPOUSE_FIRST_NAME)) + " " + spouseLastName(program));
}

}  // namespace

void buildNameLines(PrintStore& program) {
  PrintRun& run = program.print;
  run.jointNameLine = jointNameLineOf(program).substr(0, JOINT_NAME_LINE_LENGTH);
  run.taxpayerFullName = trimmed(trimmed(mainFormText(program, TAXPAYER_FIRST_NAME)) + " " +
                                 mainFormText(program, TAXPAYER_LAST_NAME));
  run.spouseFullName = spouseFullNameOf(program);
}

}  // namespace nytax
