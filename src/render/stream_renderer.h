#pragma once
// A print stream rendered as it arrives, block by block: each page is handed on when it
// ends, and nothing is kept of the stream but the page being printed and the place inside
// an escape sequence that a block ended in. However long the stream, the memory is that of
// one page.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "render/stream_render.h"

namespace nytax::render {

class PrintHead;
class StreamReader;

// How much of a stream of unknown format is held to tell its format (detectStreamFormat):
// a print run's first bytes already show it (its printer set-up, its first page marker).
constexpr size_t FORMAT_SAMPLE_BYTES = 1 << 20;

// What is known of a stream's format before it is read; what is not is told by the
// stream's first FORMAT_SAMPLE_BYTES.
struct FormatChoice {
  std::optional<PrinterLanguage> language;
  std::optional<bool> pageFile;

  static FormatChoice of(StreamFormat format) { return {format.language, format.pageFile}; }
};

class StreamRenderer {
 public:
  StreamRenderer(FormatChoice format, PageHandler onPage);
  ~StreamRenderer();

  void feed(std::string_view bytes);
  // The end of the stream: the page in progress is handed on when anything was printed or
  // marked on it.
  void finish();

 private:
  void start(StreamFormat format);
  StreamFormat detected() const;

  FormatChoice choice_;
  PageHandler onPage_;
  std::string sample_;
  std::unique_ptr<PrintHead> head_;
  std::unique_ptr<StreamReader> reader_;
};

}  // namespace nytax::render
