/*
 * Reads the stream with the renderer for its language; both work on one PrintHead, which is told
 * of page-file mode and finally yields the pages.
 */
#include "print/stream_render.h"

#include "print/stream_render_escp.h"
#include "print/stream_render_head.h"
#include "print/stream_render_pcl.h"

namespace nytax::print {

std::vector<RenderedPage> renderPrintStream(std::string_view stream, StreamFormat format) {
  PrintHead head(format.pageFile, format.language);
  if (format.language == PrinterLanguage::PCL) {
    renderPclStream(stream, head);
  } else {
    renderEscPStream(stream, head);
  }
  return head.finish();
}

}  // namespace nytax::print
