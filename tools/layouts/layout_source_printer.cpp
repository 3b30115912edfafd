#include "layouts/layout_source_printer.h"

#include "layouts/layout_commands.h"
#include "layouts/layout_words.h"

namespace nytax::layouts {
namespace {

std::string itemWords(const LayoutItem& item) {
  switch (item.kind) {
    case ItemKind::TEXT:
      return quoteLayoutText(item.text);
    case ItemKind::COLUMN:
      return "at " + std::to_string(item.number);
    case ItemKind::FIELD:
      // Fields and boxes are written by reference, not by number, so the reference must be filled
      // in before printing.
      return "field " + item.reference;
    case ItemKind::BOX:
      return "box " + item.reference + " " + quoteLayoutText(item.text);
    case ItemKind::KEYWORD:
      return "keyword " + item.text;
    case ItemKind::REPEAT:
      return "repeat " + quoteLayoutText(item.text) + " " + std::to_string(item.number);
    case ItemKind::CODE:
      // A code byte without a name is written as "?".
      return std::string(printerCodeName(static_cast<uint8_t>(item.number)).value_or("?"));
    case ItemKind::RAW:
      return "raw " + std::to_string(item.number);
  }
  return "";
}

}  // namespace

std::string printLayoutSource(const LayoutSource& source) {
  std::string out = "form " + source.form + "\n";
  for (const LayoutSection& section : source.sections) {
    out += "\nsection ";
    out += section.variant;
    out += "\n";
    for (const LayoutPage& page : section.pages) {
      out += "page ";
      out += page.character;
      out += "\n";
      for (const LayoutLine& line : page.lines) {
        out += "line " + std::to_string(line.number);
        for (const LayoutItem& item : line.items) out += " " + itemWords(item);
        out += "\n";
      }
    }
  }
  return out;
}

}  // namespace nytax::layouts
