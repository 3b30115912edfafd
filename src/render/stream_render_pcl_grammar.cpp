#include "render/stream_render_pcl_grammar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace nytax::render {
namespace {

constexpr uint8_t ESCAPE = 27;
// A value's first characters: more than a double ever needs, so that a value of any length
// costs no more room than this.
constexpr size_t LONGEST_VALUE = 400;
// Data counts from here on all mean "the rest of the stream".
constexpr double MOST_DATA = 1e18;

bool isGroupCharacter(uint8_t c) { return c >= 0x60 && c <= 0x7E; }
bool isTerminator(uint8_t c) { return c >= 0x40 && c <= 0x5E; }
bool isValueCharacter(uint8_t c) {
  return (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-';
}

PclValue parseValue(const std::string& text) {
  PclValue value;
  if (text.empty()) return value;
  value.relative = text.front() == '+' || text.front() == '-';
  value.number = std::strtod(text.c_str(), nullptr);
  if (!std::isfinite(value.number)) value.number = 0;
  return value;
}

bool carriesData(const PclCommand& command) {
  return command.parameter == 'W' ||
         (command.family == '&' && command.group == 'p' && command.parameter == 'X');
}

// The count is compared as the double it was written as before it becomes a count.
uint64_t dataLength(const PclCommand& command) {
  if (!carriesData(command) || !(command.value.number >= 1)) return 0;
  return static_cast<uint64_t>(std::min(command.value.number, MOST_DATA));
}

}  // namespace

void PclGrammar::take(uint8_t byte) {
  switch (state_) {
    case State::TEXT:
      if (byte == ESCAPE) {
        state_ = State::FAMILY;
      } else {
        handler_.text(byte);
      }
      return;
    case State::FAMILY:
      takeFamily(byte);
      return;
    case State::GROUP:
      state_ = State::VALUE;
      value_.clear();
      if (isGroupCharacter(byte)) {
        command_.group = static_cast<char>(byte);
      } else {
        takeValue(byte);
      }
      return;
    case State::VALUE:
      takeValue(byte);
      return;
    case State::DATA:
      handler_.data(command_, byte);
      if (--dataLeft_ == 0) state_ = afterData_;
      return;
  }
}

void PclGrammar::takeFamily(uint8_t byte) {
  if (byte >= '!' && byte <= '/') {
    command_ = PclCommand{};
    command_.family = static_cast<char>(byte);
    state_ = State::GROUP;
    return;
  }
  state_ = State::TEXT;
  if (byte >= '0' && byte <= '~') {
    PclCommand command;
    command.family = static_cast<char>(byte);
    command.parameter = command.family;
    handler_.command(command);
    return;
  }
  take(byte);  // an ESC that begins nothing: the byte after it is its own
}

void PclGrammar::takeValue(uint8_t byte) {
  if (isValueCharacter(byte)) {
    if (value_.size() < LONGEST_VALUE) value_ += static_cast<char>(byte);
    return;
  }
  const bool last = isTerminator(byte);
  if (!last && !isGroupCharacter(byte)) {
    // Malformed: the sequence ends, and the byte is text again.
    state_ = State::TEXT;
    take(byte);
    return;
  }
  command_.value = parseValue(value_);
  value_.clear();
  command_.parameter = static_cast<char>(last ? byte : byte - 0x20);
  handler_.command(command_);
  afterData_ = last ? State::TEXT : State::VALUE;
  dataLeft_ = dataLength(command_);
  state_ = dataLeft_ > 0 ? State::DATA : afterData_;
}

}  // namespace nytax::render
