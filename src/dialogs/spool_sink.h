#pragma once
// A print sink collecting a printer run in its spool, to be delivered to the port at the
// end of the run.
#include <cstdint>

#include "platform/print_spool.h"
#include "print/print_sink.h"

namespace nytax {

class SpoolSink final : public PrintSink {
 public:
  explicit SpoolSink(platform::PrintSpool& spool) : spool_(spool) {}
  void send(uint8_t byte) override { spool_.put(byte); }
  void flush() override { spool_.flush(); }
  // A spool whose file could not be made or written loses bytes: the run must stop.
  bool failed() const { return !spool_.problem().empty(); }

 private:
  platform::PrintSpool& spool_;
};

}  // namespace nytax
