#pragma once
// The PCL escape grammar: ESC and a character from "!" to "/" begin a parameterised
// sequence (an optional lowercase group character, then values each ended by a parameter
// character, lowercase while more follow, uppercase or "@" for the last); ESC and a
// character from "0" to "~" is a two-character command. Commands ended by "W" carry as
// many data bytes as their value says.
#include <cstddef>
#include <functional>
#include <string_view>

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

// Each command of the sequence at `start` (the ESC) in order; the bytes the sequence takes,
// its data bytes included. `onData` receives the data of a command that carries some.
size_t readPclSequence(std::string_view stream, size_t start,
                       const std::function<void(const PclCommand&)>& onCommand,
                       const std::function<void(const PclCommand&, std::string_view)>& onData);

}  // namespace nytax::render
