#include "render/stream_render_pcl_grammar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace nytax::render {
namespace {

bool isGroupCharacter(char c) { return c >= 0x60 && c <= 0x7E; }
bool isTerminator(char c) { return c >= 0x40 && c <= 0x5E; }
bool isValueCharacter(char c) { return (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-'; }

PclValue parseValue(std::string_view text) {
  PclValue value;
  if (text.empty()) return value;
  value.relative = text.front() == '+' || text.front() == '-';
  const std::string digits(text);
  value.number = std::strtod(digits.c_str(), nullptr);
  if (!std::isfinite(value.number)) value.number = 0;
  return value;
}

size_t dataLength(const PclCommand& command, size_t available) {
  if (command.value.number <= 0) return 0;
  return std::min(available, static_cast<size_t>(command.value.number));
}

bool carriesData(const PclCommand& command) {
  return command.parameter == 'W' ||
         (command.family == '&' && command.group == 'p' && command.parameter == 'X');
}

}  // namespace

size_t readPclSequence(std::string_view stream, size_t start,
                       const std::function<void(const PclCommand&)>& onCommand,
                       const std::function<void(const PclCommand&, std::string_view)>& onData) {
  size_t position = start + 1;
  if (position >= stream.size()) return stream.size() - start;
  PclCommand command;
  command.family = stream[position++];
  if (command.family < '!' || command.family > '/') {
    // A two-character command, or an ESC that begins nothing (its next byte is its own).
    if (command.family < '0' || command.family > '~') return 1;
    command.parameter = command.family;
    onCommand(command);
    return 2;
  }
  if (position < stream.size() && isGroupCharacter(stream[position])) {
    command.group = stream[position++];
  }
  while (position < stream.size()) {
    const size_t valueStart = position;
    while (position < stream.size() && isValueCharacter(stream[position])) ++position;
    if (position >= stream.size()) break;
    const char parameter = stream[position];
    const bool last = isTerminator(parameter);
    if (!last && !isGroupCharacter(parameter)) break;  // malformed: the byte is text again
    ++position;
    command.value = parseValue(stream.substr(valueStart, position - 1 - valueStart));
    command.parameter = last ? parameter : static_cast<char>(parameter - 0x20);
    onCommand(command);
    if (carriesData(command)) {
      const size_t length = dataLength(command, stream.size() - position);
      onData(command, stream.substr(position, length));
      position += length;
    }
    if (last) break;
  }
  return position - start;
}

}  // namespace nytax::render
