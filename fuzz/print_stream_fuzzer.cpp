// A print stream rendered into pages and written as a PDF document by the PDF writer
// module, as `nytax89 pdf` does it. Input: a byte choosing the format (the language and
// whether it is a page file, each given or told from the stream) and the size of the
// blocks the stream arrives in, then the stream.
//
// The pages are the same whatever the blocks; every printed cell lies on its page with a
// width; the document is made without a failure, is one PDF file (its header and its end
// marker), has one page for each page rendered (one for none) and says whether any page
// held ink.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "render/pdf_module.h"
#include "render/pdf_output.h"
#include "render/stream_renderer.h"
#include "support/finding.h"

namespace {

using nytax::fuzzing::reportFinding;
namespace render = nytax::render;

constexpr size_t BLOCK_SIZES[] = {4096, 1,   2,    3,    5,     7, 16, 64,
                                  255,  256, 1000, 4095, 65536, 9, 31, 128};

std::optional<std::string> environment(const std::string&) { return std::nullopt; }

render::FormatChoice formatOf(uint8_t choice) {
  render::FormatChoice format;
  if ((choice & 3) == 1) format.language = render::PrinterLanguage::ESC_P;
  if ((choice & 3) == 2) format.language = render::PrinterLanguage::PCL;
  if ((choice >> 2 & 3) == 1) format.pageFile = false;
  if ((choice >> 2 & 3) == 2) format.pageFile = true;
  return format;
}

template <typename Feed>
void inBlocks(std::string_view stream, size_t block, Feed feed) {
  for (size_t at = 0; at < stream.size(); at += block) feed(stream.substr(at, block));
}

std::vector<render::RenderedPage> renderedPages(std::string_view stream,
                                                render::FormatChoice format, size_t block) {
  std::vector<render::RenderedPage> pages;
  render::StreamRenderer renderer(
      format, [&pages](render::RenderedPage&& page) { pages.push_back(std::move(page)); });
  inBlocks(stream, block, [&renderer](std::string_view bytes) { renderer.feed(bytes); });
  renderer.finish();
  return pages;
}

void checkCells(const std::vector<render::RenderedPage>& pages) {
  for (size_t page = 0; page < pages.size(); ++page) {
    for (const render::PrintedCell& cell : pages[page].cells) {
      if (cell.width <= 0 || cell.x < 0 || cell.x + cell.width > render::LINE_WIDTH || cell.y < 0 ||
          cell.y >= render::PAGE_HEIGHT) {
        reportFinding("page " + std::to_string(page + 1) + " has a cell at x " +
                      std::to_string(cell.x) + ", y " + std::to_string(cell.y) + ", width " +
                      std::to_string(cell.width));
      }
    }
  }
}

size_t occurrences(std::string_view text, std::string_view word) {
  size_t count = 0;
  for (size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
    ++count;
  }
  return count;
}

void checkDocument(const std::string& pdf, size_t pages) {
  if (pdf.rfind("%PDF-1.", 0) != 0) reportFinding("the document has no PDF header");
  if (pdf.size() < 6 || pdf.compare(pdf.size() - 6, 6, "%%EOF\n") != 0) {
    reportFinding("the document does not end with its end marker");
  }
  // Each page object's type, and the page tree's.
  const size_t written = occurrences(pdf, "/Type /Page") - occurrences(pdf, "/Type /Pages");
  const size_t expected = pages == 0 ? 1 : pages;
  if (written != expected) {
    reportFinding("the document has " + std::to_string(written) + " pages, the stream " +
                  std::to_string(expected));
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Opened before the first input, so that the coverage of the module is known from the
  // start.
  const render::PdfModuleLoad& module = render::pdfModule();
  if (module.table == nullptr) reportFinding("no PDF writer module: " + module.failure);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const render::FormatChoice format = formatOf(data[0]);
  const size_t block = BLOCK_SIZES[data[0] >> 4];
  const std::string_view stream(reinterpret_cast<const char*>(data + 1), size - 1);

  const std::vector<render::RenderedPage> whole = renderedPages(stream, format, stream.size() + 1);
  if (renderedPages(stream, format, block) != whole) {
    reportFinding("the pages differ in blocks of " + std::to_string(block));
  }
  checkCells(whole);

  std::string pdf;
  render::PdfFromStream document({"FUZZ", format}, environment, [&pdf](std::string_view bytes) {
    pdf += bytes;
    return true;
  });
  bool made = document.begin();
  inBlocks(stream, block, [&](std::string_view bytes) { made = made && document.feed(bytes); });
  made = made && document.finish();
  if (!made) reportFinding("no document: " + document.failure().message("FUZZ.PDF"));
  checkDocument(pdf, whole.size());
  bool inked = false;
  for (const render::RenderedPage& page : whole) inked = inked || !page.cells.empty();
  if (document.printedText() != inked) reportFinding("the document tells its ink wrongly");
  return 0;
}
