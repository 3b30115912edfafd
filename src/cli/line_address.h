#pragma once
// Lines of a form as a command names them: by line label (as `show` prints it), by line
// name (as `show --json` prints it), either in either case, or by row ("row:23"). A label
// is looked for before a name.
#include <optional>
#include <string>

namespace nytax {
struct FormStore;
}

namespace nytax::cli {

// The row of the current form type's field the address names; none when no field has it.
std::optional<int> findLine(const FormStore& program, int formType, const std::string& address);

// The copy index of copy `copyNumber` of the form whose base name is `form` (either case);
// none when the return has no such copy.
std::optional<int> findCopy(const FormStore& program, const std::string& form, int copyNumber);

// The form type whose base name is `form` (either case); none when the catalogue has none.
std::optional<int> findFormType(const FormStore& program, const std::string& form);

}  // namespace nytax::cli
