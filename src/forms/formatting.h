#pragma once
// Conversions between amounts and the fixed-width, blank-filled texts of the screen, and
// the small in-place operations on terminated texts that the program uses on its fields.
#include <cstdint>
#include <optional>

namespace nytax {
struct FormStore;

// Room for the widest formatted 32-bit amount: 10 digits, sign, point and terminator,
// with one to spare. A caller formatting into a wider field needs width + 1.
constexpr int AMOUNT_TEXT_SIZE = 14;

// The kind letter (A B Y I N $ % Z @) of a field's kind byte; codes 9..15 read as '@'.
char kindLetter(uint8_t kind);
// True for the decimal kinds $, %, Z and @.
bool isDecimalKind(char letter);

// Right-aligned decimal text of the value, blank-filled on the left to `width`; zero is
// all blanks. With 2 decimals a point stands before the last two digits (.05 below one).
// A wider text is not cut.
void formatAmount(int32_t value, char* buffer, int width, int decimals);
void formatShort(int16_t value, char* buffer, int width);

// Rewrites the edit text of a decimal-kind field in place to exactly two decimals; a
// value with no room left becomes all asterisks. With `roundToDollars` a $ or Z amount
// is rounded to whole dollars, halves away from zero.
void normaliseMoneyText(char* text, char kind, bool roundToDollars);

// The value of a typed amount: "-" or "(" make it negative, "." starts the decimals,
// other non-digits are ignored. Decimal kinds give hundredths, extra decimals cut; N takes
// the digits whole. Nothing when the magnitude is past the range of an amount
// (21,474,836.47, or 2,147,483,647 for N).
std::optional<int32_t> parseAmount(const char* text, char kind);
// The value the editor stores for the edit text of an N or decimal-kind field: N text is
// right-justified, decimal text normalised, in place, as the field then shows it; then it
// is parsed. Nothing past the range.
std::optional<int32_t> typedAmount(char* text, char kind, bool roundToDollars);

int countBlanks(const char* text);
void fillChars(char* buffer, char character, int count);
// Position of the first `character` at or after `start`, or -1 when the terminator comes
// first (also when the text is shorter than `start`).
int indexOfChar(const char* text, int start, char character);
void rightJustify(char* text);
void trimTrailingBlanks(char* text);
void blanksToZeros(char* text);
// Both return -1 and leave the text alone when there is no room for the shift.
int shiftLeftIntoBlanks(char* text, int n);
int dropTrailingChars(char* text, int n);

// Free bytes on the drive (letter in either case), or -1 when it cannot be queried.
int32_t freeDiskSpace(FormStore& forms, char driveLetter);

}  // namespace nytax
