#pragma once
// The screen's side of the notices of the lower layers: messages on the status row, and
// a work notice on the left of the status row while a long step runs.
#include "forms/notices.h"

namespace nytax {
struct Program;

class ScreenNotices final : public Notices {
 public:
  explicit ScreenNotices(Program& program) : program(program) {}
  void showMessage(int number) override;
  void showMessage(int number, std::string_view filler) override;
  void showProgress(const char* text) override;
  void beginWork(const char* text) override;
  void endWork() override;

 private:
  Program& program;
};

}  // namespace nytax
