#include "render/stream_render.h"

#include "render/stream_render_escp.h"
#include "render/stream_render_head.h"
#include "render/stream_render_pcl.h"

namespace nytax::render {

std::vector<RenderedPage> renderPrintStream(std::string_view stream, StreamFormat format) {
  PrintHead head(format.pageFile, format.language);
  if (format.language == PrinterLanguage::PCL) {
    renderPclStream(stream, head);
  } else {
    renderEscPStream(stream, head);
  }
  return head.finish();
}

}  // namespace nytax::render
