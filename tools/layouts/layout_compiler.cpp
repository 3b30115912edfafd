/*
 * Turns layout source text into the bytes of a print layout, and such bytes back into source text.
 * Compiling runs in a fixed order: parse, find the form, resolve field references, check, encode.
 * Faults from the steps are gathered in one list, and bytes are produced only when it is empty.
 */
#include "layouts/layout_compiler.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "layouts/field_references.h"
#include "layouts/layout_checks.h"
#include "layouts/layout_file_codec.h"
#include "layouts/layout_source_parser.h"
#include "layouts/layout_source_printer.h"

namespace nytax::layouts {

CompiledLayout compileLayoutSource(std::string_view text, const std::string& fileName,
                                   const FormFinder& findForm) {
  ParsedLayout parsed = parseLayoutSource(text, fileName);
  CompiledLayout result;
  result.source = std::move(parsed.source);
  result.errors = std::move(parsed.errors);
  if (result.source.form.empty()) return result;
  std::string error;
  const std::optional<LayoutForm> form = findForm(result.source.form, error);
  if (!form) {
    // The finder's own message is reported at the line that names the form.
    result.errors.push_back({fileName, result.source.formLine, error});
    return result;
  }
  // Must run before checkLayout, which looks up form rows by the numbers this writes into the
  // items.
  const std::vector<Diagnostic> references = resolveFieldReferences(result.source, *form);
  const std::vector<Diagnostic> faults = checkLayout(result.source, *form);
  result.errors.insert(result.errors.end(), references.begin(), references.end());
  result.errors.insert(result.errors.end(), faults.begin(), faults.end());
  // Stable, so faults on the same line keep the order parsing, references, checks.
  std::stable_sort(result.errors.begin(), result.errors.end(),
                   [](const Diagnostic& a, const Diagnostic& b) { return a.line < b.line; });
  if (result.errors.empty()) result.bytes = encodeLayoutFile(result.source);
  return result;
}

std::string printLayoutFile(std::string_view bytes, const std::string& fileName,
                            const std::string& form, std::vector<Diagnostic>& errors) {
  return printLayoutSource(decodeLayoutFile(bytes, fileName, form, errors));
}

std::string formOfLayoutFile(const std::string& path) {
  std::string name = std::filesystem::path(path).stem().string();
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  for (const std::string prefix : {"DOT", "HP"}) {
    // The size test keeps a name that is nothing but the prefix: "hp2.x" gives "2", while "hp.x"
    // stays "HP".
    if (name.starts_with(prefix) && name.size() > prefix.size()) return name.substr(prefix.size());
  }
  return name;
}

}  // namespace nytax::layouts
