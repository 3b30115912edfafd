/*
 * Resolves what a user typed to a row, a form type or a copy index by scanning the tables from the
 * start. Names and labels are compared with both sides in upper case, and an empty optional means
 * no match. The order of the searches in findLine settles which row wins when one text fits
 * several.
 */
#include "cli/line_address.h"

#include <charconv>

#include "cli/field_captions.h"
#include "forms/field_kinds.h"
#include "forms/form_lines.h"
#include "forms/form_store.h"
#include "platform/dos_names.h"

namespace nytax::cli {
namespace {

constexpr std::string_view ROW_PREFIX = "row:";

// The rest of the address must be a number to its last character: "row:23" gives 23, while "row:",
// "row:2x" and a number too large for int give none and are then looked up as labels. The prefix
// must be in lower case. "row:-1" does parse, and findLine's range check turns it down.
std::optional<int> rowNumber(const std::string& address) {
  if (!address.starts_with(ROW_PREFIX)) return std::nullopt;
  int row = -1;
  const char* first = address.data() + ROW_PREFIX.size();
  const char* last = address.data() + address.size();
  const auto [end, error] = std::from_chars(first, last, row);
  if (error != std::errc() || end != last || first == last) return std::nullopt;
  return row;
}

// Amounts, counts and percentages: not texts, characters or yes/no answers.
bool holdsNumber(const FieldDescriptor& field) {
  const char kind = kindLetterOf(field.kind);
  return kind != 'A' && kind != 'B' && kind != 'Y';
}

std::optional<int> rowOfScreenLabel(FormStore& forms, FieldCaptions& captions, int formType,
                                    const std::string& wanted) {
  std::optional<int> first;
  for (int row = 0; row <= forms.formTypes[formType].lastField; ++row) {
    if (platform::upperAscii(captions.line(forms, formType, row).label) != wanted) continue;
    // A row with a number ends the search, while any other match is only remembered. If rows 4 (a
    // text) and 5 (an amount) share a label, 5 is returned.
    if (holdsNumber(forms.screens.currentFields[row])) return row;
    if (!first) first = row;
  }
  return first;
}

}  // namespace

std::optional<int> findLine(FormStore& forms, FieldCaptions& captions, int formType,
                            const std::string& address) {
  const int lastField = forms.formTypes[formType].lastField;
  if (const auto row = rowNumber(address)) {
    // A row number out of range ends the search here and is not tried as a label.
    if (*row >= 0 && *row <= lastField) return row;
    return std::nullopt;
  }
  const std::string wanted = platform::upperAscii(address);
  if (const auto row = rowOfScreenLabel(forms, captions, formType, wanted)) return row;
  for (int row = 0; row <= lastField; ++row) {
    const char* name = lineName(formType, row);
    if (name != nullptr && platform::upperAscii(name) == wanted) return row;
  }
  for (int row = 0; row <= lastField; ++row) {
    const char* label = forms.screens.currentFields[row].lineLabel;
    if (label != nullptr && platform::upperAscii(label) == wanted) return row;
  }
  return std::nullopt;
}

std::optional<int> findFormType(const FormStore& forms, const std::string& form) {
  const std::string wanted = platform::upperAscii(form);
  // Type 0 is never matched, and types without a file name are passed over.
  for (int type = 1; type < FORM_TYPE_COUNT; ++type) {
    const char* name = forms.formTypes[type].fileName;
    if (name != nullptr && platform::upperAscii(name) == wanted) return type;
  }
  return std::nullopt;
}

// An unknown form and a missing copy give the same empty result; a caller that must tell them
// apart asks findFormType first.
std::optional<int> findCopy(const FormStore& forms, const std::string& form, int copyNumber) {
  const auto type = findFormType(forms, form);
  if (!type) return std::nullopt;
  for (int index = 0; index <= forms.copies.lastCopyIndex; ++index) {
    const FormCopy& copy = forms.copies[index];
    if (copy.formType == *type && copy.copyNumber == copyNumber) return index;
  }
  return std::nullopt;
}

}  // namespace nytax::cli
