/*
 * Checks the order in which the copies of a return are recomputed and which copy is left selected
 * afterwards. The tests build a return by hand, linking supporting copies to a main form in slot
 * 0, and enter amounts that one form passes on to another, so a wrong order shows up as a wrong
 * total. recalculateAll covers the whole return, recalculateChain climbs from one copy through its
 * parents, and computeFormCopy handles a single copy.
 */
#include "calc/recalculation.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/supporting_form_fixture.h"
#include "forms/form_lines.h"

namespace nytax::testing {
namespace {

constexpr int F12 = lines::it203_att::TYPE;
constexpr int F13 = lines::it203b::TYPE;

class RecalculationTest : public SupportingFormTest {
 protected:
  // Appends a copy attached to a parent copy and links it into its type's chain.
  int addCopy(int formType, int parentType, int parentCopyNumber) {
    Program& p = program();
    const int index = ++p.copies.lastCopyIndex;
    FormType& type = p.formTypes[formType];
    FormCopy& copy = p.copies[index];
    copy.formType = static_cast<uint8_t>(formType);
    copy.copyNumber = static_cast<uint8_t>(++type.copyCount);
    copy.parentType = static_cast<uint8_t>(parentType);
    copy.parentCopyNumber = static_cast<uint8_t>(parentCopyNumber);
    // A copy whose nextCopy is its own index ends the chain. Adding a second copy redirects the
    // first one's link to it, which is why the old lastCopy has to be used before it is
    // overwritten below.
    copy.nextCopy = static_cast<int16_t>(index);
    if (type.copyCount == 1) {
      type.firstCopy = static_cast<uint8_t>(index);
    } else {
      p.copies[type.lastCopy].nextCopy = static_cast<int16_t>(index);
    }
    type.lastCopy = static_cast<uint8_t>(index);
    return index;
  }
  // Form 13 allocating $20,000 of wages: 50 of 200 days worked in the state.
  void fillDaysWorked() {
    // The share is (200 - 150) / 200 = 25 %, so 500,000 of the 2,000,000 cents count as New York
    // wages.
    setMoney(F13, lines::it203b::federal_wages, 2000000);
    setShort(F13, lines::it203b::total_days, 200);
    setShort(F13, lines::it203b::days_worked_outside, 150);
  }
};

TEST_F(RecalculationTest, SupportingCopiesComeBeforeAndAfterTheMainForm) {
  const int days = addCopy(F13, FORM_RESIDENT, 0);
  const int credits = addCopy(F12, FORM_RESIDENT, 0);
  fillDaysWorked();
  // Only the main form holds this amount, so its total of 2,003,000 needs both these 3,000 cents
  // and the 2,000,000 of wages from form 13.
  setMoney(FORM_RESIDENT, lines::it201::taxable_tax_refunds, 3000);
  setMoney(F12, lines::it203_att::accumulation_distribution_tax, 900);
  program().screen.blankAttribute = 0x17;

  recalculateAll(program());

  // The main form saw the wages form 13 wrote in the first pass.
  EXPECT_EQ(money(FORM_RESIDENT, lines::it201::total_income), 2003000);
  // The second pass ends with the last copy, which is left selected.
  EXPECT_EQ(program().screens.pagedType, F12);
  EXPECT_EQ(program().formTypes[F12].residentCopy, credits);
  EXPECT_EQ(program().formTypes[F13].residentCopy, days);
  EXPECT_EQ(money(F12, lines::it203_att::accumulation_distribution_tax_due), 900);
  // "Calculating..." was shown meanwhile and is cleared to the blank attribute.
  EXPECT_GT(test().console().presents, 0);
  EXPECT_EQ(test().screenRow(24).substr(0, 54), std::string(54, ' '));
  EXPECT_EQ(test().attributeAt(24, 4), 0x17);
  EXPECT_EQ(test().attributeAt(24, 54), 0x17);
}

TEST_F(RecalculationTest, MainFormAloneIsComputed) {
  setMoney(FORM_RESIDENT, lines::it201::wages, 123456);
  recalculateAll(program());
  EXPECT_EQ(money(FORM_RESIDENT, lines::it201::total_income), 123456);
  EXPECT_EQ(program().screens.pagedType, 0);
}

TEST_F(RecalculationTest, ChainRunsFromTheCopyUpToTheMainFormAndSelectsTheCopy) {
  // The fixture starts with a resident return; the top of this chain has to be the nonresident
  // form.
  program().copies[0].formType = FORM_NONRESIDENT;
  const int credits = addCopy(F12, FORM_NONRESIDENT, 0);
  const int days = addCopy(F13, F12, program().copies[credits].copyNumber);
  fillDaysWorked();
  setMoney(F12, lines::it203_att::accumulation_distribution_tax, 1000);
  setMoney(FORM_NONRESIDENT, lines::it203::federal_care_credit, 10000);

  recalculateChain(program(), days);

  EXPECT_EQ(money(F13, lines::it203b::new_york_wages), 500000);
  // Form 11 ran after form 13 and form 12: wages in both columns, 25 % of the tax
  // (170.25) and the other taxes of form 12.
  EXPECT_EQ(money(FORM_NONRESIDENT, lines::it203::total_income_federal), 2000000);
  EXPECT_EQ(money(FORM_NONRESIDENT, lines::it203::total_income_new_york), 500000);
  EXPECT_EQ(money(FORM_NONRESIDENT, lines::it203::other_state_taxes), 1000);
  // 17,025 for the state's share of the tax + 1,000 from form 12 = 18,025.
  EXPECT_EQ(money(FORM_NONRESIDENT, lines::it203::total_state_taxes), 18025);
  // The main form is computed last, yet the selection goes back to the copy the chain started
  // from.
  EXPECT_EQ(program().screens.pagedType, F13);
  EXPECT_EQ(program().formTypes[F13].residentCopy, days);
}

TEST_F(RecalculationTest, ChainOfTheMainFormComputesOnlyIt) {
  const int days = addCopy(F13, FORM_RESIDENT, 0);
  // Filled in so that computing form 13 by mistake would show as 500,000 instead of 0: the chain
  // climbs to parents and does not descend to attached copies.
  fillDaysWorked();
  setMoney(FORM_RESIDENT, lines::it201::wages, 5000);
  recalculateChain(program(), 0);
  EXPECT_EQ(money(FORM_RESIDENT, lines::it201::total_income), 5000);
  EXPECT_EQ(money(F13, lines::it203b::new_york_wages), 0);
  EXPECT_NE(program().formTypes[F13].residentCopy, days);
}

TEST_F(RecalculationTest, ChainStopsAtAParentThatIsNotInTheReturn) {
  const int days = addCopy(F13, 9, 1);  // form 9 has no copies
  fillDaysWorked();
  recalculateChain(program(), days);
  EXPECT_EQ(money(F13, lines::it203b::new_york_wages), 500000);
  // The walk ends at the missing parent instead of jumping to the main form, whose total therefore
  // stays 0.
  EXPECT_EQ(money(FORM_RESIDENT, lines::it201::total_income), 0);
  EXPECT_EQ(program().screens.pagedType, F13);
}

TEST_F(RecalculationTest, ComputeFormCopyDispatchesByTheCopysType) {
  const int credits = addCopy(F12, FORM_NONRESIDENT, 0);
  setMoney(F12, lines::it203_att::investment_credit, 40);
  setMoney(F12, lines::it203_att::solar_wind_energy_credit, 2);
  computeFormCopy(program(), credits);
  EXPECT_EQ(money(F12, lines::it203_att::total_credits), 42);

  // Forms 5 and 6 get their copy number: the entries of the second copy are carried.
  addCopy(5, FORM_RESIDENT, 0);
  const int secondCity = addCopy(5, FORM_RESIDENT, 0);
  // The first copy's entry is set beforehand to show that computing the second leaves it alone.
  // The carry entry is chosen by copy number 2, not by the index, which also counts the form 12
  // copy.
  program().carry.setCityEarningsCode(1, '1');
  setChar(5, 0, 'N');
  computeFormCopy(program(), secondCity);
  EXPECT_EQ(program().carry.cityEarningsCode(2), 'N');
  EXPECT_EQ(program().carry.cityEarningsCode(1), '1');
}

TEST_F(RecalculationTest, TypesWithoutAComputationChangeNothing) {
  const int other = addCopy(14, FORM_RESIDENT, 0);
  // Wages without a matching total: if the main form were computed by mistake, its total would
  // change and the comparison at the end would fail.
  setMoney(FORM_RESIDENT, lines::it201::wages, 5000);
  const auto resident = program().data.resident;
  const auto paged = program().data.paged;
  computeFormCopy(program(), other);
  program().copies[other].formType = FORM_MAIN_SCREEN;
  computeFormCopy(program(), other);
  // Indexes beyond either end of the copy table must be ignored as well.
  computeFormCopy(program(), MAX_COPIES);
  computeFormCopy(program(), -1);
  EXPECT_EQ(program().data.resident, resident);
  EXPECT_EQ(program().data.paged, paged);
}

}  // namespace
}  // namespace nytax::testing
