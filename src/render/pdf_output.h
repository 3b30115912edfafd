#pragma once
// Print streams as PDF documents: what `nytax89 pdf`, a print run into a ".pdf" output and
// the "pdf:FOLDER" printer ports make. The stream is rendered as it arrives and each page
// is drawn as it ends; the document's bytes go to the caller, who owns the file.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/drive_map.h"
#include "render/pdf_failure.h"
#include "render/pdf_writer.h"
#include "render/stream_render.h"
#include "render/stream_renderer.h"

namespace nytax::render {

constexpr const char* PDF_SUBJECT = "1989 New York State income tax return";

struct PdfRequest {
  // UTF-8, such as the return's name and description (platform::utf8FromCp437)
  std::string title;
  FormatChoice format;  // what is not given is told from the stream itself
};

class PdfFromStream {
 public:
  // The environment gives SOURCE_DATE_EPOCH, the creation date of reproducible documents,
  // NYTAX89_FONT_DIR, a folder of the faces to use instead of fontconfig's, and the
  // user's cache folder (pdfFontCacheFile).
  PdfFromStream(PdfRequest request, const platform::Environment& environment, PdfBytes out);
  ~PdfFromStream();

  // Opens the PDF writer module, reads the settings and loads the fonts: every failure that
  // is not the document's own comes here, before anything is written.
  bool begin();
  // False once the document has failed: the rest of the stream need not be read.
  bool feed(std::string_view bytes);
  bool finish();

  const PdfFailure& failure() const { return failure_; }
  // Whether any page held a character or an underline.
  bool printedText() const { return printedText_; }

 private:
  bool fail(PdfFailure failure);
  void takePage(RenderedPage&& page);

  PdfRequest request_;
  platform::Environment environment_;
  PdfBytes out_;
  std::unique_ptr<PdfWriter> writer_;
  std::unique_ptr<StreamRenderer> renderer_;
  bool failed_ = false;
  bool printedText_ = false;
  PdfFailure failure_;
};

// The folder NYTAX89_FONT_DIR names, where the faces are then taken from instead of where
// fontconfig finds them.
std::optional<std::string> pdfFontFolder(const platform::Environment& environment);

// The user's cache file of where fontconfig found the faces: nytax89/fonts in the folder
// XDG_CACHE_HOME names, or in ~/.cache; none without either.
std::optional<std::string> pdfFontCacheFile(const platform::Environment& environment);

// The whole stream at once; no failure when the document was made.
std::optional<PdfFailure> writePdf(std::string_view stream, PdfRequest request,
                                   const platform::Environment& environment, PdfBytes out);

}  // namespace nytax::render
