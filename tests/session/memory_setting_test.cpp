/*
 * Pins down how the memory setting is read: parseMemorySetting takes decimal digits up to 65535,
 * and memorySettingError quotes a refused text.
 */
#include "session/memory_setting.h"

#include <gtest/gtest.h>

namespace nytax {
namespace {

TEST(MemorySetting, AcceptsParagraphCountsUpToTheLargestBlock) {
  struct Case {
    const char* text;
    std::optional<uint32_t> value;
  };
  // Leading zeros are accepted, so "03296" gives 3296. The twenty-digit number exceeds even 64
  // bits.
  const Case cases[] = {
      {"0", 0u},     {"296", 296u}, {"03296", 3296u}, {"65535", 65535u},
      {"65536", {}}, {"", {}},      {"-1", {}},       {" 300", {}},
      {"300 ", {}},  {"3k", {}},    {"100000", {}},   {"99999999999999999999", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(parseMemorySetting(c.text), c.value) << c.text;
}

TEST(MemorySetting, ErrorNamesTheVariableAndTheValue) {
  EXPECT_EQ(memorySettingError("lots"),
            "NYTAX89_MEMORY=\"lots\" is not a number of 16-byte paragraphs from 0 to 65535");
}

}  // namespace
}  // namespace nytax
