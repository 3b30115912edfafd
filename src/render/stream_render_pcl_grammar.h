#pragma once
// The PCL escape grammar: ESC and a character from "!" to "/" begin a parameterised
// sequence (an optional lowercase group character, then values each ended by a parameter
// character, lowercase while more follow, uppercase or "@" for the last); ESC and a
// character from "0" to "~" is a two-character command. Commands ended by "W" carry as
// many data bytes as their value says.
#include <cstdint>
#include <string>

namespace nytax::render {

struct PclValue {
  double number = 0;
  bool relative = false;  // written with a sign: a move from where the cursor is
};

struct PclCommand {
  char family = 0;     // the character after ESC
  char group = 0;      // the lowercase group character, or 0
  char parameter = 0;  // upper case
  PclValue value;
};

class PclHandler {
 public:
  virtual ~PclHandler() = default;
  virtual void text(uint8_t byte) = 0;  // a byte outside every sequence
  virtual void command(const PclCommand& command) = 0;
  virtual void data(const PclCommand& command, uint8_t byte) = 0;
};

// Reads the stream byte by byte, keeping its place inside a sequence between calls.
class PclGrammar {
 public:
  explicit PclGrammar(PclHandler& handler) : handler_(handler) {}
  void take(uint8_t byte);

 private:
  enum class State { TEXT, FAMILY, GROUP, VALUE, DATA };

  void takeFamily(uint8_t byte);
  void takeValue(uint8_t byte);

  PclHandler& handler_;
  State state_ = State::TEXT;
  PclCommand command_;
  std::string value_;
  uint64_t dataLeft_ = 0;
  State afterData_ = State::TEXT;
};

}  // namespace nytax::render
