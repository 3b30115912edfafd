/*
 * Compiles a layout source into file bytes, and turns file bytes back into a source that is proved
 * by compiling it again. Compiling parses the text, finds the form, resolves field rows, runs the
 * checks, and encodes only when no step reported a fault. Printing decodes the bytes, writes them
 * as source text and compiles that text; the text is handed out only if the same bytes come back.
 * A diagnostic's line is a source line when compiling and a byte offset when printing.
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
  // Rows cannot be resolved without a form, so the parser's errors are all the caller gets here.
  if (result.source.form.empty()) return result;
  std::string error;
  const std::optional<LayoutForm> form = findForm(result.source.form, error);
  if (!form) {
    result.errors.push_back({fileName, result.source.formLine, error});
    return result;
  }
  // Resolving must come before the checks, which rely on the rows it stores in the items. Both run
  // even after parse errors, so one call reports the faults of all three steps.
  const std::vector<Diagnostic> references = resolveFieldReferences(result.source, *form);
  const std::vector<Diagnostic> faults = checkLayout(result.source, *form);
  result.errors.insert(result.errors.end(), references.begin(), references.end());
  result.errors.insert(result.errors.end(), faults.begin(), faults.end());
  // Stable, so faults on the same source line stay in the order parser, references, checks.
  std::stable_sort(result.errors.begin(), result.errors.end(),
                   [](const Diagnostic& a, const Diagnostic& b) { return a.line < b.line; });
  if (result.errors.empty()) result.bytes = encodeLayoutFile(result.source);
  return result;
}

namespace {

Diagnostic unprintable(const std::string& fileName, size_t offset, const std::string& why) {
  return {fileName, static_cast<int>(offset),
          "byte " + std::to_string(offset) + ": cannot be printed as a source: " + why};
}

// The origin of the first fault of the decoded source's printed form, found with every item
// on a line of its own so that the fault names its item's byte.
Diagnostic firstFault(const LayoutSource& decoded, const std::string& fileName,
                      const FormFinder& findForm) {
  std::vector<int> origins;
  const std::string text = printLayoutSource(decoded, &origins, true);
  const CompiledLayout compiled = compileLayoutSource(text, fileName, findForm);
  const Diagnostic& first = compiled.errors.front();
  const bool known = first.line >= 1 && static_cast<size_t>(first.line) <= origins.size();
  return unprintable(fileName, known ? origins[first.line - 1] : 0, first.message);
}

// Where two byte strings first differ (the shorter one's length when one starts the other).
size_t firstDifference(std::string_view a, std::string_view b) {
  size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  return at;
}

}  // namespace

std::string printLayoutFile(std::string_view bytes, const std::string& fileName,
                            const std::string& form, const FormFinder& findForm,
                            std::vector<Diagnostic>& errors) {
  const LayoutSource decoded = decodeLayoutFile(bytes, fileName, form, errors);
  // The list must be empty on entry: an error left in it by the caller also ends the printing
  // here.
  if (!errors.empty()) return "";
  std::string problem;
  if (!findForm(form, problem)) {
    errors.push_back({fileName, 0, problem});
    return "";
  }
  // The printed source is compiled as the build compiles it: a fault it has, or other bytes
  // it gives, belongs to the byte it came from.
  std::string text = printLayoutSource(decoded);
  const CompiledLayout again = compileLayoutSource(text, fileName, findForm);
  if (!again.errors.empty()) {
    errors.push_back(firstFault(decoded, fileName, findForm));
    return "";
  }
  if (again.bytes != bytes) {
    // If the new bytes merely continue past the old ones, the difference lies at bytes.size(),
    // where there is no byte to quote.
    const size_t at = firstDifference(again.bytes, bytes);
    const std::string what = at < bytes.size()
                                 ? "the byte " + std::to_string(static_cast<uint8_t>(bytes[at]))
                                 : "the end of the file";
    errors.push_back(unprintable(fileName, at, what + " would be compiled from it otherwise"));
    return "";
  }
  return text;
}

std::string formOfLayoutFile(const std::string& path) {
  std::string name = std::filesystem::path(path).stem().string();
  // Upper case first, so that the prefixes match in any case: "hpit201.lay" becomes "HPIT201" and
  // gives "IT201". A file named just "DOT" keeps its whole name.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  for (const std::string prefix : {"DOT", "HP"}) {
    if (name.starts_with(prefix) && name.size() > prefix.size()) return name.substr(prefix.size());
  }
  return name;
}

}  // namespace nytax::layouts
