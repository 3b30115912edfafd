#pragma once
// Compiling a layout source into a print layout file, and printing a file back as a source.
#include <string>
#include <string_view>
#include <vector>

#include "layouts/layout_form.h"
#include "layouts/layout_source.h"

namespace nytax::layouts {

struct CompiledLayout {
  LayoutSource source;
  std::string bytes;  // empty when there are errors
  std::vector<Diagnostic> errors;
};

CompiledLayout compileLayoutSource(std::string_view text, const std::string& fileName,
                                   const FormFinder& findForm);

// The source text of a compiled file of the named form, found through `findForm`. It is
// given only when compiling it gives back the file's own bytes: otherwise `errors` names
// the first byte that cannot be written as a source (a diagnostic's line is its offset),
// as it does for the bytes the sources never write.
std::string printLayoutFile(std::string_view bytes, const std::string& fileName,
                            const std::string& form, const FormFinder& findForm,
                            std::vector<Diagnostic>& errors);

// The form a layout file is for, from its name: the base name without the "DOT" or "HP"
// of the dot-matrix and laser variants.
std::string formOfLayoutFile(const std::string& path);

}  // namespace nytax::layouts
