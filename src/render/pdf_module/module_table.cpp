// The module's table of functions, and the one function it exports. Nothing thrown inside
// the module leaves it: a call that cannot finish reports it as its failure.
#include <new>

#include "cairo_document.h"
#include "module_failure.h"

namespace nytax::render::module {
namespace {

constexpr const char* OUT_OF_MEMORY = "out of memory";

Nytax89PdfDocument* openDocument(const Nytax89PdfSetup* setup, Nytax89PdfFontExtent* extent,
                                 Nytax89PdfFailure* failure) {
  try {
    std::unique_ptr<CairoDocument> document = CairoDocument::open(*setup, *extent, failure);
    if (!document) return nullptr;
    // If allocating the handle throws, the unique_ptr still destroys the document on the way to
    // the handler.
    return new Nytax89PdfDocument{std::move(document)};
  } catch (const std::bad_alloc&) {
    fail(failure, NYTAX89_PDF_DOCUMENT_FAILURE, "", OUT_OF_MEMORY);
    return nullptr;
  }
}

void showText(Nytax89PdfDocument* document, const Nytax89PdfText* text) {
  try {
    document->document->showText(*text);
  } catch (const std::bad_alloc&) {
    // This call has no failure to fill, so the document itself is told.
    document->document->runOutOfMemory();
  }
}

void strokeLine(Nytax89PdfDocument* document, double x0, double x1, double y) {
  document->document->strokeLine(x0, x1, y);
}

int endPage(Nytax89PdfDocument* document, Nytax89PdfFailure* failure) {
  // Turns true for success into the table's 0.
  return document->document->endPage(failure) ? 0 : 1;
}

int finish(Nytax89PdfDocument* document, Nytax89PdfFailure* failure) {
  return document->document->finish(failure) ? 0 : 1;
}

void close(Nytax89PdfDocument* document) { delete document; }

// The order must follow the fields of Nytax89PdfModule: endPage and finish have the same type, so
// swapping them would still compile.
constexpr Nytax89PdfModule TABLE = {
    NYTAX89_PDF_INTERFACE_VERSION, openDocument, showText, strokeLine, endPage, finish, close,
};

}  // namespace
}  // namespace nytax::render::module

// C linkage keeps the name as NYTAX89_PDF_MODULE_ENTRY spells it, for looking it up at run time.
// The table is constant and stays valid while the module is loaded.
extern "C" __attribute__((visibility("default"))) const Nytax89PdfModule* nytax89PdfModule() {
  return &nytax::render::module::TABLE;
}
