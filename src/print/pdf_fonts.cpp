#include "print/pdf_fonts.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace nytax::print {
namespace {

std::string readProblem(const std::filesystem::path& file) {
  if (::access(file.c_str(), R_OK) == 0) return "";
  return file.string() + ": " + std::strerror(errno);
}

}  // namespace

PdfFontFiles pdfFontFiles(const platform::Environment& environment) {
  const std::optional<std::string> chosen = environment("NYTAX89_FONT_DIR");
  const std::filesystem::path folder =
      chosen && !chosen->empty() ? std::filesystem::path(*chosen) : NYTAX_FONT_DIR;
  return {folder / "DejaVuSansMono.ttf", folder / "DejaVuSansMono-Bold.ttf"};
}

std::string unreadableFontFile(const PdfFontFiles& fonts) {
  std::string problem = readProblem(fonts.regular);
  return problem.empty() ? readProblem(fonts.bold) : problem;
}

}  // namespace nytax::print
