#pragma once
// A small screen of the main-screen tables built in the test: pages of texts and fields
// added in order, each field with its own storage. Pages not given stay empty.
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "forms/screen_definition.h"
#include "support/test_program.h"
#include "ui/program.h"

namespace nytax::testing {

class ScreenFixture {
 public:
  explicit ScreenFixture(Program& program) : program_(program) {
    program_.screens.currentFields = program_.screens.menuFields.data();
    program_.screens.currentTexts = program_.screens.menuTexts.data();
    program_.screens.currentFieldStatus = program_.data.fieldStatus[0].data();
  }

  // Starts page `page`; later texts and fields belong to it.
  ScreenFixture& page(int page) {
    FormType& form = program_.formTypes[0];
    page_ = page;
    form.pageFirstField[page] = static_cast<uint8_t>(fieldCount_);
    form.pageFirstText[page] = static_cast<uint8_t>(textCount_);
    form.lastPage = static_cast<uint8_t>(page);
    return *this;
  }

  // A text item; `text` may hold the run and arrow codes.
  ScreenFixture& text(int row, int column, const std::string& text, int style = 0) {
    texts_.push_back(text);
    ScreenText& t = program_.screens.menuTexts[textCount_];
    t.row = static_cast<uint8_t>(row);
    t.column = static_cast<uint8_t>(column);
    t.style = static_cast<uint8_t>(style);
    t.text = texts_.back().c_str();
    program_.formTypes[0].pageLastText[page_] = static_cast<uint8_t>(textCount_);
    program_.formTypes[0].lastText = static_cast<uint8_t>(textCount_);
    ++textCount_;
    return *this;
  }

  // A field of `kind` (a letter, or a kind byte with its flags) and its storage, which
  // starts as the initial value of its kind. Returns the field's index.
  int field(int row, int column, uint8_t kind, int width) {
    storage_.emplace_back(static_cast<size_t>(width) + 8, 0);
    std::vector<uint8_t>& bytes = storage_.back();
    FieldDescriptor& f = program_.screens.menuFields[fieldCount_];
    f.row = static_cast<uint8_t>(row);
    f.column = static_cast<uint8_t>(column);
    f.kind = kind;
    f.width = static_cast<uint8_t>(width);
    f.storage = bytes.data();
    const char letter = "ABYIN$%Z@"[kind & 0x0F];
    if (letter == 'A') std::memset(bytes.data(), ' ', static_cast<size_t>(width));
    if (letter == 'B') bytes[0] = ' ';
    if (letter == 'Y') bytes[0] = '_';
    program_.formTypes[0].pageLastField[page_] = static_cast<uint8_t>(fieldCount_);
    program_.formTypes[0].lastField = static_cast<uint8_t>(fieldCount_);
    return fieldCount_++;
  }

  FieldDescriptor& descriptor(int field) { return program_.screens.menuFields[field]; }
  uint8_t* storage(int field) { return descriptor(field).storage; }
  int32_t longAt(int field) {
    const uint8_t* p = storage(field);
    return static_cast<int32_t>(p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24);
  }
  void setLong(int field, int32_t value) {
    auto v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) storage(field)[i] = static_cast<uint8_t>(v >> (8 * i));
  }
  std::string textAt(int field) {
    return std::string(reinterpret_cast<const char*>(storage(field)), descriptor(field).width);
  }
  void setText(int field, const std::string& text) {
    std::memcpy(storage(field), text.c_str(), text.size() + 1);
  }
  void setStatus(int field, uint8_t status) { program_.data.fieldStatus[0][field] = status; }

 private:
  Program& program_;
  int page_ = 0;
  int fieldCount_ = 0;
  int textCount_ = 0;
  std::deque<std::string> texts_;
  std::deque<std::vector<uint8_t>> storage_;
};

// The kind byte of a kind letter.
inline uint8_t kindOf(char letter) {
  return static_cast<uint8_t>(std::strchr("ABYIN$%Z@", letter) - "ABYIN$%Z@");
}

// Rows `first`..`last` of the screen, joined by newlines, trailing blanks cut.
inline std::string screenRows(const TestProgram& test, int first, int last) {
  std::string out;
  for (int row = first; row <= last; ++row) {
    std::string line = test.screenRow(row);
    line.erase(line.find_last_not_of(' ') + 1);
    out += line;
    if (row < last) out += '\n';
  }
  return out;
}

}  // namespace nytax::testing
