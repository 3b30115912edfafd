#pragma once
// The files a start-up needs, kept small: a catalogue of three form types and a main
// screen with its frame on page 1 and the one-character menu choice on page 2.
#include <map>
#include <string>

#include "support/screen_file_builder.h"

namespace nytax::testing {

// The installed data folder must not stand in for the files a test leaves out.
inline std::map<std::string, std::string> isolatedEnvironment() {
  return {{"NYTAX89_DATA", "/nonexistent/nytax89-data"}};
}

inline const char* const TEST_CATALOGUE =
    "NYSCR,Main screen,0,1,\n"
    "IT201,Resident return,1,1,IT-201,\n"
    "IT201ATT,Other taxes,2,1,\n";

constexpr int MENU_CHOICE_ROW = 20;
constexpr int MENU_CHOICE_COLUMN = 40;

inline std::string testMainScreen() {
  FieldRecord choice;
  choice.row = MENU_CHOICE_ROW;
  choice.column = MENU_CHOICE_COLUMN;
  choice.kind = 'B';
  choice.width = 1;
  return ScreenFileBuilder()
      .page(1)
      .text(2, 1, 0, "MAIN MENU FRAME")
      .page(2)
      .text(5, 10, 0, "1 - New resident return")
      .field(choice)
      .bytes();
}

}  // namespace nytax::testing
