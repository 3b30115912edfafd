/*
 * Looks up a household credit by filing status and federal adjusted gross income in fixed tables.
 * Each table is scanned from its lowest limit upward and the first row that fits decides, so the
 * rows must stay in ascending order of limit. The state search includes the limit and the city
 * search excludes it, which is why there are two search helpers.
 */
#include "calc/household_credits.h"

#include <array>

namespace nytax {
namespace {

struct CreditRow {
  Money limit;
  HouseholdCredit credit;
};

constexpr std::array<CreditRow, 6> STATE_SINGLE{{
    {500000, {7500, 0}},
    {600000, {6000, 0}},
    {700000, {5000, 0}},
    {2000000, {4500, 0}},
    {2500000, {4000, 0}},
    {2800000, {2000, 0}},
}};
constexpr std::array<CreditRow, 8> STATE_OTHER{{
    {500000, {7500, 1500}},
    {600000, {6000, 1500}},
    {700000, {5000, 1500}},
    {2000000, {4500, 1500}},
    {2200000, {5000, 1000}},
    {2500000, {4000, 1000}},
    {2800000, {3500, 500}},
    {3200000, {1500, 500}},
}};

struct CityRow {
  Money limit;
  Money amount;
};

constexpr std::array<CityRow, 2> CITY_SINGLE{{{750000, 1500}, {1000000, 1000}}};
constexpr std::array<CityRow, 3> CITY_OTHER{{{1500000, 5000}, {1750000, 2500}, {2000000, 1500}}};

template <typename Table>
HouseholdCredit firstRowNotExceeded(const Table& table, Money income) {
  for (const CreditRow& row : table) {
    if (income <= row.limit) return row.credit;
  }
  return {};
}

template <typename Table>
Money firstRowBelow(const Table& table, Money income) {
  for (const CityRow& row : table) {
    // The limit already belongs to the next row: under status '1' an income of exactly 750000
    // gives 1000, not 1500.
    if (income < row.limit) return row.amount;
  }
  return 0;
}

}  // namespace

HouseholdCredit stateHouseholdCredit(char filingStatus, Money federalAgi) {
  if (filingStatus == '1') return firstRowNotExceeded(STATE_SINGLE, federalAgi);
  return firstRowNotExceeded(STATE_OTHER, federalAgi);
}

Money cityHouseholdCredit(char filingStatus, Money federalAgi) {
  if (filingStatus == '1') return firstRowBelow(CITY_SINGLE, federalAgi);
  return firstRowBelow(CITY_OTHER, federalAgi);
}

}  // namespace nytax
