#pragma once
// The user's settings, kept in "RO89.OPT".
#include <array>
#include <cstdint>

namespace nytax {

// printFlags positions (1-based, as the file holds them).
constexpr int PRINT_ALL_FORMS = 1;
constexpr int MAIN_FORM_LAYOUT = 2;
constexpr int PAUSE_EACH_PAGE = 3;
constexpr int PRINT_RUN_FLAG = 4;
constexpr int SUPPORT_FORM_LAYOUT = 5;
constexpr int EMPHASIS_CODES = 7;
constexpr int PRINTER_PORT = 9;
constexpr int PRINT_TO_FILE = 10;
constexpr int BUILD_PAGE_FILE = 11;
constexpr int COPIES_TO_PRINT = 12;
constexpr int COPIES_PER_FORM = 13;

// Texts are stored with a terminator after their characters.
struct Options {
  std::array<char, 26> federalPath{};           // 'A'
  std::array<char, 26> returnsPath{};           // 'B'
  std::array<char, 28> workPath{};              // 'C'
  char workDrive = 0;                           // first character of workPath
  std::array<char, 14> printFlags{};            // 'D': index 1..13 used, index 0 unused
  std::array<uint8_t, 6> colours{};             // 'E': the six colour attributes
  uint8_t backgroundAttribute = 0;              // background x 16
  uint8_t blankAttribute = 0;                   // background x 16 + background
  char roundToDollars = 0;                      // 'F'
  std::array<char, 41> printerSetup{};          // 'G'
  std::array<char, 4> printColumnOffsetText{};  // 'H'
  int printColumnOffset = 0;
  std::array<char, 4> printLineOffsetText{};  // 'I'
  int printLineOffset = 0;
  char preparerFlag = 0;             // 'J'
  std::array<char, 12> preparerK{};  // 'K'
  std::array<char, 31> preparerL{};  // 'L'
  std::array<char, 31> preparerM{};  // 'M'
  std::array<char, 21> preparerN{};  // 'N'
  std::array<char, 11> preparerO{};  // 'O'
  std::array<char, 12> preparerP{};  // 'P'
  char printerType = 0;              // 'S'
  std::array<char, 4> preparerT{};   // 'T'
  std::array<char, 31> preparerU{};  // 'U'
};

}  // namespace nytax
