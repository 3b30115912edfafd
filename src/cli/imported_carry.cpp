/*
 * Fills a CarryBlock from the JSON object of the same name, driven by two tables that pair a
 * member's key with its offset in the block. Amounts go through setMoneyAt after a range check,
 * and codes are written straight into the block's bytes. The first bad member ends the import with
 * its place in the document, so a partly filled block never reaches the caller.
 */
#include "cli/imported_carry.h"

#include <cstdint>

#include "cli/import_failure.h"
#include "cli/imported_value.h"

namespace nytax::cli {
namespace {

// The members holding amounts, each from its offset on: one amount, or `count` of them.
struct CarriedAmounts {
  const char* key;
  // Counted in bytes from the start of the block; the elements of an array follow it four bytes
  // apart.
  int offset;
  int count;  // 0: a single amount, not an array
};

// A row's count also decides the JSON shape: with 0 the member must be a bare number, otherwise an
// array of exactly that length.
constexpr CarriedAmounts CARRIED_AMOUNTS[] = {
    {"minimumTaxState", CARRY_MINIMUM_TAX_STATE, 0},
    {"minimumTaxCity", CARRY_MINIMUM_TAX_CITY, 0},
    {"form2Line0", CARRY_ATTACHED_OTHER_STATE_CREDIT, 0},
    {"form2Line1", CARRY_ATTACHED_ACCUMULATION_CREDIT, 0},
    {"form2Line2", CARRY_ATTACHED_INVESTMENT_CREDIT, 0},
    {"form2Line3", CARRY_ATTACHED_MORTGAGE_RECORDING_CREDIT, 0},
    {"form2Line5", CARRY_ATTACHED_OTHER_CREDITS, 0},
    {"otherStateCredit", CARRY_OTHER_STATE_CREDIT, 0},
    {"otherStateExcess", CARRY_OTHER_STATE_EXCESS, 0},
    {"form8Lines", CARRY_ESTIMATED_PAYMENTS, CARRIED_ESTIMATED_PAYMENTS},
    {"reserved", CARRY_RESERVED, 0},
    {"cityEarningsTax", CARRY_CITY_EARNINGS_TAX, EARNINGS_COPY_SLOTS},
    {"yonkersEarningsTax", CARRY_YONKERS_EARNINGS_TAX, EARNINGS_COPY_SLOTS},
};

struct CarriedCodes {
  const char* key;
  int offset;
};

constexpr CarriedCodes CARRIED_CODES[] = {
    {"cityEarningsCode", CARRY_CITY_EARNINGS_CODE},
    {"yonkersEarningsCode", CARRY_YONKERS_EARNINGS_CODE},
};

// The member, or null when it is left out; fails when it is not an array of `count`.
const Json* arrayMember(const Json& carry, const char* key, int count, const std::string& source) {
  // Null here means "leave the block as it is", so callers must test for it before they index the
  // member.
  if (!carry.contains(key)) return nullptr;
  const Json& member = carry[key];
  if (!member.is_array() || member.size() != static_cast<size_t>(count)) {
    failImport(source, std::string("carry.") + key,
               "takes an array of " + std::to_string(count) + " values");
  }
  return &member;
}

Money amountOf(const Json& value, const std::string& source, const std::string& where) {
  // The range is tested on the 64-bit value, before the cast to Money, so 3000000000 is refused
  // and not cut down to another amount. A fraction such as 12.5 is refused too, as amounts are
  // whole cents.
  if (!value.is_number_integer() || !fitsAmountRange(value.get<int64_t>())) {
    failImport(source, where,
               "takes an amount in cents (a whole number from -2147483647 to 2147483647)");
  }
  return static_cast<Money>(value.get<int64_t>());
}

void readAmounts(const Json& carry, const CarriedAmounts& amounts, CarryBlock& block,
                 const std::string& source) {
  const std::string where = std::string("carry.") + amounts.key;
  if (amounts.count == 0) {
    if (carry.contains(amounts.key)) {
      block.setMoneyAt(amounts.offset, amountOf(carry[amounts.key], source, where));
    }
    return;
  }
  const Json* member = arrayMember(carry, amounts.key, amounts.count, source);
  if (member == nullptr) return;
  for (int i = 0; i < amounts.count; ++i) {
    // Each amount takes four bytes, so element 2 lands at offset + 8.
    block.setMoneyAt(amounts.offset + 4 * i,
                     amountOf((*member)[i], source, where + "[" + std::to_string(i) + "]"));
  }
}

void readCodes(const Json& carry, const CarriedCodes& codes, CarryBlock& block,
               const std::string& source) {
  const Json* member = arrayMember(carry, codes.key, EARNINGS_COPY_SLOTS, source);
  if (member == nullptr) return;
  for (int i = 0; i < EARNINGS_COPY_SLOTS; ++i) {
    // An element that is no code comes back empty and is refused with its index, as in
    // "carry.cityEarningsCode[1]".
    const auto code = importedCode((*member)[i]);
    if (!code) {
      failImport(source, std::string("carry.") + codes.key + "[" + std::to_string(i) + "]",
                 "takes one character or \"\"");
    }
    block.bytes[codes.offset + i] = static_cast<uint8_t>(*code);
  }
}

}  // namespace

CarryBlock importedCarry(const Json& carry, const std::string& source) {
  CarryBlock block;
  // The caller passes null for a document without a carry member, which gives the block as
  // constructed and is no error.
  if (carry.is_null()) return block;
  if (!carry.is_object()) failImport(source, "carry", "takes an object");
  for (const CarriedAmounts& amounts : CARRIED_AMOUNTS) readAmounts(carry, amounts, block, source);
  for (const CarriedCodes& codes : CARRIED_CODES) readCodes(carry, codes, block, source);
  return block;
}

}  // namespace nytax::cli
