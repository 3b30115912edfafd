/*
 * Collects output in a fixed buffer and writes it to standard output when the buffer fills, on a
 * flush and on destruction.
 */
#include "cli/standard_output.h"

#include <unistd.h>

#include <cerrno>

namespace nytax::cli {
namespace {

constexpr size_t BUFFER_BYTES = 64 * 1024;

}  // namespace

StandardOutput::StandardOutput() : buffer_(std::make_unique_for_overwrite<char[]>(BUFFER_BYTES)) {
  setp(buffer_.get(), buffer_.get() + BUFFER_BYTES);
}

StandardOutput::~StandardOutput() { drain(); }

StandardOutput::int_type StandardOutput::overflow(int_type c) {
  if (!drain()) return traits_type::eof();
  // An end-of-file argument asks only for the flush, so no character is stored.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

int StandardOutput::sync() { return drain() ? 0 : -1; }

bool StandardOutput::drain() {
  if (error_ != 0) return false;
  const char* next = pbase();
  while (next < pptr()) {
    const ssize_t n = ::write(STDOUT_FILENO, next, static_cast<size_t>(pptr() - next));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error_ = n < 0 ? errno : EIO;
      // With no buffer left, each later character goes to overflow, where the kept error refuses
      // it.
      setp(nullptr, nullptr);
      return false;
    }
    // A write may take only part of the bytes; the loop continues with the rest.
    next += n;
  }
  setp(buffer_.get(), buffer_.get() + BUFFER_BYTES);
  return true;
}

}  // namespace nytax::cli
