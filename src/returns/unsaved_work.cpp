/*
 * Writes a rescue file of the open return when the program has to end with unsaved changes.
 * saveUnsavedWork checks that there is something to keep, silences the notices, and runs the same
 * locked file replacement as a normal save.
 */
#include "returns/unsaved_work.h"

#include "forms/form_copies.h"
#include "forms/form_type.h"
#include "forms/screen_definition.h"
#include "returns/return_store.h"
#include "returns/save_return.h"

namespace nytax {
namespace {

std::string bareName(const ReturnStore& returns) {
  std::string name;
  for (char c : returns.returnName) {
    if (c == '\0') break;
    if (c != ' ') name += c;
  }
  // A name of blanks alone counts as no name.
  return name.empty() ? UNNAMED_RETURN_NAME : name;
}

// Restores the notices on every way out of the save.
class QuietNotices {
 public:
  explicit QuietNotices(ReturnStore& returns) : returns_(returns), saved_(returns.notices) {
    // The store points into this object until the destructor runs, so the object must not be
    // copied or outlived by that pointer.
    returns.notices = &silent_;
  }
  ~QuietNotices() { returns_.notices = saved_; }
  QuietNotices(const QuietNotices&) = delete;
  QuietNotices& operator=(const QuietNotices&) = delete;

 private:
  ReturnStore& returns_;
  Notices* saved_;
  SilentNotices silent_;
};

}  // namespace

std::string rescuePath(ReturnStore& returns) {
  const auto& folder = returns.options.returnsPath;
  return buildPath(std::string_view(folder.data(), folder.size()), bareName(returns),
                   RESCUE_EXTENSION);
}

bool hasUnsavedWork(const ReturnStore& returns) {
  // The flag alone is not enough: copy 0 must hold one of the two main forms.
  const int type = returns.copies[0].formType;
  return returns.unsavedChanges && (type == FORM_RESIDENT || type == FORM_NONRESIDENT);
}

bool saveUnsavedWork(ReturnStore& returns) {
  if (!hasUnsavedWork(returns)) return false;
  QuietNotices quiet(returns);
  const int formType = returns.screens.screenTablesType;
  const int copyIndex = returns.formTypes[formType].residentCopy;
  // The empty backup path means an earlier rescue file is replaced without a copy.
  const bool result = replaceReturnFile(returns, rescuePath(returns), std::string());
  restoreCurrentCopy(returns, formType, copyIndex);
  return result;
}

}  // namespace nytax
