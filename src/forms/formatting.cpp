#include "forms/formatting.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "forms/amounts.h"
#include "forms/field_kinds.h"
#include "forms/form_store.h"

namespace nytax {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int length(const char* text) { return static_cast<int>(std::strlen(text)); }

int leadingBlanks(const char* text) {
  int n = 0;
  while (text[n] == ' ') ++n;
  return n;
}

// Writes the digits of `magnitude` (with a point before the last two when `decimals` is
// 2, and no leading zero before the point) right to left, ending before `end`. Returns
// the position of the first character written.
char* writeMagnitude(uint32_t magnitude, char* end, int decimals) {
  char* p = end;
  if (decimals == 2) {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
    *--p = '.';
    if (magnitude == 0) return p;
  }
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  return p;
}

void fillAsterisks(char* text, int width) { std::memset(text, '*', static_cast<size_t>(width)); }

// Adds one dollar to the amount whose units digit is at `position`, walking left over
// nines. Returns false when the carry runs out of the field.
bool carryDollar(char* text, int position) {
  for (; position >= 0; --position) {
    char c = text[position];
    if (c == '9') {
      text[position] = '0';
      continue;
    }
    if (isDigit(c)) {
      ++text[position];
      return true;
    }
    // The sign gives its place to the new digit and moves one left: " -99.50" leaves here as
    // "-100.50". At position 0 there is no place for it, so the carry fails.
    if (c == '-') {
      if (position == 0) return false;
      text[position] = '1';
      text[position - 1] = '-';
      return true;
    }
    // A blank, or a character the amount does not count (such as "$"), takes the carry.
    text[position] = '1';
    return true;
  }
  return false;
}

// Rounds a normalised two-decimal text of width w to whole dollars, halves away from zero.
void roundTextToDollars(char* text, int w) {
  // Only the tenths digit decides, and the carry works on the digits regardless of sign, which is
  // what sends halves away from zero. The units digit stands at w - 4, left of the point: "12.50"
  // becomes "13.00".
  if (text[w - 2] >= '5' && text[w - 2] <= '9' && !carryDollar(text, w - 4)) {
    fillAsterisks(text, w);
    return;
  }
  text[w - 2] = '0';
  text[w - 1] = '0';
}

}  // namespace

char kindLetter(uint8_t kind) { return kindLetterOf(kind); }

bool isDecimalKind(char letter) {
  return letter == '$' || letter == '%' || letter == 'Z' || letter == '@';
}

void formatAmount(int32_t value, char* buffer, int width, int decimals) {
  if (value == 0) {
    fillChars(buffer, ' ', width);
    return;
  }
  char digits[AMOUNT_TEXT_SIZE];
  char* end = digits + sizeof digits - 1;
  *end = '\0';
  // Negating as unsigned gives the lowest 32-bit value its true magnitude, 2147483648, where
  // negating the signed value would overflow.
  uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  char* start = writeMagnitude(magnitude, end, decimals);
  if (value < 0) *--start = '-';
  int n = static_cast<int>(end - start);
  // A text longer than the field gets no padding and is copied whole with its terminator: -12345
  // without decimals in width 4 writes 7 bytes.
  int pad = width > n ? width - n : 0;
  std::memset(buffer, ' ', static_cast<size_t>(pad));
  std::memcpy(buffer + pad, start, static_cast<size_t>(n) + 1);
}

void formatShort(int16_t value, char* buffer, int width) { formatAmount(value, buffer, width, 0); }

void normaliseMoneyText(char* text, char kind, bool roundToDollars) {
  const int w = length(text);
  rightJustify(text);
  // Blank $ and % fields stay blank; a blank field of another kind goes on and ends in ".00".
  if (countBlanks(text) == w && (kind == '$' || kind == '%')) return;
  const int point = indexOfChar(text, 0, '.');
  int shifted = 0;
  if (point < 0) {
    // Success proves three leading blanks, so w - 3 is a valid index: "   125" becomes "125.00".
    shifted = shiftLeftIntoBlanks(text, 3);
    if (shifted == 0) {
      text[w - 3] = '.';
      text[w - 2] = '0';
      text[w - 1] = '0';
    }
  } else if (point == w - 2) {
    shifted = shiftLeftIntoBlanks(text, 1);
    if (shifted == 0) text[w - 1] = '0';
  } else if (point == w - 1) {
    shifted = shiftLeftIntoBlanks(text, 2);
    if (shifted == 0) {
      text[w - 2] = '0';
      text[w - 1] = '0';
    }
  } else if (point < w - 3) {
    // Surplus decimals are cut, not rounded: "12.3456" becomes "  12.34".
    dropTrailingChars(text, w - point - 3);
    return;
  }
  if (shifted != 0) {
    fillAsterisks(text, w);
    return;
  }
  if (roundToDollars && (kind == '$' || kind == 'Z')) roundTextToDollars(text, w);
}

std::optional<int32_t> parseAmount(const char* text, char kind) {
  // The value is the digits read as one number, divided by ten for every decimal after the
  // last point beyond two (or multiplied up to two decimals). The digits that survive the
  // division are counted first, so that only they are read.
  int digits = 0;
  int decimals = -1;  // digits after the last point; none without a point
  bool negative = false;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p == '-' || *p == '(') negative = true;
    if (isDigit(*p)) {
      ++digits;
      if (decimals >= 0) ++decimals;
    } else if (*p == '.') {
      decimals = 0;
    }
  }
  int kept = digits;
  int64_t factor = 1;
  if (isDecimalKind(kind)) {
    const int shown = std::max(decimals, 0);
    kept = shown > 2 ? digits - (shown - 2) : digits;
    factor = shown >= 2 ? 1 : shown == 1 ? 10 : 100;
  }
  int64_t magnitude = 0;
  for (const char* p = text; *p != '\0' && kept > 0; ++p) {
    if (!isDigit(*p)) continue;
    --kept;
    magnitude = magnitude * 10 + (*p - '0');
    if (magnitude > AMOUNT_LIMIT) return std::nullopt;
  }
  magnitude *= factor;
  if (magnitude > AMOUNT_LIMIT) return std::nullopt;
  return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

std::optional<int32_t> typedAmount(char* text, char kind, bool roundToDollars) {
  if (kind == 'N') {
    rightJustify(text);
  } else {
    normaliseMoneyText(text, kind, roundToDollars);
  }
  return parseAmount(text, kind);
}

int countBlanks(const char* text) {
  int n = 0;
  for (; *text != '\0'; ++text) n += *text == ' ';
  return n;
}

// Writes count + 1 bytes, the last being the terminator; a negative count gives an empty text.
void fillChars(char* buffer, char character, int count) {
  if (count < 0) count = 0;
  std::memset(buffer, character, static_cast<size_t>(count));
  buffer[count] = '\0';
}

int indexOfChar(const char* text, int start, char character) {
  // Walks to the start instead of jumping there, so a shorter text is never read past its
  // terminator.
  for (int i = 0; i < start; ++i) {
    if (text[i] == '\0') return -1;
  }
  for (int i = start; text[i] != '\0'; ++i) {
    if (text[i] == character) return i;
  }
  return -1;
}

void rightJustify(char* text) {
  const int n = length(text);
  int trailing = 0;
  while (trailing < n && text[n - 1 - trailing] == ' ') ++trailing;
  if (trailing == 0 || trailing == n) return;
  std::memmove(text + trailing, text, static_cast<size_t>(n - trailing));
  std::memset(text, ' ', static_cast<size_t>(trailing));
}

void trimTrailingBlanks(char* text) {
  int n = length(text);
  while (n > 0 && text[n - 1] == ' ') --n;
  text[n] = '\0';
}

void blanksToZeros(char* text) {
  for (; *text == ' '; ++text) *text = '0';
}

// The n characters overwritten must all be blanks; this also keeps n within the length.
int shiftLeftIntoBlanks(char* text, int n) {
  const int len = length(text);
  if (n < 0 || leadingBlanks(text) < n) return -1;
  std::memmove(text, text + n, static_cast<size_t>(len - n));
  std::memset(text + len - n, ' ', static_cast<size_t>(n));
  return 0;
}

// Keeps the length and at least one character, moving the rest right.
int dropTrailingChars(char* text, int n) {
  const int len = length(text);
  if (n < 0 || n > len - 1) return -1;
  std::memmove(text + n, text, static_cast<size_t>(len - n));
  std::memset(text, ' ', static_cast<size_t>(n));
  return 0;
}

int32_t freeDiskSpace(FormStore& forms, char driveLetter) {
  const unsigned char letter = static_cast<unsigned char>(driveLetter);
  if (!std::isalpha(letter)) return -1;
  const int drive = std::toupper(letter) - 'A' + 1;
  uint32_t bytes = 0;
  if (forms.files().freeSpace(drive, bytes) != platform::DOS_OK) return -1;
  return bytes > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<int32_t>(bytes);
}

}  // namespace nytax
