/*
 * Writes changed work to a rescue file through replaceReturnFile, with the program's notices
 * swapped for silent ones meanwhile. It asks no question, makes no backup and leaves
 * unsavedChanges set, because the rescue is not a save under the return's own name.
 */
#include "returns/unsaved_work.h"

#include "forms/form_copies.h"
#include "forms/form_type.h"
#include "forms/screen_definition.h"
#include "returns/return_store.h"
#include "returns/save_return.h"

namespace nytax {
namespace {

std::string bareName(const ReturnStore& program) {
  std::string name;
  for (char c : program.returnName) {
    if (c == '\0') break;
    if (c != ' ') name += c;
  }
  // A name of blanks alone counts as no name, so " AB " gives "AB" and "   " gives "TAX89".
  return name.empty() ? UNNAMED_RETURN_NAME : name;
}

// Restores the notices on every way out of the save.
class QuietNotices {
 public:
  explicit QuietNotices(ReturnStore& program) : program_(program), saved_(program.notices) {
    program.notices = &silent_;
  }
  // Runs before silent_ is destroyed, so program_.notices is not left pointing at a dead object.
  ~QuietNotices() { program_.notices = saved_; }
  QuietNotices(const QuietNotices&) = delete;
  QuietNotices& operator=(const QuietNotices&) = delete;

 private:
  ReturnStore& program_;
  Notices* saved_;
  SilentNotices silent_;
};

}  // namespace

std::string rescuePath(ReturnStore& program) {
  const auto& folder = program.options.returnsPath;
  return buildPath(std::string_view(folder.data(), folder.size()), bareName(program),
                   RESCUE_EXTENSION);
}

bool hasUnsavedWork(const ReturnStore& program) {
  const int type = program.copies[0].formType;
  // The first copy must be one of the two main forms; otherwise no return counts as open.
  return program.unsavedChanges && (type == FORM_RESIDENT || type == FORM_NONRESIDENT);
}

bool saveUnsavedWork(ReturnStore& program) {
  if (!hasUnsavedWork(program)) return false;
  QuietNotices quiet(program);
  const int formType = program.screens.screenTablesType;
  const int copyIndex = program.formTypes[formType].residentCopy;
  const bool result = replaceReturnFile(program, rescuePath(program), std::string());
  restoreCurrentCopy(program, formType, copyIndex);
  return result;
}

}  // namespace nytax
