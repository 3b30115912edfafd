#pragma once
// Rendered pages drawn into a PDF document by the PDF writer module, one page at a time as
// the stream renderer hands them on: US Letter, the printed page where pdf_page_layout.h
// puts it, in DejaVu Sans Mono (bold for double-struck and emphasised print), with the
// underlines stroked. The document's bytes go to the caller as they are made; the caller
// owns the file they go into.
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "render/pdf_failure.h"
#include "render/pdf_module_interface.h"
#include "render/stream_render.h"

namespace nytax::render {

struct PdfDocumentInfo {
  // UTF-8
  std::string title;
  std::string subject;
  std::string creator;
  std::time_t creationTime = 0;
  std::optional<std::filesystem::path> fontFolder;  // fontconfig finds the faces without one
  // Where fontconfig's answer is kept between runs; none for no cache.
  std::optional<std::filesystem::path> fontCacheFile;
};

// Takes the document's next bytes; false when they could not be written.
using PdfBytes = std::function<bool(std::string_view)>;

class PdfWriter {
 public:
  PdfWriter(const Nytax89PdfModule& module, PdfBytes out);
  ~PdfWriter();
  PdfWriter(const PdfWriter&) = delete;
  PdfWriter& operator=(const PdfWriter&) = delete;

  // Loads and checks the fonts and begins the document; nothing is written before.
  bool open(const PdfDocumentInfo& info);
  bool addPage(const RenderedPage& page);
  // A document of no page gets one blank page, so that it is still a document.
  bool finish();

  const PdfFailure& failure() const { return failure_; }

 private:
  static int writeBytes(void* closure, const unsigned char* bytes, size_t length);
  bool failWith(const Nytax89PdfFailure& failure);
  void drawText(const RenderedPage& page);
  void drawUnderlines(const RenderedPage& page);

  const Nytax89PdfModule& module_;
  PdfBytes out_;
  Nytax89PdfDocument* document_ = nullptr;
  double fontShare_ = 1;
  size_t pages_ = 0;
  bool failed_ = false;
  bool writeFailed_ = false;
  PdfFailure failure_;
  std::vector<uint32_t> characters_;
};

}  // namespace nytax::render
