// Reading a screen definition file into the screen tables of its form type.
//
// The file is read completely and checked against the tables' capacities and, for a form,
// against its storage layout (a row for every field, with room for its value) before
// anything reaches the tables. A file that does not fit, or that ends inside a record,
// leaves the tables, the pools, the storage bindings and the form type's page summary
// exactly as they were: the form whose tables are resident keeps working.
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "forms/byte_reader.h"
#include "forms/field_kinds.h"
#include "forms/field_storage.h"
#include "forms/form_store.h"
#include "forms/message_numbers.h"
#include "forms/screen_definition.h"
#include "forms/storage_layout.h"

namespace nytax {
namespace {

constexpr uint8_t PAGE_MARKER = '-';
constexpr uint8_t TEXT_RECORD = 'T';
constexpr uint8_t END_OF_RECORD = 0xFF;

struct ParsedField {
  FieldDescriptor entry;  // lineLabel and storage unset
  int labelOffset = -1;   // in the parsed labels, -1 for none
};

struct ParsedText {
  ScreenText entry;  // text unset
  int textOffset = 0;
};

// What the tables may take from one file.
struct Limits {
  size_t fields = 0;
  size_t texts = 0;
  size_t labelBytes = 0;
  int layoutRows = -1;  // -1: fields are bound by their dialogs, no layout to fit
};

struct ParsedScreen {
  int formType = 0;
  Limits limits;
  std::vector<ParsedField> fields;
  std::vector<ParsedText> texts;
  std::string textPool;
  std::string labels;
  std::array<uint8_t, PAGE_COUNT> pageFirstField{};
  std::array<uint8_t, PAGE_COUNT> pageLastField{};
  std::array<uint8_t, PAGE_COUNT> pageFirstText{};
  std::array<uint8_t, PAGE_COUNT> pageLastText{};
  int page = 0;
  int lastPage = 0;
};

// Bytes up to the next 0xFF added to `bytes`; false when the file ends first.
bool readUntilEndOfRecord(ByteReader& reader, std::string& bytes) {
  return reader.appendUntil(END_OF_RECORD, bytes);
}

bool readPageMarker(ByteReader& reader, ParsedScreen& screen) {
  uint8_t page = 0;
  if (!reader.next(page) || page >= PAGE_COUNT) return false;
  screen.page = page;
  screen.lastPage = page;
  screen.pageFirstField[page] = static_cast<uint8_t>(screen.fields.size());
  screen.pageFirstText[page] = static_cast<uint8_t>(screen.texts.size());
  return true;
}

// The text goes straight to the end of the pool.
bool readTextRecord(ByteReader& reader, ParsedScreen& screen, const ScreenText& head) {
  const auto start = static_cast<int>(screen.textPool.size());
  if (!readUntilEndOfRecord(reader, screen.textPool)) return false;
  if (screen.texts.size() >= screen.limits.texts) return false;
  if (screen.textPool.size() + 1 > TEXT_POOL_SIZE) return false;
  screen.pageLastText[screen.page] = static_cast<uint8_t>(screen.texts.size());
  screen.texts.push_back({head, start});
  screen.textPool += '\0';
  return true;
}

// A form field must have a row of the layout with room for its value.
bool fitsLayout(const ParsedScreen& screen, const FieldDescriptor& field) {
  if (screen.limits.layoutRows < 0) return true;
  const int row = static_cast<int>(screen.fields.size());
  if (row >= screen.limits.layoutRows) return false;
  return kindValueSize(field.kind, field.width) <= fieldRoom(screen.formType, row);
}

bool readFieldTail(ByteReader& reader, ParsedScreen& screen, ParsedField& field) {
  uint8_t support = 0;
  if (!reader.next(support)) return false;
  if (support == END_OF_RECORD) return true;
  field.entry.supportType = support;
  // The label goes straight to the end of the labels.
  const auto start = static_cast<int>(screen.labels.size());
  if (!readUntilEndOfRecord(reader, screen.labels)) return false;
  if (static_cast<int>(screen.labels.size()) == start) return true;
  if (screen.labels.size() + 1 > screen.limits.labelBytes) return false;
  field.labelOffset = start;
  screen.labels += '\0';
  return true;
}

bool readFieldRecord(ByteReader& reader, ParsedScreen& screen, const ScreenText& head,
                     uint8_t kindLetter) {
  uint8_t skip = 0;
  uint8_t width = 0;
  if (!reader.next(skip) || !reader.next(width)) return false;
  ParsedField field;
  field.entry.row = head.row;
  field.entry.column = head.column;
  field.entry.kind = kindCodeOfLetter(kindLetter);
  if (head.style == '1') field.entry.kind |= FIELD_CALCULATED;
  if (skip == 'Y') field.entry.kind |= FIELD_SKIP;
  field.entry.width = width;
  if (!readFieldTail(reader, screen, field)) return false;
  if (screen.fields.size() >= screen.limits.fields) return false;
  if (!fitsLayout(screen, field.entry)) return false;
  screen.pageLastField[screen.page] = static_cast<uint8_t>(screen.fields.size());
  screen.fields.push_back(field);
  return true;
}

// One record after its first byte; false when it ends early or does not fit.
bool readRecord(ByteReader& reader, ParsedScreen& screen, uint8_t first) {
  if (first == PAGE_MARKER) return readPageMarker(reader, screen);
  ScreenText head;
  uint8_t kindLetter = 0;
  head.row = first;
  if (!reader.next(head.column) || !reader.next(head.style) || !reader.next(kindLetter)) {
    return false;
  }
  if (kindLetter == TEXT_RECORD) return readTextRecord(reader, screen, head);
  return readFieldRecord(reader, screen, head, kindLetter);
}

bool readScreen(ByteReader& reader, ParsedScreen& screen) {
  uint8_t first = 0;
  while (reader.next(first)) {
    if (!readRecord(reader, screen, first)) return false;
  }
  return !reader.failed() && !screen.fields.empty() && !screen.texts.empty();
}

// Where the type's labels go: where they went the first time, or the pool's free part.
int labelStartOf(const FormStore& forms, int formType) {
  const char* start = forms.formTypes[formType].labelPoolStart;
  if (start == nullptr) return forms.screens.labelPoolFree;
  return static_cast<int>(start - forms.screens.labelPool.data());
}

// Room for the type's labels. Read again, they must stay within the place they had, so
// that the labels of the types loaded after it are kept.
size_t labelRoomOf(const FormStore& forms, int formType) {
  const int start = labelStartOf(forms, formType);
  if (forms.formTypes[formType].labelPoolStart == nullptr) return LABEL_POOL_SIZE - start;
  int end = forms.screens.labelPoolFree;
  for (int t = 0; t < FORM_TYPE_COUNT; ++t) {
    const char* other = forms.formTypes[t].labelPoolStart;
    if (t == formType || other == nullptr) continue;
    const int otherStart = static_cast<int>(other - forms.screens.labelPool.data());
    if (otherStart > start && otherStart < end) end = otherStart;
  }
  return end > start ? end - start : 0;
}

Limits limitsOf(const FormStore& forms, int formType) {
  Limits limits;
  const bool mainScreen = formType == FORM_MAIN_SCREEN;
  limits.fields = mainScreen ? MENU_FIELD_CAPACITY : FORM_FIELD_CAPACITY;
  limits.texts = mainScreen ? MENU_TEXT_CAPACITY : FORM_TEXT_CAPACITY;
  limits.labelBytes = labelRoomOf(forms, formType);
  limits.layoutRows = mainScreen ? -1 : layoutRowCount(formType);
  return limits;
}

void storeLabels(FormStore& forms, const ParsedScreen& screen) {
  FormType& type = forms.formTypes[screen.formType];
  ScreenTables& tables = forms.screens;
  const int start = labelStartOf(forms, screen.formType);
  std::memcpy(tables.labelPool.data() + start, screen.labels.data(), screen.labels.size());
  if (type.labelPoolStart == nullptr) {
    type.labelPoolStart = tables.labelPool.data() + start;
    tables.labelPoolFree = start + static_cast<int>(screen.labels.size());
  }
}

void storeTexts(FormStore& forms, const ParsedScreen& screen) {
  const bool mainScreen = screen.formType == FORM_MAIN_SCREEN;
  ScreenTables& tables = forms.screens;
  char* pool = mainScreen ? tables.menuTextPool.data() : tables.textPool.data();
  ScreenText* texts = mainScreen ? tables.menuTexts.data() : tables.formTexts.data();
  // The pool is bytes, each text of it with its own terminator.
  // NOLINTNEXTLINE(bugprone-not-null-terminated-result)
  std::memcpy(pool, screen.textPool.data(), screen.textPool.size());
  for (size_t i = 0; i < screen.texts.size(); ++i) {
    texts[i] = screen.texts[i].entry;
    texts[i].text = pool + screen.texts[i].textOffset;
  }
}

// The field entries keep the storage their binding gave them.
void storeFields(FormStore& forms, const ParsedScreen& screen, const char* labels) {
  const bool mainScreen = screen.formType == FORM_MAIN_SCREEN;
  ScreenTables& tables = forms.screens;
  FieldDescriptor* fields = mainScreen ? tables.menuFields.data() : tables.formFields.data();
  if (!mainScreen) bindFieldStorage(forms, screen.formType);
  for (size_t i = 0; i < screen.fields.size(); ++i) {
    const ParsedField& parsed = screen.fields[i];
    uint8_t* storage = fields[i].storage;
    fields[i] = parsed.entry;
    fields[i].lineLabel = parsed.labelOffset < 0 ? nullptr : labels + parsed.labelOffset;
    fields[i].storage = storage;
  }
}

void storeScreen(FormStore& forms, const ParsedScreen& screen) {
  FormType& type = forms.formTypes[screen.formType];
  storeLabels(forms, screen);
  storeTexts(forms, screen);
  storeFields(forms, screen, type.labelPoolStart);
  type.pageFirstField = screen.pageFirstField;
  type.pageLastField = screen.pageLastField;
  type.pageFirstText = screen.pageFirstText;
  type.pageLastText = screen.pageLastText;
  type.lastPage = static_cast<uint8_t>(screen.lastPage);
  type.lastField = static_cast<uint8_t>(screen.fields.size() - 1);
  type.lastText = static_cast<uint8_t>(screen.texts.size() - 1);
}

// Names without a drive or folder are program data files: the current folder first, then
// the installed data folder.
int openScreenFile(platform::DosFiles& files, std::string_view path, int& handle) {
  if (path.find_first_of(":\\/") == std::string_view::npos) {
    return files.openDataFile(path, handle);
  }
  return files.open(path, platform::OpenMode::Read, handle);
}

}  // namespace

bool parseScreenFile(FormStore& forms, int formType, std::string_view path) {
  platform::DosFiles& files = forms.files();
  int handle = -1;
  if (openScreenFile(files, path, handle) != platform::DOS_OK) return false;
  forms.notices->showMessage(MESSAGE_WORKING);

  ParsedScreen screen;
  screen.formType = formType;
  const FormType& type = forms.formTypes[formType];
  screen.pageFirstField = type.pageFirstField;
  screen.pageLastField = type.pageLastField;
  screen.pageFirstText = type.pageFirstText;
  screen.pageLastText = type.pageLastText;
  screen.limits = limitsOf(forms, formType);
  screen.fields.reserve(screen.limits.fields);
  screen.texts.reserve(screen.limits.texts);
  screen.textPool.reserve(TEXT_POOL_SIZE);
  ByteReader reader(files, handle);
  const bool complete = readScreen(reader, screen);
  files.close(handle);
  if (!complete) {
    forms.notices->showMessage(formType == FORM_MAIN_SCREEN ? MESSAGE_MAIN_SCREEN_MISSING
                                                            : MESSAGE_SCREEN_NOT_AVAILABLE);
    return false;
  }
  storeScreen(forms, screen);
  return true;
}

}  // namespace nytax
