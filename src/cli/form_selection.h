#pragma once
// The forms a `print` command names, by catalogue file name ("IT201") or title
// ("IT-201 RESIDENT RETURN"), either without regard to case.
#include <string>
#include <vector>

namespace nytax {
struct PrintStore;
}

namespace nytax::cli {

// The form types of the names, in their order. A name the catalogue does not hold is a
// usage error.
std::vector<int> namedFormTypes(const PrintStore& print, const std::vector<std::string>& names);

// Chooses every copy of the named forms for the print run (every copy when none is
// named). A name the catalogue does not hold is a usage error.
void selectNamedForms(PrintStore& print, const std::vector<std::string>& names);

}  // namespace nytax::cli
