/*
 * Turns fuzz bytes into key codes and key codes back into bytes, both through one table. Printable
 * bytes stand for themselves, and the rest pick a table entry by position. Reordering the table
 * therefore changes what existing inputs type.
 */
#include "support/key_script.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "ui/keyboard.h"

namespace nytax::fuzzing {
namespace {

constexpr std::array<int, 26> SPECIAL_KEYS = {
    keys::ENTER, keys::TAB,  keys::ESC, keys::BACKSPACE, keys::SHIFT_TAB, keys::F1,    keys::F2,
    keys::F3,    keys::F4,   keys::F5,  keys::F6,        keys::F7,        keys::F8,    keys::F9,
    keys::F10,   keys::HOME, keys::UP,  keys::PGUP,      keys::LEFT,      keys::RIGHT, keys::END,
    keys::DOWN,  keys::PGDN, keys::INS, keys::DEL,       keys::CTRL_END};

constexpr uint8_t FIRST_PRINTABLE = 32;
constexpr uint8_t LAST_PRINTABLE = 126;

int keyOfByte(uint8_t byte) {
  if (byte >= FIRST_PRINTABLE && byte <= LAST_PRINTABLE) return byte;
  // Bytes 0 to 31 and 127 to 255 each count from 0 and wrap at 26: 27 gives index 1, Tab, and 127
  // gives 0, Enter.
  const unsigned index = byte < FIRST_PRINTABLE ? byte : byte - LAST_PRINTABLE - 1u;
  return SPECIAL_KEYS[index % SPECIAL_KEYS.size()];
}

}  // namespace

std::vector<int> keysOfBytes(const uint8_t* data, size_t size) {
  std::vector<int> keys;
  for (size_t i = 0; i < size && i < MAX_SCRIPT_KEYS; ++i) keys.push_back(keyOfByte(data[i]));
  return keys;
}

uint8_t byteOfKey(int key) {
  if (key >= FIRST_PRINTABLE && key <= LAST_PRINTABLE) return static_cast<uint8_t>(key);
  const auto found = std::find(SPECIAL_KEYS.begin(), SPECIAL_KEYS.end(), key);
  if (found == SPECIAL_KEYS.end()) throw std::invalid_argument("no byte types this key");
  // The position is at most 25, below the printable range, so keyOfByte maps it back to the same
  // key.
  return static_cast<uint8_t>(found - SPECIAL_KEYS.begin());
}

std::string bytesOfKeys(const std::vector<int>& keys) {
  std::string bytes;
  for (const int key : keys) bytes += static_cast<char>(byteOfKey(key));
  return bytes;
}

}  // namespace nytax::fuzzing
