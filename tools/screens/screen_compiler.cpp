/*
 * Chains the stages of a compilation, parse, check and encode, each entered only if the one before
 * left no errors, and turns a compiled file back into source text by decoding and printing.
 */
#include "screens/screen_compiler.h"

#include "screens/screen_checks.h"
#include "screens/screen_file_codec.h"
#include "screens/screen_source_parser.h"
#include "screens/screen_source_printer.h"

namespace nytax::screens {

CompiledScreen compileScreenSource(std::string_view text, const std::string& fileName) {
  ParsedSource parsed = parseScreenSource(text, fileName);
  CompiledScreen result;
  result.source = std::move(parsed.source);
  result.errors = std::move(parsed.errors);
  if (result.errors.empty()) result.errors = checkScreen(result.source);
  if (result.errors.empty()) result.bytes = encodeScreenFile(result.source);
  return result;
}

std::string decompileScreenFile(std::string_view bytes, const std::string& fileName, int formType,
                                std::vector<Diagnostic>& errors) {
  // Prints whatever was decoded, even when `errors` received a message.
  return printScreenSource(decodeScreenFile(bytes, fileName, formType, errors));
}

}  // namespace nytax::screens
