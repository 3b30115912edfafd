#pragma once
// PCL, the language of the LaserJet (printer type 5): the page setup, cursor positioning
// by rows and columns or by dots, underline, pitch and stroke weight, and the reset.
#include "render/stream_render_head.h"
#include "render/stream_render_pcl_grammar.h"
#include "render/stream_render_reader.h"

namespace nytax::render {

class PclReader final : public StreamReader, private PclHandler {
 public:
  explicit PclReader(PrintHead& head) : head_(head), grammar_(*this) {}
  void read(std::string_view bytes) override;

 private:
  void text(uint8_t byte) override;
  void command(const PclCommand& command) override;
  void data(const PclCommand& command, uint8_t byte) override;

  PrintHead& head_;
  PclGrammar grammar_;
};

}  // namespace nytax::render
