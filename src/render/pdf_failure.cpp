/*
 * Words a failure as one line, led by what failed: the module, the font file, the environment
 * variable or, for OUTPUT, the document in `output`.
 */
#include "render/pdf_failure.h"

namespace nytax::render {

std::string PdfFailure::message(const std::string& output) const {
  switch (about) {
    case About::MODULE:
      return "PDF output is not available (" + reason + ")";
    case About::FONT:
      return subject + ": not a usable font (" + reason + ")";
    case About::SETTING:
      return subject + ": " + reason;
    case About::OUTPUT:
      break;
  }
  return output + ": " + reason;
}

}  // namespace nytax::render
