#pragma once
// The state of the open return as the form store sees it: settings, the form-type table,
// the current screen tables, the data areas, the copies, the carry block and the work
// file. The layers above extend it; one Program holds it all for one run.
#include <array>
#include <functional>
#include <string>

#include "forms/carry_block.h"
#include "forms/form_copy.h"
#include "forms/form_type.h"
#include "forms/notices.h"
#include "forms/options.h"
#include "forms/screen_tables.h"
#include "forms/too_large_lines.h"
#include "platform/platform.h"

namespace nytax {

// workFile before any open, and after a failed one.
constexpr int WORK_FILE_NOT_OPENED = -2;
constexpr int WORK_FILE_INVALID = -1;

struct FormStore {
  explicit FormStore(platform::Platform& platform) : platform(platform) {}
  FormStore(const FormStore&) = delete;
  FormStore& operator=(const FormStore&) = delete;

  platform::Platform& platform;
  platform::DosFiles& files() { return *platform.files; }

  Options options;
  FormTypeTable formTypes;
  ScreenTables screens;
  DataAreas data;
  FormCopyTable copies;
  CarryBlock carry;
  // The lines the last recalculation could not compute within the range of an amount.
  TooLargeLines tooLargeLines;

  // The open return.
  int workFile = WORK_FILE_NOT_OPENED;
  // For a run that makes its work file only when a copy is first written there (a command
  // of the command line, which most often pages no copy at all): makes and opens it, or
  // shows why it cannot and gives false. Empty where the work file is opened before each
  // return, as the main menu does.
  std::function<bool()> openWorkFileWhenNeeded;
  std::string workFilePath;
  // Where the open work file is: the setup screen may move workFilePath while it is open.
  std::string openWorkFilePath;
  std::array<char, 9> returnName{};
  std::array<char, 26> returnDescription{};
  // The return holds changes that no save holds: set by every change the user makes to
  // it, cleared by a save, a load and a new return. A return with unsaved changes is
  // rescued when the program is made to end.
  bool unsavedChanges = false;

  // Where messages and notices of the layers below the screen go.
  Notices* notices = &silentNotices;

 private:
  SilentNotices silentNotices;
};

}  // namespace nytax
