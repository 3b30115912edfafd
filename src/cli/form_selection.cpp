/*
 * Turns the form names of a print command into form types and marks the matching copies of the
 * return for printing. Each name is looked up in the catalogue first, and the copies are then
 * compared with the types found, so one name selects every copy of its form.
 */
#include "cli/form_selection.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "cli/command_failure.h"
#include "print/print_return.h"
#include "print/print_store.h"

namespace nytax::cli {
namespace {

// A catalogue entry may have no file name or title; a null one matches nothing.
bool sameText(std::string_view a, const char* b) {
  if (b == nullptr) return false;
  const std::string_view other(b);
  return a.size() == other.size() &&
         std::equal(a.begin(), a.end(), other.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) ==
                  std::toupper(static_cast<unsigned char>(y));
         });
}

// The form type a name stands for; the main screen is no form and is never named.
int formTypeNamed(const PrintStore& print, const std::string& name) {
  // The lowest form type that matches by file name or title wins.
  for (int type = FORM_MAIN_SCREEN + 1; type < FORM_TYPE_COUNT; ++type) {
    const FormType& form = print.formTypes[type];
    if (sameText(name, form.fileName) || sameText(name, form.title)) return type;
  }
  failOnUsage("--form " + name + ": no form of the catalogue has this file name or title");
}

}  // namespace

std::vector<int> namedFormTypes(const PrintStore& print, const std::vector<std::string>& names) {
  std::vector<int> formTypes;
  formTypes.reserve(names.size());
  for (const std::string& name : names) formTypes.push_back(formTypeNamed(print, name));
  return formTypes;
}

void selectNamedForms(PrintStore& print, const std::vector<std::string>& names) {
  if (names.empty()) {
    selectAllCopies(print);
    return;
  }
  // Names are resolved before the selection is cleared, so an unknown name ends the command with
  // the earlier selection untouched.
  const std::vector<int> formTypes = namedFormTypes(print, names);
  PrintRun& run = print.run;
  run.selectedByCopy.fill('N');
  for (int i = 0; i <= print.copies.lastCopyIndex && i < MAX_COPIES; ++i) {
    const int formType = print.copies[i].formType;
    if (std::find(formTypes.begin(), formTypes.end(), formType) != formTypes.end()) {
      run.selectedByCopy[i] = 'Y';
    }
  }
}

}  // namespace nytax::cli
