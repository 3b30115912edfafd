/*
 * Writes a screen definition as one run of bytes: for each page its marker, then its texts, then
 * its fields, with 0xFF closing each text and field. The layout must stay in step with the
 * decoder, which finds every value by its offset.
 */
#include <algorithm>

#include "screens/screen_file_codec.h"
#include "screens/screen_text_codes.h"

namespace nytax::screens {
namespace {

constexpr char PAGE_MARKER = '-';
constexpr char TEXT_RECORD = 'T';
constexpr char END_OF_RECORD = static_cast<char>(0xFF);

void appendText(std::string& out, const SourceText& text) {
  out += static_cast<char>(text.row);
  out += static_cast<char>(text.column);
  out += static_cast<char>(text.style);
  out += TEXT_RECORD;
  out += encodeScreenText(text.text);
  out += END_OF_RECORD;
}

void appendField(std::string& out, const SourceField& field) {
  out += static_cast<char>(field.row);
  out += static_cast<char>(field.column);
  out += field.calculated ? '1' : '0';
  out += field.kind;
  out += field.skip ? 'Y' : 'N';
  out += static_cast<char>(field.width);
  // The byte after the width is read back as the supporting form, so a label without one needs a 0
  // in front of it.
  if (field.support || field.label) {
    out += static_cast<char>(field.support.value_or(0));
    if (field.label) out += *field.label;
  }
  out += END_OF_RECORD;
}

}  // namespace

std::string encodeScreenFile(const ScreenSource& source) {
  std::string out;
  for (const SourcePage& page : source.pages) {
    if (page.marked) {
      out += PAGE_MARKER;
      out += static_cast<char>(page.number);
    }
    for (const SourceText& text : page.texts) appendText(out, text);
    std::vector<const SourceField*> fields;
    for (const SourceField& field : page.fields) fields.push_back(&field);
    // The file does not store the index, so fields must be written in its order. Sorting pointers
    // leaves the source untouched.
    std::stable_sort(fields.begin(), fields.end(), [](const SourceField* a, const SourceField* b) {
      return a->index < b->index;
    });
    for (const SourceField* field : fields) appendField(out, *field);
  }
  return out;
}

}  // namespace nytax::screens
