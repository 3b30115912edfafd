// nytax89-screens: compiles screen sources into the screen definition files the program
// reads, checks them, prints compiled files back as sources or as the screens they draw,
// and writes the field reference of the forms.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "screens/field_reference.h"
#include "screens/page_render.h"
#include "screens/screen_checks.h"
#include "screens/screen_compiler.h"
#include "screens/screen_file_codec.h"
#include "screens/source_words.h"
#include "screens/tool_files.h"

namespace {

using nytax::screens::readWholeFile;
using nytax::screens::reportDiagnostics;
using nytax::screens::writeWholeFile;

using nytax::screens::CompiledScreen;
using nytax::screens::Diagnostic;

// The command was understood but its work failed; a malformed command line ends with EXIT_USAGE
// instead.
constexpr int EXIT_FAULT = 1;
constexpr int EXIT_USAGE = 2;

int usage() {
  std::cerr << "usage: nytax89-screens compile SOURCE -o FILE\n"
               "       nytax89-screens check [--catalogue FILE] SOURCE...\n"
               "       nytax89-screens decompile FILE --form TYPE\n"
               "       nytax89-screens render FILE --form TYPE [--page N] [--frame FILE]\n"
               "                              [--title TEXT] [--marks]\n"
               "       nytax89-screens reference --catalogue FILE -o FILE SOURCE...\n";
  return EXIT_USAGE;
}

// The diagnostics are printed here, and compiled is filled even when they make the result false,
// so callers use it just on true.
bool compileFile(const std::string& path, CompiledScreen& compiled) {
  std::string text;
  if (!readWholeFile(path, text)) return false;
  compiled = nytax::screens::compileScreenSource(text, path);
  return reportDiagnostics(compiled.errors);
}

int compile(const std::vector<std::string>& args) {
  // args[0] is the command word, so the four words are compile, SOURCE, -o and FILE.
  if (args.size() != 4 || args[2] != "-o") return usage();
  CompiledScreen compiled;
  // Leaving before the write keeps an existing output file untouched when the source has errors.
  if (!compileFile(args[1], compiled)) return EXIT_FAULT;
  return writeWholeFile(args[3], compiled.bytes) ? 0 : EXIT_FAULT;
}

// The catalogue the program will load with these forms; false when it cannot be read or
// the program could not load it.
bool checkCatalogueFile(const std::string& path, std::string& catalogue) {
  if (!readWholeFile(path, catalogue)) return false;
  return reportDiagnostics(nytax::screens::checkCatalogue(catalogue, path));
}

int check(const std::vector<std::string>& args) {
  // The option is recognised directly after the command word and nowhere else.
  const bool withCatalogue = args.size() >= 3 && args[1] == "--catalogue";
  const size_t firstSource = withCatalogue ? 3 : 1;
  // "check --catalogue FILE" without a source has three words and firstSource 3, so it ends here.
  if (args.size() <= firstSource) return usage();
  std::string catalogue;
  // Without the option no catalogue is read. A bad catalogue does not stop the run: the sources
  // are still compiled, so that one run reports as many errors as it can.
  bool ok = !withCatalogue || checkCatalogueFile(args[2], catalogue);
  std::vector<nytax::screens::ScreenSource> sources;
  for (size_t i = firstSource; i < args.size(); ++i) {
    CompiledScreen compiled;
    if (compileFile(args[i], compiled)) {
      sources.push_back(std::move(compiled.source));
    } else {
      ok = false;
    }
  }
  // Checks the labels across the sources that compiled. The call stands left of && so that it runs
  // and reports even when ok is already false.
  ok = reportDiagnostics(nytax::screens::checkLabelPool(sources)) && ok;
  return ok ? 0 : EXIT_FAULT;
}

int decompile(const std::vector<std::string>& args) {
  if (args.size() != 4 || args[2] != "--form") return usage();
  // An unreadable or out-of-range form type counts as a usage error, found before the file is
  // opened.
  const auto formType = nytax::screens::parseNumber(args[3], 0, 14);
  if (!formType) return usage();
  std::string bytes;
  if (!readWholeFile(args[1], bytes)) return EXIT_FAULT;
  std::vector<Diagnostic> errors;
  // The text goes to standard output before the errors are reported, so success is told by the
  // exit code and not by there being output.
  std::cout << nytax::screens::decompileScreenFile(bytes, args[1], *formType, errors);
  return reportDiagnostics(errors) ? 0 : EXIT_FAULT;
}

// Reads and decodes in one step; false means that the reason has already been printed on standard
// error.
bool decodeFile(const std::string& path, int formType, nytax::screens::ScreenSource& source) {
  std::string bytes;
  if (!readWholeFile(path, bytes)) return false;
  std::vector<Diagnostic> errors;
  source = nytax::screens::decodeScreenFile(bytes, path, formType, errors);
  return reportDiagnostics(errors);
}

// The options of "render", after the file: each page drawn, or the one asked for.
struct RenderRequest {
  std::optional<int> formType;
  std::optional<int> page;
  std::string framePath;
  nytax::screens::RenderOptions options;
};

// Returns false on an unknown word, a missing or bad value, or no --form at all. When an option is
// repeated, the last value counts.
bool parseRenderOptions(const std::vector<std::string>& args, RenderRequest& request) {
  // Words 0 and 1 are the command and the file.
  for (size_t i = 2; i < args.size(); ++i) {
    // An option standing last without its value fails its test below and falls through to the
    // final else.
    const bool hasValue = i + 1 < args.size();
    if (args[i] == "--marks") {
      request.options.supportMarks = true;
    } else if (args[i] == "--form" && hasValue) {
      // The increment consumes the value, so the loop does not take it for an option.
      request.formType = nytax::screens::parseNumber(args[++i], 0, 14);
      if (!request.formType) return false;
    } else if (args[i] == "--page" && hasValue) {
      request.page = nytax::screens::parseNumber(args[++i], 0, 24);
      if (!request.page) return false;
    } else if (args[i] == "--frame" && hasValue) {
      request.framePath = args[++i];
    } else if (args[i] == "--title" && hasValue) {
      request.options.title = args[++i];
    } else {
      return false;
    }
  }
  return request.formType.has_value();
}

int render(const std::vector<std::string>& args) {
  RenderRequest request;
  if (args.size() < 2 || !parseRenderOptions(args, request)) return usage();
  nytax::screens::ScreenSource source;
  nytax::screens::ScreenSource frame;
  if (!decodeFile(args[1], *request.formType, source)) return EXIT_FAULT;
  if (!request.framePath.empty()) {
    // The frame is decoded as form type 0, whatever --form says.
    if (!decodeFile(request.framePath, 0, frame)) return EXIT_FAULT;
    // The options hold a pointer to the local frame, which stays alive until the last page is
    // drawn.
    request.options.frame = &frame;
  }
  bool shown = false;
  for (size_t i = 0; i < source.pages.size(); ++i) {
    // The wanted page is matched by its number, but renderFormPage is given the position in the
    // list.
    if (request.page && source.pages[i].number != *request.page) continue;
    // A blank line goes between pages, not before the first.
    if (shown) std::cout << "\n";
    std::cout << nytax::screens::renderedScreenText(
        nytax::screens::renderFormPage(source, i, request.options));
    shown = true;
  }
  // Also reached when the file holds no pages and none was asked for; the message then names page
  // 0.
  if (!shown) {
    std::cerr << args[1] << ": no page " << request.page.value_or(0) << "\n";
    return EXIT_FAULT;
  }
  return 0;
}

int reference(const std::vector<std::string>& args) {
  // Six words are the least: the command, two options with their values, and one source.
  if (args.size() < 6 || args[1] != "--catalogue" || args[3] != "-o") return usage();
  std::string catalogue;
  if (!checkCatalogueFile(args[2], catalogue)) return EXIT_FAULT;
  std::vector<nytax::screens::ScreenSource> sources;
  bool ok = true;
  for (size_t i = 5; i < args.size(); ++i) {
    CompiledScreen compiled;
    if (compileFile(args[i], compiled)) {
      sources.push_back(std::move(compiled.source));
    } else {
      ok = false;
    }
  }
  // The remaining sources are compiled first so that their errors are shown too, but no reference
  // is written from an incomplete set.
  if (!ok) return EXIT_FAULT;
  const std::string text = nytax::screens::writeFieldReference(
      sources, nytax::screens::parseCatalogueEntries(catalogue));
  return writeWholeFile(args[4], text) ? 0 : EXIT_FAULT;
}

}  // namespace

int main(int argc, char** argv) {
  // Drops the program name, so each command finds its own word at args[0].
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return usage();
  if (args[0] == "compile") return compile(args);
  if (args[0] == "check") return check(args);
  if (args[0] == "decompile") return decompile(args);
  if (args[0] == "render") return render(args);
  if (args[0] == "reference") return reference(args);
  return usage();
}
