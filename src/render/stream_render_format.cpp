// Telling what a stream of unknown origin (an ".LDT" file given on the command line) was
// made for.
#include <cstdint>

#include "render/stream_render.h"

namespace nytax::render {
namespace {

constexpr char ESCAPE = 27;

bool holdsPclSequence(std::string_view stream) {
  for (size_t at = stream.find(ESCAPE); at != std::string_view::npos;
       at = stream.find(ESCAPE, at + 1)) {
    if (at + 2 >= stream.size()) return false;
    const char family = stream[at + 1];
    const char group = stream[at + 2];
    if ((family == '&' || family == '*') && group >= 0x60 && group <= 0x7E) return true;
  }
  return false;
}

bool holdsPageMarker(std::string_view stream) {
  for (size_t at = stream.find("\\\\"); at != std::string_view::npos;
       at = stream.find("\\\\", at + 1)) {
    if (at == 0 || stream[at - 1] == '\n' || stream[at - 1] == '\r') return true;
  }
  return false;
}

}  // namespace

StreamFormat detectStreamFormat(std::string_view stream) {
  StreamFormat format;
  format.language = holdsPclSequence(stream) ? PrinterLanguage::PCL : PrinterLanguage::ESC_P;
  format.pageFile = holdsPageMarker(stream);
  return format;
}

}  // namespace nytax::render
