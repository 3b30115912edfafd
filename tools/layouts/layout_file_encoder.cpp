/*
 * Turns a layout into the bytes of a layout file. encodeLayoutFile walks sections, pages, lines
 * and items in order and sends their bytes through one ByteWriter shared by the whole file,
 * because the writer has to remember the last byte across those borders. Two slashes in a row open
 * a section, so the writer puts a filler byte between slashes that meet in the content.
 */
#include "layouts/layout_commands.h"
#include "layouts/layout_file_codec.h"

namespace nytax::layouts {
namespace {

class ByteWriter {
 public:
  void marker(char variant) {
    // A section without pages leaves two markers in a row, and the second one's first slash would
    // be read along with the first marker.
    if (last_ == SLASH || afterMarker_) bytes_ += static_cast<char>(COMMAND_NOTHING);
    bytes_ += "//";
    bytes_ += variant;
    last_ = static_cast<uint8_t>(variant);
    afterMarker_ = true;
  }

  // The byte after a marker is read along with it, so a "/" there is kept apart as well.
  void put(uint8_t byte) {
    if (byte == SLASH && (last_ == SLASH || afterMarker_)) {
      bytes_ += static_cast<char>(COMMAND_NOTHING);
    }
    bytes_ += static_cast<char>(byte);
    last_ = byte;
    afterMarker_ = false;
  }

  void put(std::string_view text) {
    for (char c : text) put(static_cast<uint8_t>(c));
  }

  std::string take() { return std::move(bytes_); }

 private:
  std::string bytes_;
  uint8_t last_ = 0;
  bool afterMarker_ = false;
};

void repeat(ByteWriter& out, const LayoutItem& item) {
  const auto character = static_cast<uint8_t>(item.text[0]);
  const int count = item.number - 1;  // the printer prints the character count + 1 times
  out.put(COMMAND_REPEAT);
  out.put(character);
  // The writer would put its filler between the two slashes, where it would be taken for the
  // count. 48 slashes become the command, "/", 46 and "/": the repeat prints 47 and the text one
  // more.
  if (character == SLASH && count == SLASH) {
    // "/" and a count of 47 would meet: one slash less, and the last one as text.
    out.put(static_cast<uint8_t>(count - 1));
    out.put(SLASH);
    return;
  }
  out.put(static_cast<uint8_t>(count));
}

void item(ByteWriter& out, char variant, const LayoutItem& item) {
  switch (item.kind) {
    case ItemKind::TEXT:
      out.put(item.text);
      break;
    case ItemKind::COLUMN:
      if (positionsWithPcl(variant)) {
        out.put(pclCursor(item.number, 'C'));
      } else {
        out.put(COMMAND_COLUMN);
        out.put(static_cast<uint8_t>(item.number));
      }
      break;
    case ItemKind::FIELD:
      out.put(COMMAND_FIELD);
      out.put(static_cast<uint8_t>(item.number));
      break;
    case ItemKind::BOX:
      out.put(COMMAND_BOX);
      out.put(static_cast<uint8_t>(item.number));
      out.put(BOX_SEPARATOR);
      out.put(static_cast<uint8_t>(item.text[0]));
      break;
    case ItemKind::KEYWORD:
      out.put(COMMAND_KEYWORD);
      out.put(item.text);
      out.put(KEYWORD_END);
      break;
    case ItemKind::REPEAT:
      repeat(out, item);
      break;
    case ItemKind::CODE:
    case ItemKind::RAW:
      out.put(static_cast<uint8_t>(item.number));
      break;
  }
}

void page(ByteWriter& out, char variant, const LayoutPage& page) {
  out.put(COMMAND_START_OF_PAGE);
  out.put(static_cast<uint8_t>(page.character));
  int current = 1;
  for (const LayoutLine& line : page.lines) {
    if (positionsWithPcl(variant)) {
      out.put(pclCursor(line.number, 'R'));
    } else {
      for (; current < line.number; ++current) out.put(COMMAND_END_OF_LINE);
    }
    for (const LayoutItem& each : line.items) item(out, variant, each);
  }
  out.put(COMMAND_END_OF_PAGE);
}

}  // namespace

std::string pclCursor(int position, char axis) {
  // PCL counts rows and columns from 0, the layout from 1: position 11 on axis 'C' gives ESC, then
  // "&a10C".
  return std::string("\x1b&a") + std::to_string(position - 1) + axis;
}

std::string encodeLayoutFile(const LayoutSource& source) {
  ByteWriter out;
  for (const LayoutSection& section : source.sections) {
    out.marker(section.variant);
    for (const LayoutPage& each : section.pages) page(out, section.variant, each);
  }
  return out.take();
}

}  // namespace nytax::layouts
