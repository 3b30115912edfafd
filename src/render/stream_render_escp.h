#pragma once
// ESC/P, the language of the dot-matrix printers (printer types other than the LaserJet).
#include <string_view>

#include "render/stream_render_head.h"

namespace nytax::render {

void renderEscPStream(std::string_view stream, PrintHead& head);

// How many bytes the escape sequence starting at `start` (the ESC) takes, by the ESC/P
// grammar: the command byte, its fixed arguments, and the data that counted commands
// (graphics, tab lists) carry. Never beyond the end of the stream.
size_t escPSequenceLength(std::string_view stream, size_t start);

}  // namespace nytax::render
