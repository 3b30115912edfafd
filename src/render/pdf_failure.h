#pragma once
// Why no PDF document was made, and how the command line and the printer ports say it.
#include <string>

namespace nytax::render {

struct PdfFailure {
  enum class About {
    MODULE,   // the PDF writer module cannot be opened
    FONT,     // `subject` is the font file
    SETTING,  // `subject` is the environment variable
    OUTPUT,   // the document being written (cairo's status)
  };
  About about = About::OUTPUT;
  std::string subject;
  std::string reason;

  // The line that tells it; `output` names the document being written.
  std::string message(const std::string& output) const;
};

}  // namespace nytax::render
