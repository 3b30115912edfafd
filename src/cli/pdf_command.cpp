// `pdf`: a print stream, as a print run writes it into an ".LDT" file, rendered as a PDF
// document of the pages the printer would print.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <vector>

#include "cli/command_failure.h"
#include "cli/commands.h"
#include "platform/output_file.h"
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

std::optional<print::StreamFormat> chosenFormat(const std::string& printer,
                                                std::string_view stream) {
  if (printer.empty()) return std::nullopt;
  print::StreamFormat format = print::detectStreamFormat(stream);
  format.language = printer == "pcl" ? print::PrinterLanguage::PCL : print::PrinterLanguage::ESC_P;
  return format;
}

}  // namespace

int runPdf(const PdfCommandRequest& request, const platform::Environment& environment,
           std::istream& in) {
  if (request.stream.empty() || request.output.empty()) failOnUsage("a file name is empty");
  if (request.output == STANDARD_INPUT) {
    failOnUsage("--output -: the PDF document is written to a file, not to standard output");
  }
  // Standard input is the input too when a file is read through it.
  const std::string input = request.stream == STANDARD_INPUT ? "/dev/stdin" : request.stream;
  std::vector<platform::FileIdentity> inputs;
  std::error_code ignored;
  if (std::filesystem::is_regular_file(input, ignored)) {
    if (const auto identity = platform::fileIdentity(input)) inputs.push_back(*identity);
  }
  platform::OutputFile output;
  if (!output.open(request.output, inputs)) throw CommandFailure(EXIT_FILE_ERROR, output.failure());
  const std::string stream = readStream(request.stream, in);
  print::PdfRequest pdf;
  pdf.title = documentTitle(request);
  pdf.format = chosenFormat(request.printer, stream);
  const auto write = [&output](std::string_view bytes) { return output.write(bytes); };
  const print::PdfOutcome outcome =
      print::renderPrintStreamToPdf(stream, pdf, request.output, write, environment);
  if (!outcome.written) {
    throw CommandFailure(EXIT_FILE_ERROR,
                         outcome.failure.empty() ? output.failure() : outcome.failure);
  }
  if (!output.commit()) throw CommandFailure(EXIT_FILE_ERROR, output.failure());
  return EXIT_SUCCESS_STATUS;
}

}  // namespace nytax::cli
