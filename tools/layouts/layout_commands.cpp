#include "layouts/layout_commands.h"

#include <array>
#include <utility>

namespace nytax::layouts {
namespace {

constexpr std::array<std::pair<std::string_view, uint8_t>, 12> PRINTER_CODES{{
    {"condensed", 229},
    {"end-condensed", 230},
    {"double-strike", 231},
    {"end-double-strike", 232},
    {"subscript", 233},
    {"end-script", 234},
    {"superscript", 235},
    {"spacing-6", 236},
    {"spacing-close", 237},
    {"underline", 238},
    {"end-underline", 239},
    {"reset", 241},
}};

// Underline on and off take four bytes on a LaserJet; the reset sends six codes.
constexpr std::array<std::pair<uint8_t, int>, 12> INSERTED_BYTES{{
    {229, 1},
    {230, 1},
    {231, 2},
    {232, 2},
    {233, 3},
    {234, 2},
    {235, 3},
    {236, 2},
    {237, 3},
    {238, 4},
    {239, 4},
    {241, 12},
}};

// Name texts are built from the return's text fields (first names 15, last names 20), the
// preparer's texts from their option lengths; amounts take a 12-character field.
constexpr std::array<std::pair<std::string_view, int>, 24> KEYWORDS{{
    {"NAME", 78}, {"YNAME", 37}, {"SNAME", 37}, {"CITY", 42}, {"CITY2", 41}, {"SSN", 11},
    {"SS2", 11},  {"ADDR", 35},  {"ADR2", 35},  {"CTY", 20},  {"STMT", 20},  {"ITEM", 8},
    {"SUPP", 40}, {"C1", 36},    {"C2", 11},    {"D214", 13}, {"P1", 1},     {"P2", 11},
    {"P3", 30},   {"P4", 30},    {"P5", 20},    {"P6", 10},   {"P7", 11},    {"P8", 3},
}};

}  // namespace

bool isRawCode(int byte) { return byte == 222 || byte == 224 || (byte >= 244 && byte <= 254); }

std::optional<uint8_t> printerCodeByName(std::string_view name) {
  for (const auto& [codeName, command] : PRINTER_CODES) {
    if (codeName == name) return command;
  }
  return std::nullopt;
}

std::optional<std::string_view> printerCodeName(uint8_t command) {
  for (const auto& [codeName, codeCommand] : PRINTER_CODES) {
    if (codeCommand == command) return codeName;
  }
  return std::nullopt;
}

int insertedBytesOfCode(uint8_t command) {
  for (const auto& [code, bytes] : INSERTED_BYTES) {
    if (code == command) return bytes;
  }
  return 0;
}

std::optional<int> keywordWidth(std::string_view keyword) {
  for (const auto& [name, width] : KEYWORDS) {
    if (name == keyword) return width;
  }
  return std::nullopt;
}

bool formHoldsD214(int formType) { return formType == 2 || formType == 4 || formType == 9; }

}  // namespace nytax::layouts
