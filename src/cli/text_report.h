#pragma once
// `show`: the return as a table for people, one block per copy in table order, then the
// result line.
#include <cstdint>
#include <string>

namespace nytax::cli {
struct ReturnReport;

std::string textReport(const ReturnReport& report);

// An amount of cents (or basis points) with two decimals: "-1234.05", "0.00".
std::string twoDecimals(int32_t value);

}  // namespace nytax::cli
