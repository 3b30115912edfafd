#pragma once
// A screen definition as the screen compiler sees it: the pages of one form type with
// their fixed texts and input fields, each remembering the source line it came from.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace nytax::screens {

constexpr int LAST_FORM_TYPE = 14;

struct SourceText {
  int line = 0;  // source line; 0 when read from a compiled file
  int row = 0;
  int column = 0;
  int style = 0;
  std::string text;  // the characters drawn, as PC (code page 437) bytes, escapes expanded
};

struct SourceField {
  int line = 0;
  int index = 0;  // the field row: the field's place in the form's field table
  int row = 0;
  int column = 0;  // 0 until the field is matched to its marker
  char kind = 'A';
  int width = 0;
  bool calculated = false;
  bool skip = false;
  bool placed = false;         // its position was given with "at"
  std::optional<int> support;  // written when a supporting form or a label is given
  std::optional<std::string> label;
  std::optional<std::string> name;  // the line's name in code; not written to the file
};

struct SourcePage {
  int line = 0;
  int number = 0;
  bool marked = true;    // false for records a compiled file has before its first marker
  bool display = false;  // a page that is only drawn: it needs no enterable field
  std::vector<SourceText> texts;
  std::vector<SourceField> fields;
};

struct ScreenSource {
  std::string file;
  int formType = -1;
  std::string formName;  // the form's name in code ("it201"); not written to the file
  int formLine = 0;
  std::vector<SourcePage> pages;
};

// A fault in a source or a compiled file, reported as "file:line: message".
struct Diagnostic {
  std::string file;
  int line = 0;
  std::string message;
};

std::string formatDiagnostic(const Diagnostic& diagnostic);

}  // namespace nytax::screens
