#pragma once
// The bytes libFuzzer hands a target, with the leading selector byte some targets use to
// choose what the rest of the input is (a form type, a kind of return).
#include <cstddef>
#include <cstdint>
#include <string>

namespace nytax::fuzzing {

struct SelectedInput {
  uint8_t selector = 0;
  std::string bytes;
};

inline std::string bytesOf(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// The first byte and the rest; an empty input selects 0 with no bytes.
inline SelectedInput selectedInput(const uint8_t* data, size_t size) {
  if (size == 0) return {};
  return {data[0], bytesOf(data + 1, size - 1)};
}

}  // namespace nytax::fuzzing
