/*
 * Holds back the start of a stream until its format is known, then passes the bytes to the reader
 * of its language. feed() fills sample_ until start() creates the head and reader, after which
 * blocks go straight through.
 */
#include "render/stream_renderer.h"

#include "render/stream_render_escp.h"
#include "render/stream_render_head.h"
#include "render/stream_render_pcl.h"

namespace nytax::render {

StreamRenderer::StreamRenderer(FormatChoice format, PageHandler onPage)
    : choice_(format), onPage_(std::move(onPage)) {
  if (format.language && format.pageFile) start({*format.language, *format.pageFile});
}

StreamRenderer::~StreamRenderer() = default;

void StreamRenderer::feed(std::string_view bytes) {
  if (reader_) {
    reader_->read(bytes);
    return;
  }
  // Above zero here, since a full sample starts the reader at once. With 10 bytes wanted and a
  // block of 25, 10 complete the sample and 15 are read after it.
  const size_t wanted = FORMAT_SAMPLE_BYTES - sample_.size();
  sample_.append(bytes.substr(0, wanted));
  if (bytes.size() < wanted) return;
  start(detected());
  reader_->read(bytes.substr(wanted));
}

void StreamRenderer::finish() {
  if (!reader_) start(detected());
  head_->finish();
}

StreamFormat StreamRenderer::detected() const {
  const StreamFormat told = detectStreamFormat(sample_);
  return {choice_.language.value_or(told.language), choice_.pageFile.value_or(told.pageFile)};
}

void StreamRenderer::start(StreamFormat format) {
  // Made before the reader, which is given a reference to it.
  head_ = std::make_unique<PrintHead>(format.pageFile, format.language, onPage_);
  if (format.language == PrinterLanguage::PCL) {
    reader_ = std::make_unique<PclReader>(*head_);
  } else {
    reader_ = std::make_unique<EscPReader>(*head_);
  }
  std::string sample = std::move(sample_);
  sample_.clear();
  reader_->read(sample);
}

}  // namespace nytax::render
