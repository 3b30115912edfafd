// `pdf`: a print stream, as a print run writes it into an ".LDT" file, rendered as a PDF
// document of the pages the printer would print. The stream is read in blocks and each page
// is drawn as it ends, so a stream of any length takes the memory of a page.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/command_failure.h"
#include "cli/commands.h"
#include "cli/pdf_output_file.h"
#include "render/pdf_output.h"

namespace nytax::cli {
namespace {

constexpr const char* STANDARD_INPUT = "-";
constexpr size_t BLOCK = 1 << 16;

// The stream: a regular file, or standard input. Anything else (a folder, a device, a
// pipe by name) could be endless or could block the command before it reads a byte.
class StreamFile {
 public:
  StreamFile(const std::string& argument, std::istream& in) : argument_(argument), in_(in) {
    if (argument == STANDARD_INPUT) return;
    descriptor_ = ::open(argument.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor_ < 0) failOnFile(argument, std::strerror(errno));
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0) failOnFile(argument, std::strerror(errno));
    if (!S_ISREG(status.st_mode)) failOnFile(argument, "not a regular file");
  }
  ~StreamFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  StreamFile(const StreamFile&) = delete;
  StreamFile& operator=(const StreamFile&) = delete;

  // The file the stream is read from, which the output may not be: none for standard input
  // that is not a regular file.
  std::vector<platform::FileIdentity> identity() const {
    struct stat status {};
    const int descriptor = descriptor_ >= 0 ? descriptor_ : STDIN_FILENO;
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return {};
    return {{status.st_dev, status.st_ino}};
  }

  // The next block; empty at the end of the stream.
  std::string_view read() {
    if (descriptor_ < 0) return readStandardInput();
    for (;;) {
      const ssize_t count = ::read(descriptor_, block_, sizeof block_);
      if (count < 0 && errno == EINTR) continue;
      if (count < 0) failOnFile(argument_, std::strerror(errno));
      return {block_, static_cast<size_t>(count)};
    }
  }

 private:
  std::string_view readStandardInput() {
    in_.read(block_, sizeof block_);
    if (in_.bad()) failOnFile(argument_, "standard input cannot be read");
    return {block_, static_cast<size_t>(in_.gcount())};
  }

  const std::string& argument_;
  std::istream& in_;
  int descriptor_ = -1;
  char block_[BLOCK];
};

// Without --title the document is named after the stream (after the output when the
// stream comes from standard input).
std::string documentTitle(const PdfCommandRequest& request) {
  if (!request.title.empty()) return request.title;
  // Folder and last extension are dropped: "out/return.LDT" gives the title "return".
  const std::string& named = request.stream == STANDARD_INPUT ? request.output : request.stream;
  return std::filesystem::path(named).stem().string();
}

render::FormatChoice chosenFormat(const std::string& printer) {
  render::FormatChoice format;
  if (!printer.empty()) {
    format.language =
        printer == "pcl" ? render::PrinterLanguage::PCL : render::PrinterLanguage::ESC_P;
  }
  return format;
}

std::string streamName(const std::string& argument) {
  return argument == STANDARD_INPUT ? "standard input" : argument;
}

}  // namespace

int runPdf(const PdfCommandRequest& request, const platform::Environment& environment,
           std::istream& in) {
  if (request.stream.empty() || request.output.empty()) failOnUsage("a file name is empty");
  if (request.output == STANDARD_INPUT) {
    failOnUsage("--output -: the PDF document is written to a file, not to standard output");
  }
  StreamFile stream(request.stream, in);
  platform::OutputFile output;
  if (!output.open(request.output, stream.identity())) {
    throw CommandFailure(EXIT_FILE_ERROR, output.failure());
  }
  render::PdfRequest pdf{documentTitle(request), chosenFormat(request.printer)};
  bool printedText = false;
  writePdfFile(output, request.output, [&](const render::PdfBytes& out) {
    render::PdfFromStream document(pdf, environment, out);
    if (!document.begin()) return std::optional(document.failure());
    for (std::string_view block = stream.read(); !block.empty(); block = stream.read()) {
      if (!document.feed(block)) return std::optional(document.failure());
    }
    if (!document.finish()) return std::optional(document.failure());
    printedText = document.printedText();
    return std::optional<render::PdfFailure>();
  });
  if (!printedText)
    std::cerr << "nytax89: no printable text in " << streamName(request.stream) << '\n';
  return EXIT_SUCCESS_STATUS;
}

}  // namespace nytax::cli
