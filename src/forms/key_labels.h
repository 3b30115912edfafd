#pragma once
// The labels of the function keys on the key bar, by index into one table, each with the
// help text the key help shows for it.
#include <array>
#include <cstdint>

namespace nytax {

constexpr int KEY_LABEL_COUNT = 24;

// Label indexes of the key-label table.
namespace labels {
constexpr uint8_t HELP = 1;
constexpr uint8_t GO = 2;
constexpr uint8_t NEW_DIR = 3;
constexpr uint8_t RETURN = 4;
constexpr uint8_t SAVE = 5;
constexpr uint8_t STATUS = 6;
constexpr uint8_t SUPP = 7;
constexpr uint8_t RECALC = 8;
constexpr uint8_t CALCULATOR = 9;
constexpr uint8_t OVERRIDE = 10;
constexpr uint8_t YES = 11;
constexpr uint8_t NO = 12;
constexpr uint8_t CLEAR_ENTRY = 13;
constexpr uint8_t CLEAR_MEMORY = 14;
constexpr uint8_t CLEAR_ALL = 15;
constexpr uint8_t MEMORY_PLUS = 16;
constexpr uint8_t MEMORY_MINUS = 17;
constexpr uint8_t RECALL_MEMORY = 18;
constexpr uint8_t SAVE_RESULT = 19;
constexpr uint8_t NO_SAVE = 20;
constexpr uint8_t PRINT = 21;
constexpr uint8_t PRIME = 22;
}  // namespace labels

// The labels of F1 to F10 while a form is entered.
inline constexpr std::array<uint8_t, 10> FORM_ENTRY_LABELS{
    labels::HELP, labels::SAVE,  labels::PRIME,  labels::RECALC,   labels::CALCULATOR,
    labels::SUPP, labels::PRINT, labels::STATUS, labels::OVERRIDE, labels::RETURN};

// Six characters. An index outside the table reads as 0, which has no label.
const char* keyLabel(int index);
const char* keyHelpText(int index);

}  // namespace nytax
