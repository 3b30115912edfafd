/*
 * Holds the constant tables that steer federal priming. For each field record, the reader looks up
 * the federal form and field number in PRIME_MAP, takes the target for the return's main form, and
 * stores or collects the value as the kind letter says. When the target form has no copy yet,
 * primeCreateCopy uses the form type as an index into one of the two chain tables to find the
 * parent and the line to attach to. The lookups depend on the order and position of the rows, so a
 * row can't be moved freely.
 */
#include "returns/prime_map.h"

#include "forms/form_lines.h"

namespace nytax {

namespace it201 = lines::it201;
namespace it201_att = lines::it201_att;
namespace it203 = lines::it203;
namespace it203_att = lines::it203_att;
namespace it220 = lines::it220;

namespace {

// A federal field that feeds a line of the resident and a line of the nonresident main form.
constexpr PrimeMapRow toMainForms(int16_t federalForm, int16_t federalField, char kind,
                                  int16_t residentField, int16_t nonresidentField) {
  // The two field numbers are independent, because the same item can stand at different places on
  // the two main forms. The form types are fixed here, so a row made this way can't name an
  // attachment.
  const PrimeTarget resident{it201::TYPE, residentField};
  const PrimeTarget nonresident{it203::TYPE, nonresidentField};
  // The values fill PrimeMapRow in the order of its members, resident before nonresident. target()
  // picks between the two by the main form, so swapping them would send each return's values to
  // field numbers meant for the other form.
  return {federalForm, federalField, kind, resident, nonresident};
}

// A federal field that feeds the same state field whatever the main form.
constexpr PrimeMapRow toSharedForm(int16_t federalForm, int16_t federalField, char kind,
                                   int16_t stateForm, int16_t stateField) {
  // The target is entered twice so that target() gives the same answer for either main form. A
  // form named here may still have to be created, so its type needs a parent in both chain tables;
  // where the parent is 0, creation is refused and the records for that form are passed over.
  return {federalForm, federalField, kind, {stateForm, stateField}, {stateForm, stateField}};
}

}  // namespace

// Rows must stay sorted by federal form, as the search gives up at the first higher one: form 3 is
// abandoned at the row of form 12. Adjacent rows with one state field number sum, so 2, 1 and 1 in
// fields 60, 61 and 62 of form 1 give 4 dependents; a row put between them would make the next one
// overwrite. Kinds W, S, L, T and C go into withholding totals instead of the target field: W
// holds an amount until S or L brings the code, while T brings the code before the amount in C.
// The row of form 99 ends the search.
const std::array<PrimeMapRow, PRIME_MAP_ROWS + 1> PRIME_MAP{{
    toMainForms(1, 0, 'A', it201::first_name, it203::first_name),
    toMainForms(1, 1, 'A', it201::last_name, it203::last_name),
    toMainForms(1, 2, 'A', it201::social_security_number, it203::social_security_number),
    toMainForms(1, 4, 'A', it201::spouse_first_name, it203::spouse_first_name),
    toMainForms(1, 5, 'A', it201::spouse_last_name, it203::spouse_last_name),
    toMainForms(1, 6, 'A', it201::spouse_social_security_number,
                it203::spouse_social_security_number),
    toMainForms(1, 8, 'A', it201::mailing_address, it203::mailing_address),
    toMainForms(1, 9, 'A', it201::city, it203::city),
    toMainForms(1, 10, 'A', it201::state, it203::state),
    toMainForms(1, 11, 'A', it201::zip_code, it203::zip_code),
    toMainForms(1, 16, 'B', it201::filing_status, it203::filing_status),
    toMainForms(1, 60, 'I', it201::dependents, it203::dependents),
    toMainForms(1, 61, 'I', it201::dependents, it203::dependents),
    toMainForms(1, 62, 'I', it201::dependents, it203::dependents),
    toMainForms(1, 64, 'I', it201::federal_exemptions, it203::federal_exemptions),
    toMainForms(1, 74, '$', it201::wages, it203::wages_federal),
    toMainForms(1, 75, '$', it201::taxable_interest, it203::taxable_interest_federal),
    toMainForms(1, 77, '$', it201::dividends, it203::dividends_federal),
    toMainForms(1, 78, '$', it201::taxable_tax_refunds, it203::taxable_tax_refunds_federal),
    toMainForms(1, 79, '$', it201::alimony_received, it203::alimony_received_federal),
    toMainForms(1, 80, '$', it201::business_income, it203::business_income_federal),
    toMainForms(1, 81, '$', it201::capital_gain, it203::capital_gain_federal),
    toMainForms(1, 82, '$', it201::capital_gain_distributions,
                it203::capital_gain_distributions_federal),
    toMainForms(1, 83, '$', it201::other_gains, it203::other_gains_federal),
    toMainForms(1, 85, '$', it201::taxable_ira_distributions,
                it203::taxable_ira_distributions_federal),
    toMainForms(1, 87, '$', it201::taxable_pensions, it203::taxable_pensions_federal),
    toMainForms(1, 90, '$', it201::rents_royalties_partnerships,
                it203::rents_royalties_partnerships_federal),
    toMainForms(1, 91, '$', it201::farm_income, it203::farm_income_federal),
    toMainForms(1, 92, '$', it201::unemployment_compensation,
                it203::unemployment_compensation_federal),
    toMainForms(1, 94, '$', it201::taxable_social_security, it203::taxable_social_security_federal),
    toMainForms(1, 95, 'A', it201::other_income_description, it203::other_income_description),
    toMainForms(1, 98, '$', it201::other_income, it203::other_income_federal),
    toMainForms(1, 114, '$', it201::federal_adjustments, it203::federal_adjustments_federal),
    toMainForms(1, 121, 'B', it201::claimed_as_dependent, it203::claimed_as_dependent),
    toMainForms(1, 122, 'B', it201::itemized_on_federal_return, it203::itemized_on_federal_return),
    toMainForms(1, 142, '$', it201::federal_care_credit, it203::federal_care_credit),
    toMainForms(2, 8, '$', it201::itemized_medical, it203::itemized_medical),
    toMainForms(2, 12, '$', it201::itemized_income_taxes, it203::itemized_income_taxes),
    toMainForms(2, 16, '$', it201::itemized_taxes, it203::itemized_taxes),
    toMainForms(2, 25, '$', it201::itemized_interest, it203::itemized_interest),
    toMainForms(2, 31, '$', it201::itemized_contributions, it203::itemized_contributions),
    toMainForms(2, 32, '$', it201::itemized_casualty_losses, it203::itemized_casualty_losses),
    toMainForms(2, 33, '$', it201::itemized_moving_expenses, it203::itemized_moving_expenses),
    toMainForms(2, 47, '$', it201::itemized_job_expenses, it203::itemized_job_expenses),
    toMainForms(2, 49, '$', it201::itemized_other_miscellaneous,
                it203::itemized_other_miscellaneous),
    toMainForms(12, 21, 'I', it201::care_credit_persons, it203::care_credit_persons),
    toSharedForm(14, 24, '$', it220::TYPE, it220::accelerated_depreciation_federal),
    toSharedForm(14, 25, '$', it220::TYPE, it220::leased_property_depreciation_federal),
    toSharedForm(14, 26, '$', it220::TYPE, it220::pollution_control_amortization_federal),
    toSharedForm(14, 28, '$', it220::TYPE, it220::mining_costs_federal),
    toSharedForm(14, 29, '$', it220::TYPE, it220::circulation_expenditures_federal),
    toSharedForm(14, 30, '$', it220::TYPE, it220::research_expenditures_federal),
    toSharedForm(14, 31, '$', it220::TYPE, it220::intangible_drilling_costs_federal),
    toMainForms(15, 0, 'A', it201::first_name, it203::first_name),
    toMainForms(15, 1, 'A', it201::last_name, it203::last_name),
    toMainForms(15, 2, 'A', it201::social_security_number, it203::social_security_number),
    toMainForms(15, 4, 'A', it201::spouse_first_name, it203::spouse_first_name),
    toMainForms(15, 5, 'A', it201::spouse_last_name, it203::spouse_last_name),
    toMainForms(15, 6, 'A', it201::spouse_social_security_number,
                it203::spouse_social_security_number),
    toMainForms(15, 8, 'A', it201::mailing_address, it203::mailing_address),
    toMainForms(15, 9, 'A', it201::city, it203::city),
    toMainForms(15, 10, 'A', it201::state, it203::state),
    toMainForms(15, 11, 'A', it201::zip_code, it203::zip_code),
    toMainForms(15, 14, 'B', it201::filing_status, it203::filing_status),
    toMainForms(15, 58, 'I', it201::dependents, it203::dependents),
    toMainForms(15, 59, 'I', it201::dependents, it203::dependents),
    toMainForms(15, 60, 'I', it201::dependents, it203::dependents),
    toMainForms(15, 62, 'I', it201::federal_exemptions, it203::federal_exemptions),
    toMainForms(15, 68, '$', it201::wages, it203::wages_federal),
    toMainForms(15, 69, '$', it201::taxable_interest, it203::taxable_interest_federal),
    toMainForms(15, 71, '$', it201::dividends, it203::dividends_federal),
    toMainForms(15, 72, '$', it201::unemployment_compensation,
                it203::unemployment_compensation_federal),
    toMainForms(15, 79, '$', it201::federal_adjustments, it203::federal_adjustments_federal),
    toMainForms(15, 86, 'B', it201::claimed_as_dependent, it203::itemized_on_federal_return),
    toMainForms(15, 97, '$', it201::federal_care_credit, it203::federal_care_credit),
    toMainForms(18, 15, 'W', it201::state_tax_withheld, it203::federal_care_credit),
    toMainForms(18, 16, 'S', it201::state_tax_withheld, it203::federal_care_credit),
    toMainForms(18, 18, 'W', it201::city_tax_withheld, it203::care_credit),
    toMainForms(18, 19, 'L', it201::city_tax_withheld, it203::care_credit),
    toMainForms(21, 6, 'T', it201::city_tax_withheld, it203::care_credit),
    toMainForms(21, 7, 'C', it201::city_tax_withheld, it203::care_credit),
    {99, 999, ' ', {99, 99}, {99, 99}},
}};

// The index is the form type to create; a parent of 0 means priming can't create it. Type 3 hangs
// from it201_att, and when that form has no copy, its own row is consulted next, and so on up to a
// form that exists. The parents must therefore not form a circle, or the count of needed copies
// would not end, and each must be below PRIME_CHAIN_TYPES because it is used as an index again.
// The line is given twice in these rows, so a single status byte of the parent leads to the copy.
const std::array<PrimeChainRow, PRIME_CHAIN_TYPES> RESIDENT_PRIME_CHAIN{{
    {0, 0, 0},                                                                        // 0
    {0, 0, 0},                                                                        // 1
    {it201::TYPE, it201::credits_attachment, it201::credits_attachment},              // 2
    {it201_att::TYPE, it201_att::minimum_tax, it201_att::minimum_tax},                // 3
    {it201::TYPE, it201::property_tax_credit, it201::property_tax_credit},            // 4
    {it201::TYPE, it201::city_earnings_tax, it201::city_earnings_tax},                // 5
    {it201::TYPE, it201::yonkers_earnings_tax, it201::yonkers_earnings_tax},          // 6
    {0, 0, 0},                                                                        // 7
    {it201::TYPE, it201::estimated_payments, it201::estimated_payments},              // 8
    {it201_att::TYPE, it201_att::other_state_credit, it201_att::other_state_credit},  // 9
    {it201::TYPE, it201::penalty, it201::penalty},                                    // 10
    {0, 0, 0},                                                                        // 11
    {0, 0, 0},                                                                        // 12
    {0, 0, 0},                                                                        // 13
}};

// Used when the first copy of the return is the nonresident main form. Types 2 and 4 have no
// parent here and are refused, while type 12, which the resident table refuses, hangs from it203;
// types 3 and 9 go under it203_att. Both tables share one length and one numbering, so a new form
// type needs its row at the same index in each. A row left out at the end is filled with zeros,
// which reads as having no parent.
const std::array<PrimeChainRow, PRIME_CHAIN_TYPES> NONRESIDENT_PRIME_CHAIN{{
    {0, 0, 0},                                                                        // 0
    {0, 0, 0},                                                                        // 1
    {0, 0, 0},                                                                        // 2
    {it203_att::TYPE, it203_att::minimum_tax, it203_att::minimum_tax},                // 3
    {0, 0, 0},                                                                        // 4
    {it203::TYPE, it203::city_earnings_tax, it203::city_earnings_tax},                // 5
    {it203::TYPE, it203::yonkers_earnings_tax, it203::yonkers_earnings_tax},          // 6
    {0, 0, 0},                                                                        // 7
    {it203::TYPE, it203::estimated_payments, it203::estimated_payments},              // 8
    {it203_att::TYPE, it203_att::other_state_credit, it203_att::other_state_credit},  // 9
    {it203::TYPE, it203::penalty, it203::penalty},                                    // 10
    {0, 0, 0},                                                                        // 11
    {it203::TYPE, it203::credits_attachment, it203::credits_attachment},              // 12
    {0, 0, 0},                                                                        // 13
}};

}  // namespace nytax
