#pragma once
// The form-type table: one record per catalogue line, indexed by form type.
#include <array>
#include <cstdint>

#include "forms/form_lines.h"

namespace nytax {

constexpr int FORM_TYPE_COUNT = 15;
constexpr int PAGE_COUNT = 25;
// Memory is planned and the screen cache filled in paragraphs of this many bytes.
constexpr uint32_t PARAGRAPH_BYTES = 16;

// Form types with a built-in role.
constexpr int FORM_MAIN_SCREEN = formType(FormKind::MAIN_SCREEN);
constexpr int FORM_RESIDENT = formType(FormKind::IT201);
constexpr int FORM_NONRESIDENT = formType(FormKind::IT203);
constexpr int FORM_STATEMENT = formType(FormKind::STATEMENT);

// Types 1 and 11, the main forms, whose values stay in the resident area.
constexpr bool isMainForm(int formType) {
  return formType == FORM_RESIDENT || formType == FORM_NONRESIDENT;
}

// A place in the screen cache of the paging block: `valid` false means the type's screen
// tables are not cached.
struct CacheAddress {
  bool valid = false;
  uint32_t offset = 0;  // byte offset in the paging block
};

struct FormType {
  const char* fileName = nullptr;  // in the catalogue's file-name pool
  const char* title = nullptr;     // in the catalogue's title pool
  std::array<char, 10> printFormId{};
  int16_t sequenceNumber = 0;
  uint8_t maxCopies = 0;
  uint8_t copyCount = 0;
  uint8_t firstCopy = 0;
  uint8_t lastCopy = 0;
  uint8_t residentCopy = 0;
  uint8_t lastPage = 0;
  std::array<uint8_t, PAGE_COUNT> pageFirstField{};
  std::array<uint8_t, PAGE_COUNT> pageLastField{};
  std::array<uint8_t, PAGE_COUNT> pageFirstText{};
  std::array<uint8_t, PAGE_COUNT> pageLastText{};
  uint8_t lastField = 0;
  uint8_t lastText = 0;
  CacheAddress cachedTextPool;
  CacheAddress cachedTexts;
  CacheAddress cachedFields;
  uint32_t pagedData = 0;  // offset of the type's save area in the paging block
  uint16_t dataSize = 0;
  const char* labelPoolStart = nullptr;
  uint16_t textPoolSize = 0;
};

// The catalogue's pools: file names and titles, each text with its terminator.
constexpr int FILE_NAME_POOL_SIZE = 220;
constexpr int TITLE_POOL_SIZE = 600;

struct FormTypeTable {
  std::array<FormType, FORM_TYPE_COUNT> types{};
  std::array<char, FILE_NAME_POOL_SIZE> fileNamePool{};
  std::array<char, TITLE_POOL_SIZE> titlePool{};
  FormType& operator[](int t) { return types[t]; }
  const FormType& operator[](int t) const { return types[t]; }
};

}  // namespace nytax
