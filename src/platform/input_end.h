#pragma once
// Whether the terminal's input has ended: the terminal hung up, or the input is a file or
// pipe at its end. Curses then answers every wait for a key at once with nothing, which
// looks like a wait that timed out; this tells the two apart without taking a byte.
namespace nytax::platform {

bool inputHasEnded(int descriptor);

}  // namespace nytax::platform
