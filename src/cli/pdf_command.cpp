// `pdf`: a print stream, as a print run writes it into an ".LDT" file, rendered as a PDF
// document of the pages the printer would print.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>

#include "cli/command_failure.h"
#include "cli/commands.h"
#include "print/pdf_output.h"

namespace nytax::cli {
namespace {

constexpr const char* STANDARD_INPUT = "-";

struct FileClose {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string readFileBytes(const std::string& path) {
  std::unique_ptr<std::FILE, FileClose> file(std::fopen(path.c_str(), "rb"));
  if (!file) failOnFile(path, std::strerror(errno));
  std::string bytes;
  char block[65536];
  size_t count = 0;
  while ((count = std::fread(block, 1, sizeof block, file.get())) > 0) bytes.append(block, count);
  if (std::ferror(file.get())) failOnFile(path, std::strerror(errno));
  return bytes;
}

std::string readStream(const std::string& argument, std::istream& in) {
  if (argument != STANDARD_INPUT) return readFileBytes(argument);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) failOnFile(argument, "standard input cannot be read");
  return bytes;
}

// Without --title the document is named after the stream (after the output when the
// stream comes from standard input).
std::string documentTitle(const PdfCommandRequest& request) {
  if (!request.title.empty()) return request.title;
  const std::string& named = request.stream == STANDARD_INPUT ? request.output : request.stream;
  return std::filesystem::path(named).stem().string();
}

std::optional<render::StreamFormat> chosenFormat(const std::string& printer,
                                                 std::string_view stream) {
  if (printer.empty()) return std::nullopt;
  render::StreamFormat format = render::detectStreamFormat(stream);
  format.language =
      printer == "pcl" ? render::PrinterLanguage::PCL : render::PrinterLanguage::ESC_P;
  return format;
}

}  // namespace

int runPdf(const PdfCommandRequest& request, const platform::Environment& environment,
           std::istream& in) {
  if (request.stream.empty() || request.output.empty()) failOnUsage("a file name is empty");
  if (request.output == STANDARD_INPUT) {
    failOnUsage("--output -: the PDF document is written to a file, not to standard output");
  }
  const std::string stream = readStream(request.stream, in);
  print::PdfRequest pdf;
  pdf.title = documentTitle(request);
  pdf.format = chosenFormat(request.printer, stream);
  const print::PdfOutcome outcome =
      print::renderPrintStreamToPdf(stream, pdf, request.output, environment);
  if (!outcome.written) throw CommandFailure(EXIT_FILE_ERROR, outcome.failure);
  return EXIT_SUCCESS_STATUS;
}

}  // namespace nytax::cli
