// The federal field table against the priming map: every federal field priming reads has
// a name and a caption, of a kind that suits what priming does with it, and no other
// field is named.
#include "returns/federal_fields.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <utility>

#include "forms/storage_layout.h"
#include "returns/federal_field_table.h"
#include "returns/prime_map.h"

namespace nytax {
namespace {

// The kind a federal field must have for what the priming map's row does with it, and the
// characters of a code it compares.
struct ReadAs {
  char kind;
  int codeLength;
};

ReadAs readAs(char rowKind) {
  switch (rowKind) {
    case 'A':
    case 'B':
    case 'I':
      return {rowKind, 0};
    case 'S':
    case 'T':
      return {'A', 2};
    case 'L':
      return {'A', 9};
    default:  // '$', and the amounts withheld 'W' and 'C'
      return {'$', 0};
  }
}

TEST(FederalFields, NameEveryFieldPrimingReadsWithAKindThatSuitsIt) {
  std::set<std::pair<int, int>> read;
  for (int i = 0; i < PRIME_MAP_ROWS; ++i) {
    const PrimeMapRow& row = PRIME_MAP[i];
    read.insert({row.federalForm, row.federalField});
    const std::string where = "federal form " + std::to_string(row.federalForm) + " field " +
                              std::to_string(row.federalField);
    const FederalFieldEntry* field = findFederalField(row.federalForm, row.federalField);
    ASSERT_NE(field, nullptr) << where;
    EXPECT_NE(findFederalForm(row.federalForm), nullptr) << where;
    EXPECT_NE(std::string(field->caption), "") << where;
    const ReadAs wanted = readAs(row.kind);
    EXPECT_EQ(field->kind, wanted.kind) << where;
    if (wanted.codeLength > 0) {
      EXPECT_EQ(field->width, wanted.codeLength) << where;
    }
    // A text reaches its state lines whole, terminator included.
    if (row.kind == 'A') {
      for (const PrimeTarget& target : {row.resident, row.nonresident}) {
        EXPECT_LE(field->width + 1, fieldRoom(target.stateForm, target.stateField)) << where;
      }
    }
  }
  for (const FederalFieldEntry& field : FEDERAL_FIELDS) {
    EXPECT_TRUE(read.count({field.form, field.number}))
        << field.name << ": priming reads no field " << field.number << " of form " << field.form;
  }
  EXPECT_EQ(std::size(FEDERAL_FIELDS), read.size());
}

TEST(FederalFields, AreFoundByFormAndNumberOrName) {
  const FederalFormEntry* w2 = findFederalForm("w2");
  ASSERT_NE(w2, nullptr);
  EXPECT_EQ(w2->number, federal::w2::FORM);
  EXPECT_EQ(findFederalForm(federal::w2::FORM), w2);
  EXPECT_STREQ(w2->title, "Form W-2");

  const FederalFieldEntry* wages = findFederalField(federal::f1040::FORM, "wages");
  ASSERT_NE(wages, nullptr);
  EXPECT_EQ(wages->number, federal::f1040::wages);
  EXPECT_EQ(findFederalField(federal::f1040::FORM, federal::f1040::wages), wages);
  EXPECT_STREQ(wages->caption, "Line 7: wages, salaries, tips, etc.");
  // Names belong to their form: Form 1040A has its own wages line.
  EXPECT_EQ(findFederalField(federal::f1040a::FORM, "wages")->number, federal::f1040a::wages);

  EXPECT_EQ(findFederalForm("schedule_b"), nullptr);
  EXPECT_EQ(findFederalForm(3), nullptr);
  EXPECT_EQ(findFederalField(federal::f1040::FORM, "state_tax_withheld"), nullptr);
  EXPECT_EQ(findFederalField(federal::f1040::FORM, 3), nullptr);
}

}  // namespace
}  // namespace nytax
