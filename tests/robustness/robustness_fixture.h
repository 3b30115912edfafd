#pragma once
// Shared by the robustness tests: the files the build ships, the program started on the
// shipped forms, the message a failed read left on row 24, and checks that what a damaged
// file left in memory is a state the program can go on working with.
#include <array>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "forms/data_areas.h"
#include "forms/field_kinds.h"
#include "forms/form_copies.h"
#include "forms/form_type.h"
#include "forms/message_texts.h"
#include "forms/screen_definition.h"
#include "returns/field_record.h"
#include "returns/return_file.h"
#include "startup/startup.h"
#include "support/test_program.h"
#include "ui/program.h"
#include "ui/screen.h"

namespace nytax::testing {

// A file of the build's data folder ("NYFORMS.S89", "samples/SAMPLE.NY9"); empty when
// the build has not written it.
inline std::string shippedFile(const std::string& relative) {
  std::ifstream in(std::string(NYTAX_BUILD_DATA_DIR) + "/" + relative, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The number of the message row 24 shows from column 3, or -1 when it shows none.
inline int shownMessage(const TestProgram& test) {
  const std::string row = test.screenRow(STATUS_ROW);
  int shown = -1;
  size_t longest = 0;
  for (int n = 0; n < MESSAGE_COUNT; ++n) {
    const std::string text = messageText(n) + 1;
    if (text.find_first_not_of(' ') == std::string::npos) continue;
    if (row.compare(2, text.size(), text) == 0 && text.size() > longest) {
      shown = n;
      longest = text.size();
    }
  }
  return shown;
}

// The program of a normal start on the shipped forms: catalogue, options, memory plan
// with the screen cache, main screen.
class ShippedProgram {
 public:
  ShippedProgram()
      : test_(std::map<std::string, std::string>{{"NYTAX89_DATA", NYTAX_BUILD_DATA_DIR}}) {
    startUp(test_.program());
  }
  Program& program() { return test_.program(); }
  TestProgram& test() { return test_; }
  platform::HeadlessConsole& console() { return test_.console(); }

  // Row 24 cleared and the bell count noted, so that what the next step shows is known.
  void forgetMessages() {
    clearMessageArea(program());
    bells_ = console().bells;
  }
  int bellsSinceForget() { return test_.console().bells - bells_; }

 private:
  TestProgram test_;
  int bells_ = 0;
};

// Offsets of the records of a file in the return-file framing. `trailing` bytes follow a
// carry record outside its length: 94 in a return, 3946 in a federal return.
inline std::vector<size_t> recordStarts(const std::string& file, size_t trailing) {
  std::vector<size_t> starts;
  size_t at = 0;
  while (at + 3 <= file.size()) {
    starts.push_back(at);
    size_t length = static_cast<uint8_t>(file[at]) | static_cast<uint8_t>(file[at + 1]) << 8;
    if (file[at + 2] == 'S') length += trailing;
    if (length < 3) break;
    at += length;
  }
  return starts;
}

// Joins what a check found wrong into one text for the failure message.
class Problems {
 public:
  template <typename... Parts>
  void add(const Parts&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    text_ += out.str() + "\n";
  }
  bool empty() const { return text_.empty(); }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// Everything reading a screen file of a form type may change: the tables, pools and label
// pool, which type's tables are resident, and the type's page summary. A copy compared
// field by field: printing the state as text, as the form-store tests do, costs too much
// for thousands of mutants.
class ScreenSnapshot {
 public:
  ScreenSnapshot(const Program& program, int formType)
      : tables_(program.screens), type_(program.formTypes[formType]) {}

  bool operator==(const ScreenSnapshot& other) const {
    const ScreenTables& a = tables_;
    const ScreenTables& b = other.tables_;
    return sameFields(a.formFields, b.formFields) && sameTexts(a.formTexts, b.formTexts) &&
           sameFields(a.menuFields, b.menuFields) && sameTexts(a.menuTexts, b.menuTexts) &&
           a.textPool == b.textPool && a.menuTextPool == b.menuTextPool &&
           a.labelPool == b.labelPool && a.labelPoolFree == b.labelPoolFree &&
           a.screenTablesType == b.screenTablesType && sameType(type_, other.type_);
  }

 private:
  template <size_t N>
  static bool sameFields(const std::array<FieldDescriptor, N>& a,
                         const std::array<FieldDescriptor, N>& b) {
    for (size_t i = 0; i < N; ++i) {
      if (a[i].row != b[i].row || a[i].column != b[i].column || a[i].kind != b[i].kind ||
          a[i].width != b[i].width || a[i].supportType != b[i].supportType ||
          a[i].lineLabel != b[i].lineLabel || a[i].storage != b[i].storage) {
        return false;
      }
    }
    return true;
  }
  template <size_t N>
  static bool sameTexts(const std::array<ScreenText, N>& a, const std::array<ScreenText, N>& b) {
    for (size_t i = 0; i < N; ++i) {
      if (a[i].row != b[i].row || a[i].column != b[i].column || a[i].style != b[i].style ||
          a[i].text != b[i].text) {
        return false;
      }
    }
    return true;
  }
  static bool sameType(const FormType& a, const FormType& b) {
    return a.pageFirstField == b.pageFirstField && a.pageLastField == b.pageLastField &&
           a.pageFirstText == b.pageFirstText && a.pageLastText == b.pageLastText &&
           a.lastPage == b.lastPage && a.lastField == b.lastField && a.lastText == b.lastText &&
           a.labelPoolStart == b.labelPoolStart && a.copyCount == b.copyCount;
  }

  ScreenTables tables_;
  FormType type_;
};

inline bool insideArray(const void* pointer, const void* start, size_t size) {
  const auto* p = static_cast<const char*>(pointer);
  const auto* s = static_cast<const char*>(start);
  return p >= s && p < s + size;
}

// A text in a pool must end inside it.
inline bool endsInside(const char* text, const char* pool, size_t size) {
  return insideArray(text, pool, size) &&
         std::memchr(text, 0, static_cast<size_t>(pool + size - text)) != nullptr;
}

// The screen tables of a form type that was just read: counts within the capacities, every
// text and label inside its pool and ended there, every page's fields and texts among the
// ones read, and for a form every value inside its type's data.
inline std::string screenTablesProblems(Program& program, int formType) {
  Problems problems;
  const FormType& type = program.formTypes[formType];
  const ScreenTables& tables = program.screens;
  const bool mainScreen = formType == FORM_MAIN_SCREEN;
  const FieldDescriptor* fields = mainScreen ? tables.menuFields.data() : tables.formFields.data();
  const ScreenText* texts = mainScreen ? tables.menuTexts.data() : tables.formTexts.data();
  const char* pool = mainScreen ? tables.menuTextPool.data() : tables.textPool.data();
  const int fieldCapacity = mainScreen ? MENU_FIELD_CAPACITY : FORM_FIELD_CAPACITY;
  const int textCapacity = mainScreen ? MENU_TEXT_CAPACITY : FORM_TEXT_CAPACITY;
  if (type.lastField >= fieldCapacity) problems.add("lastField ", int{type.lastField});
  if (type.lastText >= textCapacity) problems.add("lastText ", int{type.lastText});
  if (type.lastPage >= PAGE_COUNT) problems.add("lastPage ", int{type.lastPage});
  if (!problems.empty()) return problems.text();
  for (int i = 0; i <= type.lastText; ++i) {
    if (!endsInside(texts[i].text, pool, TEXT_POOL_SIZE))
      problems.add("text ", i, " outside its pool");
  }
  const uint8_t* area = mainScreen ? nullptr : dataAreaOf(program, formType);
  for (int i = 0; i <= type.lastField; ++i) {
    const FieldDescriptor& f = fields[i];
    if (f.lineLabel != nullptr &&
        !endsInside(f.lineLabel, tables.labelPool.data(), LABEL_POOL_SIZE)) {
      problems.add("label of field ", i, " outside the label pool");
    }
    if (mainScreen) continue;
    const int size = kindValueSize(f.kind, f.width);
    if (f.storage == nullptr || f.storage < area || f.storage + size > area + type.dataSize) {
      problems.add("field ", i, " (kind ", int{f.kind}, " width ", int{f.width},
                   ") stored outside the form's data");
    }
  }
  for (int p = 0; p <= type.lastPage; ++p) {
    if (type.pageFirstField[p] <= type.pageLastField[p] && type.pageLastField[p] > type.lastField) {
      problems.add("page ", p, " shows fields ", int{type.pageFirstField[p]}, " to ",
                   int{type.pageLastField[p]}, " of ", type.lastField + 1);
    }
    if (type.pageFirstText[p] <= type.pageLastText[p] && type.pageLastText[p] > type.lastText) {
      problems.add("page ", p, " shows texts ", int{type.pageFirstText[p]}, " to ",
                   int{type.pageLastText[p]}, " of ", type.lastText + 1);
    }
  }
  return problems.text();
}

inline bool isLinkInside(int link, int last) { return link >= -1 && link <= last; }

// What a check of the return in memory found: the problems, and whether the copy table is
// sound enough to work on (every copy of a known type, every link inside the table, every
// copy able to become current), which further steps such as a recalculation need.
struct ReturnCheck {
  std::string problems;
  bool usable = false;
};

// The return in memory after a load or a priming: a copy table of at most 100 copies, a
// main form first and supporting forms after it, every link and every FieldStatus byte
// naming one of the copies, each type's bookkeeping naming copies of that type, and every
// copy able to become current, as saving and form entry make it. Leaves the main form
// current.
inline ReturnCheck checkReturnState(Program& program) {
  Problems problems;
  const int last = program.copies.lastCopyIndex;
  if (last < 0 || last >= MAX_COPIES) {
    problems.add("lastCopyIndex ", last);
    return {problems.text(), false};
  }
  const int mainType = program.copies[0].formType;
  if (mainType == 0) {
    // No main form was read: there is no return in memory.
    if (last != 0) problems.add("no main form but lastCopyIndex ", last);
    return {problems.text(), false};
  }
  if (!isMainForm(mainType)) problems.add("copy 0 has form type ", mainType);
  std::array<int, FORM_TYPE_COUNT> counted{};
  for (int i = 0; i <= last; ++i) {
    const FormCopy& copy = program.copies[i];
    if (copy.formType < 1 || copy.formType > 13 || (i > 0 && isMainForm(copy.formType))) {
      problems.add("copy ", i, " has form type ", int{copy.formType});
      return {problems.text(), false};
    }
    ++counted[copy.formType];
    // The computations and the copy deletion look the parent up by its form type.
    if (i > 0 && copy.parentType >= FORM_TYPE_COUNT) {
      problems.add("copy ", i, " has parent type ", int{copy.parentType});
      return {problems.text(), false};
    }
    if (copy.nextCopy < 0 || copy.nextCopy > last)
      problems.add("copy ", i, " nextCopy ", copy.nextCopy);
    for (const int link : {copy.firstChild, copy.prevSibling, copy.nextSibling}) {
      if (!isLinkInside(link, last)) problems.add("copy ", i, " links to ", link);
    }
  }
  for (int t = 1; t <= 13; ++t) {
    const FormType& type = program.formTypes[t];
    if (!isMainForm(t) && type.copyCount != counted[t]) {
      problems.add("type ", t, " counts ", int{type.copyCount}, " copies of ", counted[t]);
    }
    if (counted[t] == 0 || isMainForm(t)) continue;
    for (const int index : {int{type.firstCopy}, int{type.lastCopy}, int{type.residentCopy}}) {
      if (index > last || program.copies[index].formType != t) {
        problems.add("type ", t, " names copy ", index, " as one of its own");
      }
    }
  }
  if (!problems.empty()) return {problems.text(), false};
  bool usable = true;
  for (int i = 0; i <= last; ++i) {
    const int t = program.copies[i].formType;
    if (loadScreenDefinition(program, t) != 1 || switchResidentCopy(program, t, i) != 1) {
      problems.add("copy ", i, " cannot become current");
      usable = false;
      continue;
    }
    const FormType& type = program.formTypes[t];
    const uint8_t* area = dataAreaOf(program, t);
    for (int f = 0; f <= type.lastField; ++f) {
      const int attached = program.screens.currentFieldStatus[f] & STATUS_COPY_MASK;
      if (attached > last)
        problems.add("copy ", i, " field ", f, " attaches copy ", attached, " of 0 to ", last);
      const FieldDescriptor& field = program.screens.currentFields[f];
      if (field.storage == nullptr || field.storage < area ||
          field.storage + fieldValueBytes(field) > area + type.dataSize) {
        problems.add("copy ", i, " field ", f, " stored outside the form's data");
        usable = false;
      }
    }
  }
  if (loadScreenDefinition(program, mainType) != 1 ||
      switchResidentCopy(program, mainType, 0) != 1) {
    problems.add("the main form cannot become current again");
    usable = false;
  }
  return {problems.text(), usable};
}

}  // namespace nytax::testing
