#include "print/group_thousands.h"

#include <algorithm>
#include <string>

namespace nytax {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Puts `character` at `position`, or in a new place before the text when the position is
// before its start: a text wider than its field grows as formatAmount's texts do.
void putBefore(std::string& text, size_t position, char character) {
  if (position > 0 && text[position - 1] == ' ') {
    text[position - 1] = character;
  } else {
    text.insert(position, 1, character);
  }
}

// Adds one dollar to the digits before position `point`. A carry past the first digit
// takes the blank before it; a carry into the minus sign makes it a "1" and moves the
// sign into the blank before it, so the amount keeps its width and its point its column.
void addOneDollar(std::string& text, size_t point) {
  size_t i = point;
  while (i > 0 && text[i - 1] == '9') text[--i] = '0';
  if (i > 0 && isDigit(text[i - 1])) {
    ++text[i - 1];
  } else if (i > 0 && text[i - 1] == '-') {
    text[i - 1] = '1';
    putBefore(text, i - 1, '-');
  } else {
    putBefore(text, i, '1');
  }
}

// "1234.56" becomes "1235.": the cents round the dollars, then go.
std::string roundedToDollars(std::string_view text) {
  std::string rounded(text);
  if (rounded.size() < 2) return {};
  const size_t cents = rounded.size() - 2;
  if (cents > 0 && rounded[cents - 1] == '.' && isDigit(rounded[cents]) && rounded[cents] >= '5') {
    addOneDollar(rounded, cents - 1);
  }
  rounded.resize(rounded.size() - 2);
  return rounded;
}

}  // namespace

std::string groupThousands(std::string_view text, bool roundToDollars) {
  const std::string source = roundToDollars ? roundedToDollars(text) : std::string(text);
  std::string reversed;
  int digits = 0;
  for (auto c = source.rbegin(); c != source.rend(); ++c) {
    if (*c == '.' || *c == ' ' || *c == '-') {
      digits = 0;
    } else if (++digits == 4) {
      reversed += ',';
      digits = 1;
    }
    reversed += *c;
  }
  // One more than the text had without its cents: a carry that needed a new place has
  // taken that one already.
  const size_t kept = roundToDollars ? text.size() - std::min<size_t>(text.size(), 2) : text.size();
  const size_t length = kept + 1;
  if (reversed.size() < length) reversed.append(length - reversed.size(), ' ');
  return std::string(reversed.rbegin(), reversed.rend());
}

}  // namespace nytax
