/*
 * Looks up forms and fields by scanning the federal tables from the front, so the first match
 * wins. The pointers returned lead into the tables themselves, and callers have nothing to free.
 */
#include "returns/federal_fields.h"

#include <algorithm>

#include "returns/federal_field_table.h"

namespace nytax {

const FederalFormEntry* findFederalForm(int number) {
  const auto found =
      std::find_if(std::begin(FEDERAL_FORMS), std::end(FEDERAL_FORMS),
                   [number](const FederalFormEntry& form) { return form.number == number; });
  // The end position is not an entry, so it is turned into null.
  return found != std::end(FEDERAL_FORMS) ? found : nullptr;
}

const FederalFormEntry* findFederalForm(std::string_view name) {
  const auto found =
      std::find_if(std::begin(FEDERAL_FORMS), std::end(FEDERAL_FORMS),
                   [name](const FederalFormEntry& form) { return name == form.name; });
  // Comparing with a string_view compares the characters, case included, and not the pointers.
  return found != std::end(FEDERAL_FORMS) ? found : nullptr;
}

const FederalFieldEntry* findFederalField(int form, int number) {
  const auto found = std::find_if(std::begin(FEDERAL_FIELDS), std::end(FEDERAL_FIELDS),
                                  [form, number](const FederalFieldEntry& field) {
                                    // Both must match, as a field is looked up within its form.
                                    // The entry's 16-bit members widen to int, so 65537 does not
                                    // match field 1.
                                    return field.form == form && field.number == number;
                                  });
  return found != std::end(FEDERAL_FIELDS) ? found : nullptr;
}

const FederalFieldEntry* findFederalField(int form, std::string_view name) {
  const auto found = std::find_if(std::begin(FEDERAL_FIELDS), std::end(FEDERAL_FIELDS),
                                  [form, name](const FederalFieldEntry& field) {
                                    return field.form == form && name == field.name;
                                  });
  return found != std::end(FEDERAL_FIELDS) ? found : nullptr;
}

}  // namespace nytax
