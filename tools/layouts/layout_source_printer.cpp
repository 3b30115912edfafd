/*
 * Writes a layout as source text: the form, then each section with its pages and their lines, in
 * stored order. Each output line goes through one helper that also records its origin, which lets
 * a caller trace a fault in the text back to where the item came from.
 */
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
      // Uses the reference, not the row number, so a decoded layout can be printed before its
      // fields are resolved.
      return "field " + item.reference;
    case ItemKind::BOX:
      return "box " + item.reference + " " + quoteLayoutText(item.text);
    case ItemKind::KEYWORD:
      return "keyword " + item.text;
    case ItemKind::REPEAT:
      return "repeat " + quoteLayoutText(item.text) + " " + std::to_string(item.number);
    case ItemKind::CODE:
      return std::string(printerCodeName(static_cast<uint8_t>(item.number)).value_or("?"));
    case ItemKind::RAW:
      return "raw " + std::to_string(item.number);
  }
  return "";
}

}  // namespace

std::string printLayoutSource(const LayoutSource& source, std::vector<int>* lineOrigins,
                              bool itemPerLine) {
  std::string out;
  // The text must hold no newline of its own, or the origins would no longer match the output
  // lines one to one. The blank line before a section counts too.
  const auto print = [&](const std::string& text, int origin) {
    out += text + "\n";
    if (lineOrigins != nullptr) lineOrigins->push_back(origin);
  };
  print("form " + source.form, source.formLine);
  for (const LayoutSection& section : source.sections) {
    print("", section.line);
    print(std::string("section ") + section.variant, section.line);
    for (const LayoutPage& page : section.pages) {
      print(std::string("page ") + page.character, page.line);
      for (const LayoutLine& line : page.lines) {
        const std::string number = "line " + std::to_string(line.number);
        if (itemPerLine && !line.items.empty()) {
          for (const LayoutItem& item : line.items)
            print(number + " " + itemWords(item), item.line);
          continue;
        }
        std::string text = number;
        for (const LayoutItem& item : line.items) text += " " + itemWords(item);
        print(text, line.line);
      }
    }
  }
  return out;
}

}  // namespace nytax::layouts
