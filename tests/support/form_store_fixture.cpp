/*
 * Prepares a program's form tables and paging block without a real start-up, and turns the
 * resulting state into text that tests can compare before and after an operation. `nameFormType`
 * and `planFormMemory` both set the built-in data sizes first, so they can be called in either
 * order. The text functions only read the program. They print addresses as well as values, so
 * their results are comparable only for the same program object within one run.
 */
#include "support/form_store_fixture.h"

#include "forms/form_catalogue.h"

namespace nytax::testing {

void nameFormType(Program& program, int formType, const char* fileName, const char* title,
                  int maxCopies) {
  setBuiltInDataSizes(program.formTypes);
  FormType& type = program.formTypes[formType];
  // Only the pointer is kept, so the name must outlive the program; a string literal does.
  type.fileName = fileName;
  type.title = title;
  type.maxCopies = static_cast<uint8_t>(maxCopies);
}

void planFormMemory(Program& program, uint32_t cacheParagraphs) {
  setBuiltInDataSizes(program.formTypes);
  uint32_t offset = 0;
  for (int t = 2; t <= 13; ++t) {
    program.formTypes[t].pagedData = offset;
    offset += program.formTypes[t].dataSize;
  }
  // Always adds a paragraph, even when the total divides evenly. The built-in sizes add up to
  // 4,734 bytes, which gives 295 + 1 = 296 paragraphs.
  const uint32_t dataParagraphs = offset / 16 + 1;
  // Replaces the whole block with zeros, so earlier saved copies are lost and pointers into the
  // old block must not be used again. With the default cache it is 3,296 * 16 = 52,736 bytes.
  program.data.pagingBlock.assign((dataParagraphs + cacheParagraphs) * 16, 0);
  program.data.cacheNext = dataParagraphs * 16;
  program.data.cacheFree = cacheParagraphs;
}

}  // namespace nytax::testing

#include <sstream>

namespace nytax::testing {
namespace {

template <typename Array>
void writeBytes(std::ostringstream& out, const Array& bytes) {
  // Going through `uint8_t` prints a char of 0x80 as 128 whether or not char is signed, and the
  // comma keeps 1, 23 apart from 12, 3.
  for (auto byte : bytes) out << static_cast<int>(static_cast<uint8_t>(byte)) << ',';
  out << '\n';
}

void writeFields(std::ostringstream& out, const FieldDescriptor* fields, int count) {
  for (int i = 0; i < count; ++i) {
    const FieldDescriptor& f = fields[i];
    // `int{}` prints small integers as numbers instead of characters. The casts to `const void*`
    // print where a label points, not its text, and also allow a null label.
    out << int{f.row} << ' ' << int{f.column} << ' ' << int{f.kind} << ' ' << int{f.width} << ' '
        << int{f.supportType} << ' ' << static_cast<const void*>(f.lineLabel) << ' '
        << static_cast<const void*>(f.storage) << '\n';
  }
}

void writeTexts(std::ostringstream& out, const ScreenText* texts, int count) {
  for (int i = 0; i < count; ++i) {
    const ScreenText& t = texts[i];
    out << int{t.row} << ' ' << int{t.column} << ' ' << int{t.style} << ' '
        << static_cast<const void*>(t.text) << '\n';
  }
}

}  // namespace

std::string screenStateOf(const Program& program, int formType) {
  std::ostringstream out;
  const ScreenTables& s = program.screens;
  const FormType& t = program.formTypes[formType];
  // Goes through the full capacity, not just the entries in use, so a stray write past the type's
  // last field or text shows up too.
  writeFields(out, s.formFields.data(), FORM_FIELD_CAPACITY);
  writeTexts(out, s.formTexts.data(), FORM_TEXT_CAPACITY);
  writeFields(out, s.menuFields.data(), MENU_FIELD_CAPACITY);
  writeTexts(out, s.menuTexts.data(), MENU_TEXT_CAPACITY);
  writeBytes(out, s.textPool);
  writeBytes(out, s.menuTextPool);
  writeBytes(out, s.labelPool);
  out << s.labelPoolFree << ' ' << s.screenTablesType << '\n';
  writeBytes(out, t.pageFirstField);
  writeBytes(out, t.pageLastField);
  writeBytes(out, t.pageFirstText);
  writeBytes(out, t.pageLastText);
  out << int{t.lastPage} << ' ' << int{t.lastField} << ' ' << int{t.lastText} << ' '
      << static_cast<const void*>(t.labelPoolStart) << ' ' << int{t.copyCount} << '\n';
  return out.str();
}

}  // namespace nytax::testing

namespace nytax::testing {

std::string residentTablesOf(const Program& program, int formType) {
  const FormType& type = program.formTypes[formType];
  const ScreenTables& tables = program.screens;
  std::ostringstream out;
  // `lastField` is an index, not a count, hence `<=`. Entries beyond it, perhaps left from a
  // larger form, are ignored here, unlike in `screenStateOf`.
  for (int i = 0; i <= type.lastField; ++i) {
    const FieldDescriptor& f = tables.formFields[i];
    out << int{f.row} << ' ' << int{f.column} << ' ' << int{f.kind} << ' ' << int{f.width} << ' '
        << int{f.supportType} << ' ' << static_cast<const void*>(f.lineLabel) << ' '
        << (f.lineLabel ? f.lineLabel : "-") << ' ' << static_cast<const void*>(f.storage) << '\n';
  }
  for (int i = 0; i <= type.lastText; ++i) {
    const ScreenText& t = tables.formTexts[i];
    out << int{t.row} << ' ' << int{t.column} << ' ' << int{t.style} << ' '
        << static_cast<const void*>(t.text) << " [" << (t.text ? t.text : "") << "]\n";
  }
  return out.str();
}

}  // namespace nytax::testing
