#pragma once
// The copies of the open return.
#include <array>
#include <cstdint>

namespace nytax {

constexpr int MAX_COPIES = 100;

struct FormCopy {
  uint8_t formType = 0;
  uint8_t copyNumber = 0;
  uint8_t parentType = 0;
  uint8_t parentCopyNumber = 0;
  uint8_t parentField = 0;
  uint8_t secondParentField = 0;
  std::array<char, 4> lineLabel{};
  int16_t nextCopy = 0;
  uint8_t depth = 0;
  std::array<char, 21> copyName{};
  int16_t firstChild = -1;
  int16_t prevSibling = -1;
  int16_t nextSibling = -1;
  int32_t workOffset = -1;
};
// Size of a FormCopy where it reaches a file, serialised field by field.
constexpr int FORM_COPY_BYTES = 44;

struct FormCopyTable {
  std::array<FormCopy, MAX_COPIES> copies{};
  int lastCopyIndex = 0;
  FormCopy& operator[](int i) { return copies[i]; }
  const FormCopy& operator[](int i) const { return copies[i]; }
};

}  // namespace nytax
