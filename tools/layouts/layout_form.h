#pragma once
// The form a layout prints, as its screen source describes it: the form type and the field
// rows with their kinds, widths and line labels.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "screens/screen_source.h"

namespace nytax::layouts {

struct FormRow {
  char kind = 'A';
  int width = 0;
  std::optional<std::string> label;
};

struct LayoutForm {
  int formType = 0;
  std::map<int, FormRow> rows;
};

LayoutForm layoutFormOf(const screens::ScreenSource& screen);

// Finds the form a layout names by its catalogue file name; a message in `error` when the
// form cannot be read.
using FormFinder = std::function<std::optional<LayoutForm>(const std::string&, std::string&)>;

// Reads NAME.screen in the folder and compiles it as the build does.
FormFinder screenFolderFinder(const std::filesystem::path& folder);

// The columns a field's value takes on paper: amounts gain their thousands separators and
// a "%" where they have one, a yes/no answer prints as a word.
int printedWidth(const FormRow& row);

}  // namespace nytax::layouts
