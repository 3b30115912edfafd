// A PDF writer module whose table comes from a function that no library defines.
#include "render/pdf_module_interface.h"

extern "C" const Nytax89PdfModule* nytax89UnboundTable();

extern "C" __attribute__((visibility("default"))) const Nytax89PdfModule* nytax89PdfModule() {
  return nytax89UnboundTable();
}
