#pragma once
// The function-key set of every screen: labels of F1..F10 (indexes into the key-label
// table), the further keys that end an edit, whether PgUp/PgDn end an edit, and the
// result of wrapping from a page's last field to its first.
#include <array>
#include <cstdint>
#include <optional>

#include "forms/key_labels.h"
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

// The screens' sets; keys not listed carry no label.
inline constexpr ScreenKeys FORM_ENTRY_KEYS{FORM_ENTRY_LABELS, {keys::ESC}, true, std::nullopt};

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
