#pragma once
// What the form store, the computations and the file layers tell the user while they work:
// numbered messages and a notice shown while a long step runs. They never draw; the screen
// layer implements this, and the command line and the tests have their own.
#include <string_view>

namespace nytax {

class Notices {
 public:
  virtual ~Notices() = default;
  virtual void showMessage(int number) = 0;
  // A message whose text has a place ("{}") for a name, such as a line's.
  virtual void showMessage(int number, std::string_view filler) = 0;
  // A progress text where messages stand, such as "Saving tax return...".
  virtual void showProgress(const char* text) = 0;
  // A notice such as "Calculating..." that stands until endWork.
  virtual void beginWork(const char* text) = 0;
  virtual void endWork() = 0;
};

// Tells nobody: the state before a screen layer is attached.
class SilentNotices final : public Notices {
 public:
  void showMessage(int) override {}
  void showMessage(int, std::string_view) override {}
  void showProgress(const char*) override {}
  void beginWork(const char*) override {}
  void endWork() override {}
};

}  // namespace nytax
