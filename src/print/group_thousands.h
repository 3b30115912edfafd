#pragma once
#include <string>
#include <string_view>

namespace nytax {

// A formatted amount with a comma before every third digit left of the point, padded at
// the front to one character more than it had. With `roundToDollars` the two cents digits
// are dropped after rounding the dollars half away from zero, as the amounts themselves
// are rounded; the point stays.
std::string groupThousands(std::string_view text, bool roundToDollars);

}  // namespace nytax
