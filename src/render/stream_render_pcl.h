#pragma once
// PCL, the language of the LaserJet (printer type 5): the page setup, cursor positioning
// by rows and columns or by dots, underline, pitch and stroke weight, and the reset.
#include <string_view>

#include "render/stream_render_head.h"

namespace nytax::render {

void renderPclStream(std::string_view stream, PrintHead& head);

}  // namespace nytax::render
