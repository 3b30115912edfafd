#pragma once
// A return on the headless program whose supporting form types can page through their save
// areas, with accessors that make a type current before they touch its values.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "forms/form_catalogue.h"
#include "forms/form_fields.h"
#include "forms/form_lines.h"
#include "forms/screen_definition.h"
#include "support/test_program.h"
#include "ui/program.h"

namespace nytax::testing {

class SupportingFormTest : public ::testing::Test {
 protected:
  SupportingFormTest() {
    Program& p = program();
    setBuiltInDataSizes(p.formTypes);
    // Save areas of types 2 to 13 one after the other, as the memory plan lays them out.
    uint32_t offset = 0;
    for (int type = 2; type <= 13; ++type) {
      p.formTypes[type].pagedData = offset;
      offset += p.formTypes[type].dataSize;
    }
    p.data.pagingBlock.assign(offset, 0);
    p.copies[0].formType = FORM_RESIDENT;
    p.options.roundToDollars = 'N';
    setChar(FORM_RESIDENT, lines::it201::filing_status, '1');
  }

  Program& program() { return test_.program(); }
  TestProgram& test() { return test_; }

  void setMoney(int type, int row, Money value) {
    selectFormType(program(), type);
    writeMoney(program(), type, row, value);
  }
  Money money(int type, int row) {
    selectFormType(program(), type);
    return readMoney(program(), type, row);
  }
  void setShort(int type, int row, int16_t value) {
    selectFormType(program(), type);
    writeShort(program(), type, row, value);
  }
  int16_t shortAt(int type, int row) {
    selectFormType(program(), type);
    return readShort(program(), type, row);
  }
  void setChar(int type, int row, char value) {
    selectFormType(program(), type);
    writeChar(program(), type, row, value);
  }
  char charAt(int type, int row) {
    selectFormType(program(), type);
    return readChar(program(), type, row);
  }
  void setText(int type, int row, std::string_view text) {
    selectFormType(program(), type);
    writeText(program(), type, row, text);
  }
  // Marks the line as left alone: overridden by the user.
  void overrideLine(int type, int row) {
    const int statusType = type == FORM_NONRESIDENT ? FORM_RESIDENT : type;
    program().data.fieldStatus[statusType][row] = STATUS_OVERRIDE;
  }
  void giveCopies(int type, int count = 1) {
    program().formTypes[type].copyCount = static_cast<uint8_t>(count);
  }

 private:
  TestProgram test_;
};

}  // namespace nytax::testing
