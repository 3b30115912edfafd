#pragma once
// A print layout as the layout compiler sees it: sections (one per layout variant), their
// pages, the printed lines of each page and the items placed on a line, each remembering
// the source line it came from.
#include <string>
#include <vector>

#include "screens/screen_source.h"

namespace nytax::layouts {

using screens::Diagnostic;

enum class ItemKind {
  TEXT,     // `text`: PC (code page 437) bytes
  COLUMN,   // `number`: the column the next item starts in, 1 to 80
  FIELD,    // `number`: the field row whose value is printed
  BOX,      // `number`: the field row; `text`: the character that marks the box
  KEYWORD,  // `text`: the keyword
  REPEAT,   // `text`: the character; `number`: how many times it is printed
  CODE,     // `number`: the command byte of a named printer code
  RAW,      // `number`: a byte sent to the printer as it is
};

struct LayoutItem {
  int line = 0;  // source line; the byte offset when read from a compiled file
  ItemKind kind = ItemKind::TEXT;
  std::string text;
  int number = 0;
  std::string reference;  // FIELD and BOX: the field as the source names it
};

struct LayoutLine {
  int line = 0;
  int number = 0;  // the printed line on its page, from 1
  std::vector<LayoutItem> items;
};

struct LayoutPage {
  int line = 0;
  char character = '1';  // shown while printing and written into the page-file marker
  std::vector<LayoutLine> lines;
};

struct LayoutSection {
  int line = 0;
  char variant = '1';  // '1' and '2' compose lines, '3' and '4' send bytes directly
  std::vector<LayoutPage> pages;
};

struct LayoutSource {
  std::string file;
  std::string form;  // the catalogue file name of the form, which names its screen source
  int formLine = 0;
  std::vector<LayoutSection> sections;
};

// Sections '1' and '2' build each line in the line buffer; '3' and '4' send every byte at
// once; '4' positions lines and columns with PCL cursor commands.
inline bool composesLines(char variant) { return variant == '1' || variant == '2'; }
inline bool positionsWithPcl(char variant) { return variant == '4'; }

}  // namespace nytax::layouts
