/*
 * Gives the layout tools what they need to know of a form: its type, and the kind, width and label
 * of each field row. The finder made by screenFolderFinder reads and compiles a screen source on
 * each call and passes the result through layoutFormOf; printedWidth then works on a single row.
 */
#include "layouts/layout_form.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "screens/screen_compiler.h"

namespace nytax::layouts {
namespace {

// A zero in a 'Z' field prints as 11 characters whatever the width.
constexpr int ZERO_AMOUNT_WIDTH = 11;
constexpr int YES_NO_WIDTH = 3;

}  // namespace

LayoutForm layoutFormOf(const screens::ScreenSource& screen) {
  LayoutForm form;
  form.formType = screen.formType;
  for (const screens::SourcePage& page : screen.pages) {
    for (const screens::SourceField& field : page.fields) {
      // Rows are keyed by field index across all pages, so a later field with the same index
      // replaces the earlier one.
      form.rows[field.index] = {field.kind, field.width, field.label};
    }
  }
  return form;
}

FormFinder screenFolderFinder(const std::filesystem::path& folder) {
  // The folder is captured by value, so the finder can outlive the argument.
  return [folder](const std::string& name, std::string& error) -> std::optional<LayoutForm> {
    const std::filesystem::path path = folder / (name + ".screen");
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      error = "the form's screen source " + path.string() + " cannot be read";
      return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const screens::CompiledScreen compiled =
        screens::compileScreenSource(text.str(), path.string());
    if (!compiled.errors.empty()) {
      error = "the form's screen source has faults: " +
              screens::formatDiagnostic(compiled.errors.front());
      return std::nullopt;
    }
    return layoutFormOf(compiled.source);
  };
}

int printedWidth(const FormRow& row) {
  switch (row.kind) {
    case 'B':
      return 1;
    case 'Y':
      return YES_NO_WIDTH;
    case '$':
    case '%':
    case '@':
      return row.width + 1;
    case 'Z':
      // A width of 8 gives 11, since a zero needs more room than 9; a width of 12 gives 13.
      return std::max(row.width + 1, ZERO_AMOUNT_WIDTH);
    default:
      return row.width;
  }
}

}  // namespace nytax::layouts
