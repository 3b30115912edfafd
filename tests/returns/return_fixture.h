#pragma once
// A small return for the return-file tests: a resident main form (type 1), a supporting
// form with several copies (type 2) and statements (type 7), each drawn from a screen file
// written into drive C whose fields follow the storage layout with every kind the forms
// use. Copies are added and filled the way the form-entry screens leave them.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "forms/field_kinds.h"
#include "forms/form_copies.h"
#include "forms/screen_definition.h"
#include "forms/storage_layout.h"
#include "returns/return_file.h"
#include "support/form_store_fixture.h"
#include "support/screen_file_builder.h"
#include "support/test_program.h"

namespace nytax::testing {

constexpr int SUPPORT_TYPE = 2;
constexpr int STATEMENT_TYPE = 7;

// Fields for the first `rows` layout rows of a form type, the kind chosen by the room the
// row has: one byte gives a character or a yes/no, two a short integer, four an amount,
// more a text filling the room.
inline std::string fixtureScreenFile(int formType, int rows) {
  ScreenFileBuilder builder;
  constexpr int FIELDS_PER_PAGE = 18;
  builder.text(1, 1, 0, "TEST FORM");
  for (int row = 0; row < rows; ++row) {
    if (row % FIELDS_PER_PAGE == 0) builder.page(static_cast<uint8_t>(row / FIELDS_PER_PAGE + 1));
    FieldRecord field;
    field.row = static_cast<uint8_t>(3 + row % FIELDS_PER_PAGE);
    field.column = 20;
    const int room = fieldRoom(formType, row);
    EXPECT_GT(room, 0) << "type " << formType << " row " << row;
    if (room == 1) {
      field.kind = row % 2 ? 'Y' : 'B';
      field.width = 1;
    } else if (room == 2 || room == 3) {
      field.kind = 'I';
      field.width = 5;
    } else if (room == 4) {
      const char kinds[] = {'$', 'N', '%', 'Z', '@'};
      field.kind = kinds[row % 5];
      field.width = 10;
    } else {
      field.kind = 'A';
      field.width = static_cast<uint8_t>(std::min(room - 1, 40));
    }
    field.calculated = row % 7 == 3;
    builder.field(field);
  }
  return builder.bytes();
}

// Copy 0, the only copy, a blank main form of `formType` with its screen tables loaded.
inline void startBlankMainForm(Program& program, int formType) {
  FormCopy main;
  main.formType = static_cast<uint8_t>(formType);
  main.copyNumber = 1;
  std::memcpy(main.lineLabel.data(), "   ", 4);
  std::memset(main.copyName.data(), ' ', 20);
  program.copies[0] = main;
  program.copies.lastCopyIndex = 0;
  EXPECT_EQ(loadScreenDefinition(program, formType), 1);
  initCopyData(program, formType);
}

class ReturnFixture {
 public:
  static constexpr int MAIN_ROWS = 117;
  static constexpr int SUPPORT_ROWS = 12;
  static constexpr int STATEMENT_ROWS = 12;

  explicit ReturnFixture(std::map<std::string, std::string> environment = {})
      : test_(std::move(environment)), program_(test_.program()) {
    nameFormType(program_, 1, "RES", "Resident return", 1);
    nameFormType(program_, SUPPORT_TYPE, "SUPP", "Supporting form", 5);
    nameFormType(program_, STATEMENT_TYPE, "STMT", "Statement", 10);
    nameFormType(program_, 3, "MIN", "Minimum tax", 1);
    nameFormType(program_, 11, "NONRES", "Nonresident return", 1);
    nameFormType(program_, 12, "NRCR", "Nonresident credits", 1);
    planFormMemory(program_);
    test_.writeFile("RES.S89", fixtureScreenFile(1, MAIN_ROWS));
    test_.writeFile("SUPP.S89", fixtureScreenFile(SUPPORT_TYPE, SUPPORT_ROWS));
    test_.writeFile("STMT.S89", fixtureScreenFile(STATEMENT_TYPE, STATEMENT_ROWS));
    test_.writeFile("MIN.S89", fixtureScreenFile(3, layoutRowCount(3)));
    test_.writeFile("NONRES.S89", fixtureScreenFile(11, layoutRowCount(11)));
    test_.writeFile("NRCR.S89", fixtureScreenFile(12, layoutRowCount(12)));
    EXPECT_EQ(program_.files().create("C:\\TEMP!.S89", program_.workFile), platform::DOS_OK);
    clearReturn(program_);
    startMainForm();
  }

  Program& program() { return program_; }
  TestProgram& test() { return test_; }

  // Copy 0, a blank main form of type 1 (resident) or 11 (nonresident).
  void startMainForm(int formType = 1) { startBlankMainForm(program_, formType); }

  // Attaches a new copy of `formType` to field `parentField` of copy `parent`.
  int addCopy(int formType, int parent, int parentField, const char* label) {
    const int index = ++program_.copies.lastCopyIndex;
    FormType& type = program_.formTypes[formType];
    FormCopy& parentCopy = program_.copies[parent];
    FormCopy copy;
    copy.formType = static_cast<uint8_t>(formType);
    copy.copyNumber = ++type.copyCount;
    copy.parentType = parentCopy.formType;
    copy.parentCopyNumber = parentCopy.copyNumber;
    copy.parentField = static_cast<uint8_t>(parentField);
    copy.secondParentField = static_cast<uint8_t>(parentField);
    std::strncpy(copy.lineLabel.data(), label, 3);
    copy.nextCopy = static_cast<int16_t>(index);
    copy.depth = static_cast<uint8_t>(parentCopy.depth + 1);
    std::memset(copy.copyName.data(), ' ', 20);
    if (type.copyCount == 1) {
      type.firstCopy = static_cast<uint8_t>(index);
    } else {
      program_.copies[type.lastCopy].nextCopy = static_cast<int16_t>(index);
    }
    type.lastCopy = static_cast<uint8_t>(index);
    if (parentCopy.firstChild < 0) {
      parentCopy.firstChild = static_cast<int16_t>(index);
    } else {
      int sibling = parentCopy.firstChild;
      while (program_.copies[sibling].nextSibling >= 0)
        sibling = program_.copies[sibling].nextSibling;
      program_.copies[sibling].nextSibling = static_cast<int16_t>(index);
      copy.prevSibling = static_cast<int16_t>(sibling);
    }
    program_.copies[index] = copy;
    const bool first = type.residentCopy == 0;
    makeCurrent(index);
    if (first) initCopyData(program_, formType);
    makeCurrent(parent);
    program_.screens.currentFieldStatus[parentField] = static_cast<uint8_t>(index);
    return index;
  }

  // Makes copy `index` current: its type's tables and its values in the data area.
  void makeCurrent(int index) {
    const int formType = program_.copies[index].formType;
    ASSERT_EQ(loadScreenDefinition(program_, formType), 1);
    ASSERT_EQ(switchResidentCopy(program_, formType, index), 1);
  }

  FieldDescriptor& field(int index, int row) {
    makeCurrent(index);
    return program_.screens.currentFields[row];
  }
  uint8_t& status(int index, int row) {
    makeCurrent(index);
    return program_.screens.currentFieldStatus[row];
  }
  void setText(int index, int row, const std::string& text) {
    FieldDescriptor& f = field(index, row);
    ASSERT_EQ(kindLetterOf(f.kind), 'A');
    std::memset(f.storage, ' ', f.width);
    std::memcpy(f.storage, text.data(), std::min<size_t>(text.size(), f.width));
    f.storage[f.width] = 0;
  }
  void setAmount(int index, int row, int32_t value) {
    FieldDescriptor& f = field(index, row);
    ASSERT_EQ(kindValueSize(f.kind, f.width), 4);
    platform::putUint32(f.storage, static_cast<uint32_t>(value));
  }

  // The first row of copy `index`'s type whose kind letter is `letter`.
  int rowOfKind(int index, char letter) {
    makeCurrent(index);
    const FormType& type = program_.formTypes[program_.copies[index].formType];
    for (int row = 0; row <= type.lastField; ++row) {
      if (kindLetterOf(program_.screens.currentFields[row].kind) == letter) return row;
    }
    ADD_FAILURE() << "no field of kind " << letter;
    return 0;
  }

  // The values and FieldStatus bytes of copy `index`, as the copy holds them.
  std::string copyBytes(int index) {
    makeCurrent(index);
    const FormType& type = program_.formTypes[program_.copies[index].formType];
    std::string bytes(reinterpret_cast<const char*>(program_.screens.currentData), type.dataSize);
    bytes.append(reinterpret_cast<const char*>(program_.screens.currentFieldStatus),
                 type.lastField + 1u);
    return bytes;
  }

 private:
  TestProgram test_;
  Program& program_;
};

}  // namespace nytax::testing
