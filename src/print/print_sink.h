#pragma once
// Where the bytes of a print run go. The print layer only hands bytes on; the printer port,
// the page file and the tests each give it a sink.
#include <cstdint>
#include <string>

namespace nytax {

class PrintSink {
 public:
  virtual ~PrintSink() = default;
  virtual void send(uint8_t byte) = 0;
  // Hands on what is buffered, before the run waits for the user or a layout ends.
  virtual void flush() {}
};

// Keeps every byte, for tests and for renderers that take the whole run at once.
class MemorySink : public PrintSink {
 public:
  void send(uint8_t byte) override { bytes += static_cast<char>(byte); }
  std::string bytes;
};

}  // namespace nytax
