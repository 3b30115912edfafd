#pragma once
// The tax withheld for the state, New York City and Yonkers, gathered from the federal
// wage records while a federal file is read and stored in the main form at the end.
#include <array>
#include <cstdint>

#include "calc/money.h"

namespace nytax {
struct Program;

struct PrimeTotals {
  Money pendingWithheld = 0;
  Money nyWithheld = 0;
  Money nycWithheld = 0;
  Money yonkersWithheld = 0;
  // The last state or locality code read, and how many characters it has.
  std::array<char, 9> codeText{};
  int codeLength = 0;
};

// Whether the mapping kind letter is one of the withholding kinds W, S, L, T and C.
bool isWithholdingKind(char kind);

// W: the amount waits for its state or locality code. S: a state code; NY (any case)
// adds the amount to the state total. L: a locality code; NY, NYC or NEW YORK (any case)
// add it to the city total, YK or YONKERS to the Yonkers total. T: a state code for the
// C record that follows, which adds its own amount to the state total only when the code
// is NY in capitals. Any other code adds nothing; the pending amount is dropped after
// every code.
void applyWithholding(PrimeTotals& totals, char kind, const uint8_t* value, int size);

// The three totals into the main form: the state, city and Yonkers withholding lines.
void storeWithholding(Program& program, const PrimeTotals& totals);

}  // namespace nytax
