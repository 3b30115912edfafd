#pragma once
// Lines of a form as a command names them: by the label the screen shows in front of the line
// (as `show` prints it), by line name (as `show --json` prints it), either in either case, or
// by row ("row:23"). A label is looked for before a name; the label a field's checks know it
// by (F1 for the filing status) is looked for last.
#include <optional>
#include <string>

namespace nytax {
struct FormStore;
}

namespace nytax::cli {

class FieldCaptions;

// The row of the current form type's field the address names; none when no field has it.
// A label that several fields show (an amount and the description before it, two columns of
// one line, a yes and a no box) names the first of them that holds a number, or the first of
// them when none does. The form type's screen tables must be current.
std::optional<int> findLine(FormStore& forms, FieldCaptions& captions, int formType,
                            const std::string& address);

// The copy index of copy `copyNumber` of the form whose base name is `form` (either case);
// none when the return has no such copy.
std::optional<int> findCopy(const FormStore& forms, const std::string& form, int copyNumber);

// The form type whose base name is `form` (either case); none when the catalogue has none.
std::optional<int> findFormType(const FormStore& forms, const std::string& form);

}  // namespace nytax::cli
