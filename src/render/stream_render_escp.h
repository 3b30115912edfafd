#pragma once
// ESC/P, the language of the dot-matrix printers (printer types other than the LaserJet).
#include <array>
#include <cstddef>
#include <cstdint>

#include "render/stream_render_head.h"
#include "render/stream_render_reader.h"

namespace nytax::render {

// The bytes that follow the command byte of an escape sequence, by the ESC/P grammar: a
// fixed header of arguments, then a list ended by NUL (tab stops) or as many data bytes
// as the header counts (graphics, extended commands).
struct EscPArguments {
  size_t header = 0;  // at most 3
  bool throughNul = false;
};
using EscPHeader = std::array<uint8_t, 3>;

EscPArguments escPArguments(uint8_t command);
size_t escPDataLength(uint8_t command, const EscPHeader& header);

class EscPReader final : public StreamReader {
 public:
  explicit EscPReader(PrintHead& head) : head_(head) {}
  void read(std::string_view bytes) override;

 private:
  enum class State { TEXT, COMMAND, HEADER, THROUGH_NUL, DATA };

  void take(uint8_t byte);
  void startSequence(uint8_t command);
  void endHeader();

  PrintHead& head_;
  State state_ = State::TEXT;
  uint8_t command_ = 0;
  EscPHeader header_{};
  size_t headerLength_ = 0;
  size_t headerTaken_ = 0;
  bool throughNul_ = false;
  size_t dataLeft_ = 0;
};

}  // namespace nytax::render
