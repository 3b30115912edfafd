#pragma once
// The texts around a form's page (forms/screen_layout.h) written on the screen, each part
// in the attribute the caller chooses for it.
#include <cstdint>
#include <functional>
#include <string_view>

#include "forms/screen_layout.h"

namespace nytax {
struct Program;

class ProgramScreenWriter final : public ScreenWriter {
 public:
  using Attributes = std::function<uint8_t(ScreenPart)>;
  ProgramScreenWriter(Program& program, Attributes attributes)
      : program_(program), attributes_(std::move(attributes)) {}
  void write(int row, int column, std::string_view text, ScreenPart part) override;

 private:
  Program& program_;
  Attributes attributes_;
};

}  // namespace nytax
