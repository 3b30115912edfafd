#pragma once
// The pop-up calculator of the form-entry screen: four functions and one memory, in cents.
#include <cstdint>

namespace nytax {
struct Program;

// The BIOS keyboard flag that makes the numeric keypad type digits.
constexpr uint8_t KEYBOARD_NUM_LOCK = 0x20;

// Runs the calculator over the current screen. 1 when the user left with "Save R": the
// value to store is then in `transferValue` (the result after the last operator key,
// rounded as the options say). 0 when the user left without saving; `transferValue` then
// holds the result after the last operator key as it stood. Either way the value is 0 when
// no operator key was pressed in this opening. The keyboard flags and the rounding option
// are as they were when it returns.
int runCalculator(Program& program, int32_t& transferValue);

// One calculation step: the entry text (in dollars) is applied to `result` (in cents)
// with `op` ('+', '-', '*' or '/'), in single precision, and the result truncated toward
// zero. Division by an entry of 0 leaves the result as it is. False when the result went
// past the range of an amount: it is then the end of the range on its side.
bool applyOperator(char op, const char* entry, int32_t& result);

}  // namespace nytax
