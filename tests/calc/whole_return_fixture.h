#pragma once
// Whole returns for the recalculation tests: supporting copies attached to lines of other
// copies as the Supp key leaves them, and screen files whose fields follow the storage
// layout, so that copies of a multi-copy type take turns through the work file.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "calc/supporting_form_fixture.h"
#include "support/return_builder.h"

namespace nytax::testing {

class WholeReturnTest : public SupportingFormTest {
 protected:
  WholeReturnTest() {
    EXPECT_EQ(program().files().create("C:\\TEMP!.S89", program().workFile), platform::DOS_OK);
  }

  // Gives the type a screen file drawn from its layout and room for `maxCopies` copies.
  void giveScreenFile(int formType, const char* name, int maxCopies) {
    FormType& type = program().formTypes[formType];
    type.fileName = name;
    type.maxCopies = static_cast<uint8_t>(maxCopies);
    test().writeFile(std::string(name) + ".S89", layoutScreenFile(formType));
  }

  int attach(int formType, int parent, int parentField) {
    const int index = attachCopy(program(), formType, parent, parentField);
    EXPECT_GT(index, 0);
    return index;
  }
  void useCopy(int index) { ASSERT_EQ(testing::useCopy(program(), index), 1); }

  struct Line {
    int row;
    Money value;
  };
  // Every listed line of the type's resident copy holds its value.
  void expectLines(int formType, std::initializer_list<Line> lines) {
    for (const Line& line : lines) {
      EXPECT_EQ(money(formType, line.row), line.value) << formType << ":" << line.row;
    }
  }
};

}  // namespace nytax::testing
