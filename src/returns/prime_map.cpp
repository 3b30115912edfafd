#include "returns/prime_map.h"

#include "forms/form_lines.h"

namespace nytax {

namespace it201 = lines::it201;
namespace it201_att = lines::it201_att;
namespace it203 = lines::it203;
namespace it203_att = lines::it203_att;
namespace it220 = lines::it220;

const std::array<PrimeMapRow, PRIME_MAP_ROWS + 1> RESIDENT_PRIME_MAP{{
    {1, 0, 'A', it201::TYPE, it201::first_name},
    {1, 1, 'A', it201::TYPE, it201::last_name},
    {1, 2, 'A', it201::TYPE, it201::social_security_number},
    {1, 4, 'A', it201::TYPE, it201::spouse_first_name},
    {1, 5, 'A', it201::TYPE, it201::spouse_last_name},
    {1, 6, 'A', it201::TYPE, it201::spouse_social_security_number},
    {1, 8, 'A', it201::TYPE, it201::mailing_address},
    {1, 9, 'A', it201::TYPE, it201::city},
    {1, 10, 'A', it201::TYPE, it201::state},
    {1, 11, 'A', it201::TYPE, it201::zip_code},
    {1, 16, 'B', it201::TYPE, it201::filing_status},
    {1, 60, 'I', it201::TYPE, it201::dependents},
    {1, 61, 'I', it201::TYPE, it201::dependents},
    {1, 62, 'I', it201::TYPE, it201::dependents},
    {1, 64, 'I', it201::TYPE, it201::federal_exemptions},
    {1, 74, '$', it201::TYPE, it201::wages},
    {1, 75, '$', it201::TYPE, it201::taxable_interest},
    {1, 77, '$', it201::TYPE, it201::dividends},
    {1, 78, '$', it201::TYPE, it201::taxable_tax_refunds},
    {1, 79, '$', it201::TYPE, it201::alimony_received},
    {1, 80, '$', it201::TYPE, it201::business_income},
    {1, 81, '$', it201::TYPE, it201::capital_gain},
    {1, 82, '$', it201::TYPE, it201::capital_gain_distributions},
    {1, 83, '$', it201::TYPE, it201::other_gains},
    {1, 85, '$', it201::TYPE, it201::taxable_ira_distributions},
    {1, 87, '$', it201::TYPE, it201::taxable_pensions},
    {1, 90, '$', it201::TYPE, it201::rents_royalties_partnerships},
    {1, 91, '$', it201::TYPE, it201::farm_income},
    {1, 92, '$', it201::TYPE, it201::unemployment_compensation},
    {1, 94, '$', it201::TYPE, it201::taxable_social_security},
    {1, 95, 'A', it201::TYPE, it201::other_income_description},
    {1, 98, '$', it201::TYPE, it201::other_income},
    {1, 114, '$', it201::TYPE, it201::federal_adjustments},
    {1, 121, 'B', it201::TYPE, it201::claimed_as_dependent},
    {1, 122, 'B', it201::TYPE, it201::itemized_on_federal_return},
    {1, 142, '$', it201::TYPE, it201::federal_care_credit},
    {2, 8, '$', it201::TYPE, it201::itemized_medical},
    {2, 12, '$', it201::TYPE, it201::itemized_income_taxes},
    {2, 16, '$', it201::TYPE, it201::itemized_taxes},
    {2, 25, '$', it201::TYPE, it201::itemized_interest},
    {2, 31, '$', it201::TYPE, it201::itemized_contributions},
    {2, 32, '$', it201::TYPE, it201::itemized_casualty_losses},
    {2, 33, '$', it201::TYPE, it201::itemized_moving_expenses},
    {2, 47, '$', it201::TYPE, it201::itemized_job_expenses},
    {2, 49, '$', it201::TYPE, it201::itemized_other_miscellaneous},
    {12, 21, 'I', it201::TYPE, it201::care_credit_persons},
    {14, 24, '$', it220::TYPE, it220::accelerated_depreciation_federal},
    {14, 25, '$', it220::TYPE, it220::leased_property_depreciation_federal},
    {14, 26, '$', it220::TYPE, it220::pollution_control_amortization_federal},
    {14, 28, '$', it220::TYPE, it220::mining_costs_federal},
    {14, 29, '$', it220::TYPE, it220::circulation_expenditures_federal},
    {14, 30, '$', it220::TYPE, it220::research_expenditures_federal},
    {14, 31, '$', it220::TYPE, it220::intangible_drilling_costs_federal},
    {15, 0, 'A', it201::TYPE, it201::first_name},
    {15, 1, 'A', it201::TYPE, it201::last_name},
    {15, 2, 'A', it201::TYPE, it201::social_security_number},
    {15, 4, 'A', it201::TYPE, it201::spouse_first_name},
    {15, 5, 'A', it201::TYPE, it201::spouse_last_name},
    {15, 6, 'A', it201::TYPE, it201::spouse_social_security_number},
    {15, 8, 'A', it201::TYPE, it201::mailing_address},
    {15, 9, 'A', it201::TYPE, it201::city},
    {15, 10, 'A', it201::TYPE, it201::state},
    {15, 11, 'A', it201::TYPE, it201::zip_code},
    {15, 14, 'B', it201::TYPE, it201::filing_status},
    {15, 58, 'I', it201::TYPE, it201::dependents},
    {15, 59, 'I', it201::TYPE, it201::dependents},
    {15, 60, 'I', it201::TYPE, it201::dependents},
    {15, 62, 'I', it201::TYPE, it201::federal_exemptions},
    {15, 68, '$', it201::TYPE, it201::wages},
    {15, 69, '$', it201::TYPE, it201::taxable_interest},
    {15, 71, '$', it201::TYPE, it201::dividends},
    {15, 72, '$', it201::TYPE, it201::unemployment_compensation},
    {15, 79, '$', it201::TYPE, it201::federal_adjustments},
    {15, 86, 'B', it201::TYPE, it201::claimed_as_dependent},
    {15, 97, '$', it201::TYPE, it201::federal_care_credit},
    {18, 15, 'W', it201::TYPE, it201::state_tax_withheld},
    {18, 16, 'S', it201::TYPE, it201::state_tax_withheld},
    {18, 18, 'W', it201::TYPE, it201::city_tax_withheld},
    {18, 19, 'L', it201::TYPE, it201::city_tax_withheld},
    {21, 6, 'T', it201::TYPE, it201::city_tax_withheld},
    {21, 7, 'C', it201::TYPE, it201::city_tax_withheld},
    {99, 999, ' ', 99, 99},
}};

const std::array<PrimeMapRow, PRIME_MAP_ROWS + 1> NONRESIDENT_PRIME_MAP{{
    {1, 0, 'A', it203::TYPE, it203::first_name},
    {1, 1, 'A', it203::TYPE, it203::last_name},
    {1, 2, 'A', it203::TYPE, it203::social_security_number},
    {1, 4, 'A', it203::TYPE, it203::spouse_first_name},
    {1, 5, 'A', it203::TYPE, it203::spouse_last_name},
    {1, 6, 'A', it203::TYPE, it203::spouse_social_security_number},
    {1, 8, 'A', it203::TYPE, it203::mailing_address},
    {1, 9, 'A', it203::TYPE, it203::city},
    {1, 10, 'A', it203::TYPE, it203::state},
    {1, 11, 'A', it203::TYPE, it203::zip_code},
    {1, 16, 'B', it203::TYPE, it203::filing_status},
    {1, 60, 'I', it203::TYPE, it203::dependents},
    {1, 61, 'I', it203::TYPE, it203::dependents},
    {1, 62, 'I', it203::TYPE, it203::dependents},
    {1, 64, 'I', it203::TYPE, it203::federal_exemptions},
    {1, 74, '$', it203::TYPE, it203::wages_federal},
    {1, 75, '$', it203::TYPE, it203::taxable_interest_federal},
    {1, 77, '$', it203::TYPE, it203::dividends_federal},
    {1, 78, '$', it203::TYPE, it203::taxable_tax_refunds_federal},
    {1, 79, '$', it203::TYPE, it203::alimony_received_federal},
    {1, 80, '$', it203::TYPE, it203::business_income_federal},
    {1, 81, '$', it203::TYPE, it203::capital_gain_federal},
    {1, 82, '$', it203::TYPE, it203::capital_gain_distributions_federal},
    {1, 83, '$', it203::TYPE, it203::other_gains_federal},
    {1, 85, '$', it203::TYPE, it203::taxable_ira_distributions_federal},
    {1, 87, '$', it203::TYPE, it203::taxable_pensions_federal},
    {1, 90, '$', it203::TYPE, it203::rents_royalties_partnerships_federal},
    {1, 91, '$', it203::TYPE, it203::farm_income_federal},
    {1, 92, '$', it203::TYPE, it203::unemployment_compensation_federal},
    {1, 94, '$', it203::TYPE, it203::taxable_social_security_federal},
    {1, 95, 'A', it203::TYPE, it203::other_income_description},
    {1, 98, '$', it203::TYPE, it203::other_income_federal},
    {1, 114, '$', it203::TYPE, it203::federal_adjustments_federal},
    {1, 121, 'B', it203::TYPE, it203::claimed_as_dependent},
    {1, 122, 'B', it203::TYPE, it203::itemized_on_federal_return},
    {1, 142, '$', it203::TYPE, it203::federal_care_credit},
    {2, 8, '$', it203::TYPE, it203::itemized_medical},
    {2, 12, '$', it203::TYPE, it203::itemized_income_taxes},
    {2, 16, '$', it203::TYPE, it203::itemized_taxes},
    {2, 25, '$', it203::TYPE, it203::itemized_interest},
    {2, 31, '$', it203::TYPE, it203::itemized_contributions},
    {2, 32, '$', it203::TYPE, it203::itemized_casualty_losses},
    {2, 33, '$', it203::TYPE, it203::itemized_moving_expenses},
    {2, 47, '$', it203::TYPE, it203::itemized_job_expenses},
    {2, 49, '$', it203::TYPE, it203::itemized_other_miscellaneous},
    {12, 21, 'I', it203::TYPE, it203::care_credit_persons},
    {14, 24, '$', it220::TYPE, it220::accelerated_depreciation_federal},
    {14, 25, '$', it220::TYPE, it220::leased_property_depreciation_federal},
    {14, 26, '$', it220::TYPE, it220::pollution_control_amortization_federal},
    {14, 28, '$', it220::TYPE, it220::mining_costs_federal},
    {14, 29, '$', it220::TYPE, it220::circulation_expenditures_federal},
    {14, 30, '$', it220::TYPE, it220::research_expenditures_federal},
    {14, 31, '$', it220::TYPE, it220::intangible_drilling_costs_federal},
    {15, 0, 'A', it203::TYPE, it203::first_name},
    {15, 1, 'A', it203::TYPE, it203::last_name},
    {15, 2, 'A', it203::TYPE, it203::social_security_number},
    {15, 4, 'A', it203::TYPE, it203::spouse_first_name},
    {15, 5, 'A', it203::TYPE, it203::spouse_last_name},
    {15, 6, 'A', it203::TYPE, it203::spouse_social_security_number},
    {15, 8, 'A', it203::TYPE, it203::mailing_address},
    {15, 9, 'A', it203::TYPE, it203::city},
    {15, 10, 'A', it203::TYPE, it203::state},
    {15, 11, 'A', it203::TYPE, it203::zip_code},
    {15, 14, 'B', it203::TYPE, it203::filing_status},
    {15, 58, 'I', it203::TYPE, it203::dependents},
    {15, 59, 'I', it203::TYPE, it203::dependents},
    {15, 60, 'I', it203::TYPE, it203::dependents},
    {15, 62, 'I', it203::TYPE, it203::federal_exemptions},
    {15, 68, '$', it203::TYPE, it203::wages_federal},
    {15, 69, '$', it203::TYPE, it203::taxable_interest_federal},
    {15, 71, '$', it203::TYPE, it203::dividends_federal},
    {15, 72, '$', it203::TYPE, it203::unemployment_compensation_federal},
    {15, 79, '$', it203::TYPE, it203::federal_adjustments_federal},
    {15, 86, 'B', it203::TYPE, it203::itemized_on_federal_return},
    {15, 97, '$', it203::TYPE, it203::federal_care_credit},
    {18, 15, 'W', it203::TYPE, it203::federal_care_credit},
    {18, 16, 'S', it203::TYPE, it203::federal_care_credit},
    {18, 18, 'W', it203::TYPE, it203::care_credit},
    {18, 19, 'L', it203::TYPE, it203::care_credit},
    {21, 6, 'T', it203::TYPE, it203::care_credit},
    {21, 7, 'C', it203::TYPE, it203::care_credit},
    {99, 999, ' ', 99, 99},
}};

const std::array<PrimeChainRow, PRIME_CHAIN_TYPES> RESIDENT_PRIME_CHAIN{{
    {0, 0, 0},  // 0
    {0, 0, 0},  // 1
    {it201::TYPE, it201::credits_attachment, it201::credits_attachment},  // 2
    {it201_att::TYPE, it201_att::minimum_tax, it201_att::minimum_tax},  // 3
    {it201::TYPE, it201::property_tax_credit, it201::property_tax_credit},  // 4
    {it201::TYPE, it201::city_earnings_tax, it201::city_earnings_tax},  // 5
    {it201::TYPE, it201::yonkers_earnings_tax, it201::yonkers_earnings_tax},  // 6
    {0, 0, 0},  // 7
    {it201::TYPE, it201::estimated_payments, it201::estimated_payments},  // 8
    {it201_att::TYPE, it201_att::other_state_credit, it201_att::other_state_credit},  // 9
    {it201::TYPE, it201::penalty, it201::penalty},  // 10
    {0, 0, 0},  // 11
    {0, 0, 0},  // 12
    {0, 0, 0},  // 13
}};

const std::array<PrimeChainRow, PRIME_CHAIN_TYPES> NONRESIDENT_PRIME_CHAIN{{
    {0, 0, 0},  // 0
    {0, 0, 0},  // 1
    {0, 0, 0},  // 2
    {it203_att::TYPE, it203_att::minimum_tax, it203_att::minimum_tax},  // 3
    {0, 0, 0},  // 4
    {it203::TYPE, it203::city_earnings_tax, it203::city_earnings_tax},  // 5
    {it203::TYPE, it203::yonkers_earnings_tax, it203::yonkers_earnings_tax},  // 6
    {0, 0, 0},  // 7
    {it203::TYPE, it203::estimated_payments, it203::estimated_payments},  // 8
    {it203_att::TYPE, it203_att::other_state_credit, it203_att::other_state_credit},  // 9
    {it203::TYPE, it203::penalty, it203::penalty},  // 10
    {0, 0, 0},  // 11
    {it203::TYPE, it203::credits_attachment, it203::credits_attachment},  // 12
    {0, 0, 0},  // 13
}};

}  // namespace nytax
