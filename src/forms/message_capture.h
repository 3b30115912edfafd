#pragma once
// The notices of a run without a screen. The program reports every failure as a numbered
// message on the status row; here each message, progress text and work notice goes where
// the row's message area would show it, so that the caller can read back which message a
// failing operation showed and report it in the program's own words.
#include <string>

#include "forms/notices.h"

namespace nytax {

class MessageCapture final : public Notices {
 public:
  MessageCapture();
  void showMessage(int number) override;
  void showMessage(int number, std::string_view filler) override;
  void showProgress(const char* text) override;
  void beginWork(const char* text) override;
  void endWork() override;

  // The text of the message the area now holds; `fallback` when it holds none.
  std::string shownMessage(const std::string& fallback) const;

 private:
  // Puts the text into the area from `offset` on, as far as the area reaches.
  void put(std::string_view text, size_t offset);
  void clear();

  std::string area_;
};

}  // namespace nytax
