#pragma once
// The function-key set of every screen: labels of F1..F10 (indexes into the key-label
// table), the further keys that end an edit, whether PgUp/PgDn end an edit, and the
// result of wrapping from a page's last field to its first.
#include <array>
#include <cstdint>
#include <optional>

#include "ui/keyboard.h"

namespace nytax {
struct Program;

struct ScreenKeys {
  std::array<uint8_t, 10> labels{};
  std::array<KeyCode, 10> endKeys{};
  bool pageKeysEndEdit = false;
  // Screens that leave it unset keep the wrap result of the screen before them.
  std::optional<KeyCode> wrapResult;
};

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

// The screens' sets; keys not listed carry no label.
inline constexpr ScreenKeys FORM_ENTRY_KEYS{
    {labels::HELP, labels::SAVE, labels::PRIME, labels::RECALC, labels::CALCULATOR, labels::SUPP,
     labels::PRINT, labels::STATUS, labels::OVERRIDE, labels::RETURN},
    {keys::ESC},
    true,
    std::nullopt};

inline constexpr ScreenKeys YES_NO_KEYS{{0, 0, 0, 0, 0, 0, 0, 0, labels::YES, labels::NO},
                                        {keys::ENTER, keys::ESC},
                                        false,
                                        std::nullopt};

inline constexpr ScreenKeys MAIN_MENU_KEYS{
    {labels::HELP, 0, 0, 0, 0, 0, 0, 0, 0, labels::RETURN}, {keys::ENTER, keys::ESC}, false, 0};

// The forms list wraps from its last row to its first: after a save the wrap result would
// otherwise still be the save screen's "+", and one mark typed on the last row would open or
// delete at once.
inline constexpr ScreenKeys FORMS_LIST_KEYS{
    {labels::HELP, labels::GO, 0, 0, 0, 0, 0, 0, 0, labels::RETURN},
    {keys::ESC, keys::PGUP, keys::PGDN, '+', keys::F10},
    false,
    0};

inline constexpr ScreenKeys CHAINING_KEYS{
    {labels::HELP, labels::GO, 0, 0, 0, 0, 0, 0, 0, labels::RETURN},
    {'+', keys::ESC, keys::PGUP, keys::PGDN, keys::INS},
    false,
    0};

inline constexpr ScreenKeys CALCULATOR_KEYS{
    {labels::HELP, labels::CLEAR_ENTRY, labels::CLEAR_MEMORY, labels::CLEAR_ALL,
     labels::MEMORY_PLUS, labels::MEMORY_MINUS, labels::RECALL_MEMORY, 0, labels::SAVE_RESULT,
     labels::NO_SAVE},
    {keys::ESC, '+', '-', '*', '=', '/', keys::ENTER},
    false,
    0};

inline constexpr ScreenKeys SETUP_KEYS{{labels::HELP, 0, 0, 0, 0, 0, 0, 0, 0, labels::RETURN},
                                       {keys::ESC, keys::PGUP, keys::PGDN},
                                       false,
                                       0};

inline constexpr ScreenKeys SAVE_RETURN_KEYS{
    {labels::HELP, labels::GO, 0, 0, 0, 0, 0, 0, 0, labels::RETURN}, {keys::ESC, '+'}, false, '+'};

inline constexpr ScreenKeys SAVE_CONFIRMATION_KEYS{{}, {keys::ESC, keys::ENTER}, false, 0};

inline constexpr ScreenKeys RETURN_DIRECTORY_KEYS{
    {labels::HELP, labels::GO, labels::NEW_DIR, 0, 0, 0, 0, 0, 0, labels::RETURN},
    {keys::ESC, keys::PGUP, keys::PGDN, '+'},
    false,
    0};

inline constexpr ScreenKeys PRINT_MENU_KEYS{
    {labels::HELP, labels::GO, 0, 0, 0, 0, 0, 0, 0, labels::RETURN},
    {keys::F2, keys::ESC, keys::F1, keys::F10},
    false,
    0};

// Makes the screen's keys the set in force (cleared first, then filled in). Draw the bar
// with drawKeyBar afterwards.
void useKeySet(Program& program, const ScreenKeys& keys);

}  // namespace nytax
