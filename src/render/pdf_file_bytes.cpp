/*
 * Gathers bytes and writes them out once a block is full; after a failed write further bytes are
 * refused. The last, partly filled block needs a flush() from the caller.
 */
#include "render/pdf_file_bytes.h"

#include <unistd.h>

#include <cerrno>

namespace nytax::render {
namespace {

constexpr size_t BLOCK = 1 << 16;

}  // namespace

PdfBytes PdfFileBytes::receiver() {
  return [this](std::string_view bytes) { return take(bytes); };
}

bool PdfFileBytes::take(std::string_view bytes) {
  if (error_ != 0) return false;
  gathered_.append(bytes);
  return gathered_.size() < BLOCK || flush();
}

bool PdfFileBytes::flush() {
  std::string_view rest = gathered_;
  while (error_ == 0 && !rest.empty()) {
    const ssize_t written = ::write(descriptor_, rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A write of 0 bytes sets no errno, so ENOSPC keeps error_ from staying 0.
      error_ = written == 0 ? ENOSPC : errno;
      break;
    }
    rest.remove_prefix(static_cast<size_t>(written));
  }
  gathered_.clear();
  return error_ == 0;
}

}  // namespace nytax::render
