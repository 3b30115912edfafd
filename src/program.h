#pragma once
// The state of one run of the program. One Program owns every concern's state; there is
// no other mutable global, so a test builds a fresh Program on the headless console.
#include <array>
#include <string>

#include "calc/carry_block.h"
#include "forms/form_copy.h"
#include "forms/form_type.h"
#include "forms/screen_tables.h"
#include "platform/platform.h"
#include "print/print_run.h"
#include "returns/return_directory.h"
#include "startup/options.h"
#include "ui/ui_state.h"

namespace nytax {

// workFile before any open, and after a failed one.
constexpr int WORK_FILE_NOT_OPENED = -2;
constexpr int WORK_FILE_INVALID = -1;

struct Program {
  explicit Program(platform::Platform& platform) : platform(platform) {}
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  platform::Platform& platform;
  platform::DosFiles& files() { return *platform.files; }
  platform::Video& video() { return platform.video; }

  Options options;
  FormTypeTable formTypes;
  ScreenTables screens;
  DataAreas data;
  FormCopyTable copies;
  CarryBlock carry;
  ScreenState screen;
  UiState ui;
  PrintRun print;

  // The open return.
  int workFile = WORK_FILE_NOT_OPENED;
  std::string workFilePath;
  // Where the open work file is: the setup screen may move workFilePath while it is open.
  std::string openWorkFilePath;
  std::array<char, 9> returnName{};
  std::array<char, 26> returnDescription{};
  bool returnListStale = false;
  // The files listed by the return list screens.
  ReturnDirectory returnDirectory;

  // The one-character value of the main screen's first field (the main menu's choice).
  std::array<char, 2> menuChoice{' ', '\0'};
};

}  // namespace nytax
