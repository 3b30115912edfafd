#pragma once
// A print sink writing into an open file (the return's ".LDT" file), through a buffer. The
// file stays the caller's to close; a write that fails is remembered and nothing more is
// written, so a full disk costs the rest of the run, not a torn mixture of bytes.
#include <array>
#include <cstdint>

#include "print/print_sink.h"

namespace nytax {
namespace platform {
class DosFiles;
}

class FileSink : public PrintSink {
 public:
  FileSink(platform::DosFiles& files, int handle) : files_(files), handle_(handle) {}
  ~FileSink() override;
  FileSink(const FileSink&) = delete;
  FileSink& operator=(const FileSink&) = delete;

  void send(uint8_t byte) override;
  void flush() override;
  bool failed() const { return failed_; }

 private:
  platform::DosFiles& files_;
  int handle_;
  std::array<uint8_t, 512> buffer_{};
  uint32_t filled_ = 0;
  bool failed_ = false;
};

}  // namespace nytax
