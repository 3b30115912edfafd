#pragma once
// The household credit tables of the state and of New York City.
#include "calc/money.h"

namespace nytax {

struct HouseholdCredit {
  Money base = 0;
  Money perExemption = 0;
};

// The state table of the filing status ('1', or any other) for the federal adjusted gross
// income: the first row whose limit the income does not exceed; beyond the last, nothing.
HouseholdCredit stateHouseholdCredit(char filingStatus, Money federalAgi);

// The city table: for status '1' the credit itself, for the others the amount per
// exemption. The limits are exclusive.
Money cityHouseholdCredit(char filingStatus, Money federalAgi);

}  // namespace nytax
