/*
 * Renders a complete stream in one call, feeding it as a single block and collecting pages until
 * finish() ends the last one.
 */
#include "render/stream_render.h"

#include "render/stream_renderer.h"

namespace nytax::render {

std::vector<RenderedPage> renderPrintStream(std::string_view stream, StreamFormat format) {
  std::vector<RenderedPage> pages;
  StreamRenderer renderer(FormatChoice::of(format),
                          [&pages](RenderedPage&& page) { pages.push_back(std::move(page)); });
  renderer.feed(stream);
  renderer.finish();
  return pages;
}

}  // namespace nytax::render
