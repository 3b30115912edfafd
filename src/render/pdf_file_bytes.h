#pragma once
// A PDF document's bytes into a file the caller has opened. cairo hands them on in pieces
// of a few bytes each; they are gathered into blocks, so that a document costs few writes.
#include <string>
#include <string_view>

#include "render/pdf_writer.h"

namespace nytax::render {

class PdfFileBytes {
 public:
  explicit PdfFileBytes(int descriptor) : descriptor_(descriptor) {}

  // What the document writes its bytes with; it stays valid as long as this object.
  PdfBytes receiver();
  // Writes out what is gathered; false, with error(), when the file takes it not.
  bool flush();
  // The errno of the first write that failed; 0 while none has.
  int error() const { return error_; }

 private:
  bool take(std::string_view bytes);

  int descriptor_;
  std::string gathered_;
  int error_ = 0;
};

}  // namespace nytax::render
