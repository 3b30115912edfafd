/*
 * Bytes gather in a fixed block that is written when full, on flush or at destruction, so the file
 * must stay open until then; a short write counts as failure.
 */
#include "print/file_sink.h"

#include "platform/dos_files.h"

namespace nytax {

FileSink::~FileSink() { flush(); }

void FileSink::send(uint8_t byte) {
  if (failed_) return;
  buffer_[filled_++] = byte;
  if (filled_ == buffer_.size()) flush();
}

void FileSink::flush() {
  if (filled_ == 0 || failed_) return;
  uint32_t written = 0;
  const int error = files_.write(handle_, buffer_.data(), filled_, written);
  if (error != platform::DOS_OK || written != filled_) failed_ = true;
  filled_ = 0;
}

}  // namespace nytax
