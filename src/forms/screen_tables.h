#pragma once
// The parsed screen definition of a form: input fields and fixed texts, their tables and
// pools, and which form type is current.
#include <array>
#include <cstdint>
#include <vector>

namespace nytax {

// Field kinds: the code in the low four bits of `kind`.
enum FieldKind : uint8_t {
  KIND_TEXT = 0,        // 'A'
  KIND_CHARACTER = 1,   // 'B'
  KIND_YES_NO = 2,      // 'Y'
  KIND_SHORT = 3,       // 'I'
  KIND_NUMBER = 4,      // 'N'
  KIND_MONEY = 5,       // '$'
  KIND_PERCENT = 6,     // '%'
  KIND_MONEY_ZERO = 7,  // 'Z'
  KIND_DECIMAL = 8,     // '@'
};
constexpr uint8_t KIND_MASK = 0x0F;
constexpr uint8_t FIELD_CALCULATED = 0x40;
constexpr uint8_t FIELD_SKIP = 0x80;

struct FieldDescriptor {
  uint8_t row = 0;
  uint8_t column = 0;
  uint8_t kind = 0;
  uint8_t width = 0;
  uint8_t supportType = 0;
  const char* lineLabel = nullptr;  // in the LabelPool, or null
  uint8_t* storage = nullptr;       // the value's place
};

struct ScreenText {
  uint8_t row = 0;
  uint8_t column = 0;
  uint8_t style = 0;
  const char* text = nullptr;  // in a text pool
};

// Capacities.
constexpr int FORM_FIELD_CAPACITY = 200;
constexpr int FORM_TEXT_CAPACITY = 200;
constexpr int MENU_FIELD_CAPACITY = 255;
constexpr int MENU_TEXT_CAPACITY = 255;
constexpr int TEXT_POOL_SIZE = 6000;
constexpr int LABEL_POOL_SIZE = 2200;
// In the screen cache's accounting a FieldDescriptor counts 9 bytes, a ScreenText 5.
constexpr int CACHED_FIELD_BYTES = 9;
constexpr int CACHED_TEXT_BYTES = 5;

// Data areas.
constexpr int RESIDENT_AREA_SIZE = 902;
constexpr int PAGED_AREA_SIZE = 1662;

// FieldStatus bits.
constexpr uint8_t STATUS_OVERRIDE = 0x80;
constexpr uint8_t STATUS_COPY_MASK = 0x7F;

struct ScreenTables {
  std::array<FieldDescriptor, FORM_FIELD_CAPACITY> formFields{};
  std::array<ScreenText, FORM_TEXT_CAPACITY> formTexts{};
  std::array<char, TEXT_POOL_SIZE> textPool{};
  std::array<FieldDescriptor, MENU_FIELD_CAPACITY> menuFields{};
  std::array<ScreenText, MENU_TEXT_CAPACITY> menuTexts{};
  std::array<char, TEXT_POOL_SIZE> menuTextPool{};
  std::array<char, LABEL_POOL_SIZE> labelPool{};
  int labelPoolFree = 0;  // the LabelPool's free position

  // Selection state.
  int screenTablesType = 0;
  FieldDescriptor* currentFields = nullptr;
  ScreenText* currentTexts = nullptr;
  uint8_t* currentFieldStatus = nullptr;
  uint8_t* currentData = nullptr;
  uint16_t currentDataSize = 0;
  int pagedType = 0;
};

// The data areas, the FieldStatus arrays and the paging block (save areas of the paged
// form types followed by the screen cache).
struct DataAreas {
  std::array<uint8_t, RESIDENT_AREA_SIZE> resident{};
  std::array<uint8_t, PAGED_AREA_SIZE> paged{};
  // One FieldStatus array per form type (1 and 11 share the one of type 1); index 0 is
  // the main-menu screen's.
  std::array<std::array<uint8_t, MENU_FIELD_CAPACITY>, 15> fieldStatus{};
  std::vector<uint8_t> pagingBlock;  // sized by the memory plan
  uint32_t cacheNext = 0;            // byte offset of the cache's free part
  uint32_t cacheFree = 0;            // its size in paragraphs
};

}  // namespace nytax
