/*
 * Turns a print stream into a PDF by joining a renderer, which makes pages from bytes, to a
 * writer, which draws them through the module's table. begin() must succeed before feed() or
 * finish(), since it creates both. Pages come back through takePage() during those calls, so a
 * drawing failure is kept in `failed_` and seen when the renderer returns. After a failure nothing
 * more is drawn.
 */
#include "render/pdf_output.h"

#include "render/pdf_creation_date.h"
#include "render/pdf_module.h"

namespace nytax::render {

PdfFromStream::PdfFromStream(PdfRequest request, const platform::Environment& environment,
                             PdfBytes out)
    : request_(std::move(request)), environment_(environment), out_(std::move(out)) {}

PdfFromStream::~PdfFromStream() = default;

bool PdfFromStream::begin() {
  const PdfModuleLoad& module = pdfModule();
  if (module.table == nullptr) return fail({PdfFailure::About::MODULE, "", module.failure});
  const PdfCreationTime creation = pdfCreationTime(environment_);
  if (!creation.failure.empty()) {
    return fail({PdfFailure::About::SETTING, "SOURCE_DATE_EPOCH", creation.failure});
  }
  PdfDocumentInfo info;
  info.title = request_.title;
  info.subject = PDF_SUBJECT;
  info.creator = std::string("nytax89 ") + NYTAX_VERSION;
  info.creationTime = creation.seconds;
  if (const std::optional<std::string> fonts = pdfFontFolder(environment_))
    info.fontFolder = *fonts;
  if (const std::optional<std::string> cache = pdfFontCacheFile(environment_))
    info.fontCacheFile = *cache;
  writer_ = std::make_unique<PdfWriter>(*module.table, out_);
  if (!writer_->open(info)) return fail(writer_->failure());
  // The callback holds `this`, so the object must stay where it is while the renderer lives.
  renderer_ = std::make_unique<StreamRenderer>(
      request_.format, [this](RenderedPage&& page) { takePage(std::move(page)); });
  return true;
}

bool PdfFromStream::feed(std::string_view bytes) {
  if (failed_) return false;
  renderer_->feed(bytes);
  // Asked again because a page drawn during the call may have failed.
  return !failed_;
}

bool PdfFromStream::finish() {
  if (failed_) return false;
  renderer_->finish();
  // The document is not finished after a page failed, which also keeps that page's failure from
  // being replaced.
  if (!failed_ && !writer_->finish()) fail(writer_->failure());
  return !failed_;
}

// Returns false so that a caller can record the failure and return in one statement.
bool PdfFromStream::fail(PdfFailure failure) {
  failed_ = true;
  failure_ = std::move(failure);
  return false;
}

void PdfFromStream::takePage(RenderedPage&& page) {
  // One feed may end several pages; those after a failed one are dropped.
  if (failed_) return;
  printedText_ = printedText_ || !page.cells.empty();
  if (!writer_->addPage(page)) fail(writer_->failure());
}

std::optional<std::string> pdfFontFolder(const platform::Environment& environment) {
  std::optional<std::string> folder = environment("NYTAX89_FONT_DIR");
  // An empty setting counts as none, leaving the choice to fontconfig.
  if (folder && folder->empty()) return std::nullopt;
  return folder;
}

std::optional<std::string> pdfFontCacheFile(const platform::Environment& environment) {
  // Only an absolute path counts, as the XDG base directory conventions have it.
  const std::optional<std::string> cacheHome = environment("XDG_CACHE_HOME");
  // XDG_CACHE_HOME=/var/c gives /var/c/nytax89/fonts; a relative value is passed over for HOME.
  if (cacheHome && !cacheHome->empty() && cacheHome->front() == '/') {
    return *cacheHome + "/nytax89/fonts";
  }
  const std::optional<std::string> home = environment("HOME");
  if (!home || home->empty() || home->front() != '/') return std::nullopt;
  return *home + "/.cache/nytax89/fonts";
}

std::optional<PdfFailure> writePdf(std::string_view stream, PdfRequest request,
                                   const platform::Environment& environment, PdfBytes out) {
  // The whole stream tells its format, not only its first bytes.
  const StreamFormat told = detectStreamFormat(stream);
  // Language and page file are settled separately: a given one stands, and only a missing one is
  // taken from the stream.
  request.format = {request.format.language.value_or(told.language),
                    request.format.pageFile.value_or(told.pageFile)};
  PdfFromStream pdf(std::move(request), environment, std::move(out));
  if (pdf.begin() && pdf.feed(stream) && pdf.finish()) return std::nullopt;
  return pdf.failure();
}

}  // namespace nytax::render
