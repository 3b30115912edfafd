/*
 * Drives the PDF module through its function table: open() describes the document and its fonts,
 * addPage() draws a page's text and then its underlines, and finish() completes the document.
 * Output comes back through writeBytes(), which passes it to the caller's receiver. The first
 * failure is recorded and makes later addPage() and finish() calls return false without touching
 * the module. open() must have succeeded before either is called.
 */
#include "render/pdf_writer.h"

#include <array>

#include "platform/cp437.h"
#include "render/pdf_page_layout.h"
#include "render/pdf_text_runs.h"

namespace nytax::render {
namespace {

// Every character a page can print: the PC's glyph of every byte but the blanks (0, 255).
const std::array<uint32_t, 254>& printableCharacters() {
  // Built on first use and kept for the life of the program, so the pointer put in the setup stays
  // valid.
  static const std::array<uint32_t, 254> characters = [] {
    std::array<uint32_t, 254> made{};
    for (size_t i = 0; i < made.size(); ++i) {
      // Index 0 holds byte 1 and index 253 holds byte 254, which leaves out both 0 and 255.
      made[i] = platform::cp437Glyph(static_cast<uint8_t>(i + 1));
    }
    return made;
  }();
  return characters;
}

std::string isoDate(std::time_t seconds) {
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  // UTC, as the Z says: 0 seconds gives 1970-01-01T00:00:00Z.
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

double baseline(ScriptPosition script) {
  switch (script) {
    case ScriptPosition::SUPERSCRIPT:
      return SUPERSCRIPT_BASELINE;
    case ScriptPosition::SUBSCRIPT:
      return SUBSCRIPT_BASELINE;
    case ScriptPosition::NONE:
      break;
  }
  return BASELINE;
}

}  // namespace

PdfWriter::PdfWriter(const Nytax89PdfModule& module, PdfBytes out)
    : module_(module), out_(std::move(out)) {}

PdfWriter::~PdfWriter() {
  // The document is null when open() was never called or failed; otherwise it is closed here,
  // finished or not.
  if (document_ != nullptr) module_.close(document_);
}

bool PdfWriter::open(const PdfDocumentInfo& info) {
  // These strings are named locals because the setup holds bare pointers into them, which must
  // last through module_.open(). A missing path is passed as null, not as an empty string.
  const std::string folder = info.fontFolder ? info.fontFolder->string() : "";
  const std::string cacheFile = info.fontCacheFile ? info.fontCacheFile->string() : "";
  const std::string date = isoDate(info.creationTime);
  Nytax89PdfSetup setup{};
  setup.fontFolder = info.fontFolder ? folder.c_str() : nullptr;
  setup.fontCacheFile = info.fontCacheFile ? cacheFile.c_str() : nullptr;
  setup.requiredGlyphs = printableCharacters().data();
  setup.requiredGlyphCount = printableCharacters().size();
  setup.pageWidth = PDF_PAGE_WIDTH;
  setup.pageHeight = PDF_PAGE_HEIGHT;
  setup.lineWidth = UNDERLINE_THICKNESS * PDF_SCALE;
  setup.title = info.title.c_str();
  setup.subject = info.subject.c_str();
  setup.creator = info.creator.c_str();
  setup.creationDate = date.c_str();
  setup.write = writeBytes;
  // The module hands this address back to writeBytes(), which casts it to the writer.
  setup.closure = this;
  Nytax89PdfFontExtent extent{};
  Nytax89PdfFailure failure{};
  document_ = module_.open(&setup, &extent, &failure);
  if (document_ == nullptr) return failWith(failure);
  fontShare_ = fontSizeShare(extent.ascent, extent.descent);
  return true;
}

bool PdfWriter::addPage(const RenderedPage& page) {
  if (failed_) return false;
  drawText(page);
  drawUnderlines(page);
  Nytax89PdfFailure failure{};
  if (module_.endPage(document_, &failure) != 0) return failWith(failure);
  ++pages_;
  return true;
}

bool PdfWriter::finish() {
  if (failed_) return false;
  // A failure while adding the blank page is already recorded by addPage().
  if (pages_ == 0 && !addPage(RenderedPage{})) return false;
  Nytax89PdfFailure failure{};
  if (module_.finish(document_, &failure) != 0) return failWith(failure);
  return true;
}

void PdfWriter::drawText(const RenderedPage& page) {
  for (const TextRun& run : textRuns(page)) {
    // The module takes uint32_t and the run holds char32_t, so the characters are copied. The
    // member buffer keeps its capacity from run to run.
    characters_.assign(run.text.begin(), run.text.end());
    const double size =
        (run.script == ScriptPosition::NONE ? FONT_SIZE : SCRIPT_FONT_SIZE) * fontShare_;
    Nytax89PdfText text{};
    text.x = pdfX(run.x);
    text.y = pdfY(run.y, baseline(run.script));
    text.size = size * PDF_SCALE;
    text.advance = pdfLength(run.width);
    text.bold = run.bold ? 1 : 0;
    text.characters = characters_.data();
    text.count = characters_.size();
    module_.showText(document_, &text);
  }
}

void PdfWriter::drawUnderlines(const RenderedPage& page) {
  for (const UnderlineStroke& stroke : underlineStrokes(page)) {
    module_.strokeLine(document_, pdfX(stroke.x), pdfX(stroke.endX), pdfY(stroke.y, UNDERLINE));
  }
}

int PdfWriter::writeBytes(void* closure, const unsigned char* bytes, size_t length) {
  auto* writer = static_cast<PdfWriter*>(closure);
  // Once the receiver has refused bytes it is not called again, so nothing is written after a gap.
  // Nonzero tells the module that the write failed.
  if (writer->writeFailed_) return 1;
  if (writer->out_({reinterpret_cast<const char*>(bytes), length})) return 0;
  writer->writeFailed_ = true;
  return 1;
}

bool PdfWriter::failWith(const Nytax89PdfFailure& failure) {
  failed_ = true;
  // Every kind other than a font failure is reported as a failure of the output.
  failure_.about = failure.kind == NYTAX89_PDF_FONT_FAILURE ? PdfFailure::About::FONT
                                                            : PdfFailure::About::OUTPUT;
  failure_.subject = failure.subject;
  failure_.reason = failure.reason;
  return false;
}

}  // namespace nytax::render
