#pragma once
// Fuzz input as keys typed at the program: a printable byte is its character, any other
// byte one of the keys the program's screens answer to (Enter, Tab, Esc, the function
// keys, the moving and editing keys). The seed writer writes key sequences the same way.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace nytax::fuzzing {

// More keys than this are not typed: the program must end or wait within a bounded run.
constexpr size_t MAX_SCRIPT_KEYS = 600;

std::vector<int> keysOfBytes(const uint8_t* data, size_t size);

// The byte that types `key` (a printable character or one of the keys above).
uint8_t byteOfKey(int key);
std::string bytesOfKeys(const std::vector<int>& keys);

}  // namespace nytax::fuzzing
