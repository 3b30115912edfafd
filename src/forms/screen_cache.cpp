// The screen cache: the tables of form types that are not resident, kept in the paging
// block so that switching back to a form needs no disk access.
//
// A cached form takes one run of whole paragraphs: its used text pool, then its texts
// (5 bytes each: row, column, style, pool offset), then its fields (9 bytes each: row,
// column, kind, width, supporting type, label offset, storage offset). Offsets are 16-bit
// little-endian, 0xFFFF standing for no label or no storage. A form field's storage is
// always in its type's data area, so its offset from the area's start brings it back.
#include <cstdint>
#include <cstring>

#include "forms/data_areas.h"
#include "forms/form_store.h"
#include "forms/screen_definition.h"
#include "platform/little_endian.h"

namespace nytax {
namespace {

constexpr uint16_t NO_OFFSET = 0xFFFF;
// Where a cached field's storage offset stands: after row, column, kind, width, supporting
// type and label offset.
constexpr int STORAGE_OFFSET_IN_FIELD = 7;

void putOffset(uint8_t*& out, uint16_t value) {
  platform::putUint16(out, value);
  out += 2;
}

uint16_t takeOffset(const uint8_t*& in) {
  const uint16_t value = platform::getUint16(in);
  in += 2;
  return value;
}

// Offset of `pointer` within [base, base + size), or NO_OFFSET.
uint16_t offsetIn(const void* pointer, const void* base, size_t size) {
  const auto p = reinterpret_cast<uintptr_t>(pointer);
  const auto b = reinterpret_cast<uintptr_t>(base);
  if (pointer == nullptr || p < b || p >= b + size) return NO_OFFSET;
  return static_cast<uint16_t>(p - b);
}

template <typename T>
T* pointerAt(T* base, uint16_t offset) {
  return offset == NO_OFFSET ? nullptr : base + offset;
}

// Bytes of the text pool in use: up to the terminator of the last text.
uint16_t usedTextPool(const FormStore& forms, const FormType& type) {
  const ScreenTables& tables = forms.screens;
  const char* pool = tables.textPool.data();
  const char* last = tables.formTexts[type.lastText].text;
  const size_t start = last == nullptr ? 0 : static_cast<size_t>(last - pool);
  const void* end = std::memchr(pool + start, '\0', TEXT_POOL_SIZE - start);
  if (end == nullptr) return TEXT_POOL_SIZE;
  return static_cast<uint16_t>(static_cast<const char*>(end) - pool + 1);
}

uint32_t cachedBytes(const FormType& type) {
  return type.textPoolSize + (type.lastText + 1) * CACHED_TEXT_BYTES +
         (type.lastField + 1) * CACHED_FIELD_BYTES;
}

// Gives the type its place at the cache's free part when there is room; the place stays
// with the type for the whole run.
void reservePlace(FormStore& forms, FormType& type) {
  DataAreas& data = forms.data;
  const uint32_t paragraphs = (cachedBytes(type) + PARAGRAPH_BYTES - 1) / PARAGRAPH_BYTES;
  if (data.cacheFree < paragraphs) return;
  if (data.cacheNext + paragraphs * PARAGRAPH_BYTES > data.pagingBlock.size()) return;
  const uint32_t texts = data.cacheNext + type.textPoolSize;
  type.cachedTextPool = {true, data.cacheNext};
  type.cachedTexts = {true, texts};
  type.cachedFields = {true, texts + (type.lastText + 1) * CACHED_TEXT_BYTES};
  data.cacheNext += paragraphs * PARAGRAPH_BYTES;
  data.cacheFree -= paragraphs;
}

void storeTexts(FormStore& forms, const FormType& type, uint8_t* out) {
  const ScreenTables& tables = forms.screens;
  for (int i = 0; i <= type.lastText; ++i) {
    const ScreenText& text = tables.formTexts[i];
    *out++ = text.row;
    *out++ = text.column;
    *out++ = text.style;
    putOffset(out, offsetIn(text.text, tables.textPool.data(), TEXT_POOL_SIZE));
  }
}

void storeFields(FormStore& forms, int formType, const FormType& type, uint8_t* out) {
  const ScreenTables& tables = forms.screens;
  const uint8_t* area = dataAreaOf(forms, formType);
  for (int i = 0; i <= type.lastField; ++i) {
    const FieldDescriptor& field = tables.formFields[i];
    *out++ = field.row;
    *out++ = field.column;
    *out++ = field.kind;
    *out++ = field.width;
    *out++ = field.supportType;
    putOffset(out, offsetIn(field.lineLabel, tables.labelPool.data(), LABEL_POOL_SIZE));
    putOffset(out, offsetIn(field.storage, area, dataAreaSize(formType)));
  }
}

void loadTexts(FormStore& forms, const FormType& type, const uint8_t* in) {
  ScreenTables& tables = forms.screens;
  for (int i = 0; i <= type.lastText; ++i) {
    ScreenText& text = tables.formTexts[i];
    text.row = *in++;
    text.column = *in++;
    text.style = *in++;
    text.text = pointerAt<const char>(tables.textPool.data(), takeOffset(in));
  }
}

void loadFields(FormStore& forms, int formType, const FormType& type, const uint8_t* in) {
  ScreenTables& tables = forms.screens;
  uint8_t* area = dataAreaOf(forms, formType);
  for (int i = 0; i <= type.lastField; ++i) {
    FieldDescriptor& field = tables.formFields[i];
    field.row = *in++;
    field.column = *in++;
    field.kind = *in++;
    field.width = *in++;
    field.supportType = *in++;
    field.lineLabel = pointerAt<const char>(tables.labelPool.data(), takeOffset(in));
    field.storage = pointerAt(area, takeOffset(in));
  }
}

}  // namespace

void saveScreenToCache(FormStore& forms, int formType) {
  FormType& type = forms.formTypes[formType];
  type.textPoolSize = usedTextPool(forms, type);
  if (!type.cachedTextPool.valid) reservePlace(forms, type);
  if (!type.cachedTextPool.valid) return;
  uint8_t* block = forms.data.pagingBlock.data();
  std::memcpy(block + type.cachedTextPool.offset, forms.screens.textPool.data(), type.textPoolSize);
  storeTexts(forms, type, block + type.cachedTexts.offset);
  storeFields(forms, formType, type, block + type.cachedFields.offset);
}

void restoreScreenFromCache(FormStore& forms, int formType) {
  const FormType& type = forms.formTypes[formType];
  if (!type.cachedTextPool.valid) return;
  const uint8_t* block = forms.data.pagingBlock.data();
  std::memcpy(forms.screens.textPool.data(), block + type.cachedTextPool.offset, type.textPoolSize);
  loadTexts(forms, type, block + type.cachedTexts.offset);
  loadFields(forms, formType, type, block + type.cachedFields.offset);
}

uint8_t* fieldStorageOf(FormStore& forms, int formType, int row) {
  if (formType <= FORM_MAIN_SCREEN || formType >= FORM_TYPE_COUNT) return nullptr;
  const FormType& type = forms.formTypes[formType];
  if (row < 0 || row > type.lastField) return nullptr;
  if (forms.screens.screenTablesType == formType) return forms.screens.formFields[row].storage;
  if (!type.cachedTextPool.valid) return nullptr;
  const uint8_t* storage = forms.data.pagingBlock.data() + type.cachedFields.offset +
                           row * CACHED_FIELD_BYTES + STORAGE_OFFSET_IN_FIELD;
  return pointerAt(dataAreaOf(forms, formType), platform::getUint16(storage));
}

}  // namespace nytax
