#pragma once
// Print streams as PDF files: what `nytax89 pdf`, a print run into a ".pdf" output and the
// "pdf:FOLDER" printer port use.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/drive_map.h"
#include "render/stream_render.h"

namespace nytax::print {

struct PdfRequest {
  // UTF-8, such as the return's name and description (render::utf8FromPcText, pdf_utf8.h)
  std::string title;
  std::optional<render::StreamFormat> format;  // told from the stream itself when not given
};

struct PdfOutcome {
  bool written = false;
  std::string failure;  // "PATH: what went wrong" when not written
};

// Renders the stream and writes it as the PDF file `output`, replacing the file in one
// step (see pdf_file_write.h). The environment gives SOURCE_DATE_EPOCH, the creation date
// of reproducible files, and NYTAX89_FONT_DIR (pdf_fonts.h).
PdfOutcome renderPrintStreamToPdf(std::string_view stream, const PdfRequest& request,
                                  const std::filesystem::path& output,
                                  const platform::Environment& environment);

}  // namespace nytax::print
