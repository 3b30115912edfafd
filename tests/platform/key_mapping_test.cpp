/*
 * Checks how curses key names, typed characters, Alt combinations and raw terminal escape
 * sequences turn into one shared set of numeric key codes. Three lookups answer with a code or
 * with no value, while the sequences come as a list that is gathered into a map before it is
 * searched. A key is expected to give the same code by whichever route it arrives: Ctrl with End
 * is 239 both as kEND5 and as ESC [1;5F.
 */
#include "platform/key_mapping.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/console.h"

namespace nytax::platform {
namespace {

TEST(KeyMapping, CursesKeysByName) {
  // Function keys are numbered in blocks of twelve per modifier: KEY_F(13) is Shift with F1, 206,
  // KEY_F(25) is Ctrl with F1, 216, and KEY_F(49) is Alt with F1, 226. Codes run on within a
  // block, so KEY_F(22) is 206 + 9 = 215.
  const std::pair<const char*, int> cases[] = {
      {"KEY_F(1)", 181},
      {"KEY_F(10)", 190},
      {"KEY_F(11)", 255},
      {"KEY_F(12)", 256},
      {"KEY_F(13)", 206},
      {"KEY_F(22)", 215},
      {"KEY_F(25)", 216},
      {"KEY_F(49)", 226},
      {"KEY_HOME", 193},
      {"KEY_UP", 194},
      {"KEY_PPAGE", 195},
      {"KEY_LEFT", 197},
      {"KEY_RIGHT", 199},
      {"KEY_END", 201},
      {"KEY_DOWN", 202},
      {"KEY_NPAGE", 203},
      {"KEY_IC", 204},
      {"KEY_DC", 205},
      {"KEY_BTAB", 137},
      {"KEY_BACKSPACE", 8},
      {"KEY_ENTER", 13},
      {"KEY_A1", 193},
      {"KEY_C3", 203},
      {"KEY_B2", 198},
      {"KEY_FIND", 193},
      {"KEY_SELECT", 201},
      // Shifted movement keys are the plain keys, as on the PC.
      {"KEY_SEND", 201},
      {"KEY_SHOME", 193},
      {"KEY_SR", 194},
      {"KEY_SNEXT", 203},
      // Keys of the terminal description's extended names: 2 shift, 3 alt, 5 ctrl.
      {"kEND5", 239},
      {"kEND6", 239},
      {"kEND2", 201},
      {"kHOM5", 241},
      {"kLFT5", 237},
      {"kRIT5", 238},
      {"kNXT5", 240},
      {"kPRV5", 254},
      {"kUP5", 263},
      {"kDC5", 269},
      {"kEND3", 281},
      {"kHOM3", 273},
  };
  for (auto [name, code] : cases) EXPECT_EQ(dosKeyForKeyName(name), code) << name;
}

TEST(KeyMapping, KeysThePcHasNoCodeFor) {
  // Numbers out of range, a malformed or unclosed KEY_F, and an extended name with modifier 7 or
  // no modifier at all must give no value rather than a nearby key.
  for (const char* name : {"KEY_MOUSE", "KEY_RESIZE", "KEY_F(0)", "KEY_F(73)", "KEY_F(x)",
                           "KEY_F(1", "kEND7", "kEND", "kXYZ5", "", "KEY_EVENT"}) {
    EXPECT_EQ(dosKeyForKeyName(name), std::nullopt) << name;
  }
}

TEST(KeyMapping, Characters) {
  const std::pair<char32_t, int> cases[] = {
      {U'a', 97},  {U'Z', 90},   {U'1', 49}, {U' ', 32},    {U'\t', 9},   {U'\r', 13},
      {U'\n', 13}, {U'\x7F', 8}, {U'\b', 8}, {U'\x1B', 27}, {U'\x03', 3}, {U'\0', 125},
  };
  for (auto [character, code] : cases) {
    EXPECT_EQ(dosKeyForCharacter(character), code) << int(character);
  }
  // Past ASCII, a character of the code page is typed as its byte, never as the extended
  // key that shares the byte's code.
  const std::pair<char32_t, uint8_t> typed[] = {
      {U'\u00E9', 130}, {U'\u00A3', 156}, {U'\u00EB', 137}, {U'\u00A0', 255}};
  // Byte 137 is also the code of KEY_BTAB and 255 that of F11, so the bare number would be taken
  // for those keys; typedCharacter keeps the two apart.
  for (auto [character, byte] : typed) {
    EXPECT_EQ(dosKeyForCharacter(character), typedCharacter(byte)) << int(character);
  }
  EXPECT_EQ(dosKeyForCharacter(U'\u20AC'), std::nullopt);
  EXPECT_EQ(dosKeyForCharacter(U'\u4E2D'), std::nullopt);
}

TEST(KeyMapping, AltWithACharacter) {
  // Codes follow the keyboard rows, not the alphabet: q to p runs from 138 to 147, and 1 to 0 from
  // 242 to 251.
  const std::pair<char32_t, int> cases[] = {
      {U'q', 138}, {U'p', 147}, {U'a', 152}, {U'l', 160}, {U'x', 167},
      {U'X', 167}, {U'm', 172}, {U'1', 242}, {U'0', 251}, {U'=', 253},
  };
  for (auto [character, code] : cases) {
    EXPECT_EQ(dosKeyForAltCharacter(character), code) << char(character);
  }
  // U+0171 has the low byte 0x71, which is q, so a lookup that narrowed the character to a byte
  // would wrongly answer 138.
  for (char32_t none : {U';', U'\x7F', U'\u00E9', U'\u0171'}) {
    EXPECT_EQ(dosKeyForAltCharacter(none), std::nullopt) << int(none);
  }
}

TEST(KeyMapping, SequencesOfCommonTerminals) {
  std::map<std::string, int> known;
  for (const KeySequence& entry : knownKeySequences()) {
    ASSERT_FALSE(entry.sequence.empty());
    EXPECT_EQ(entry.sequence[0], '\x1b') << entry.sequence;
    // emplace keeps the entry already there, so a sequence listed twice passes with equal codes
    // and fails with different ones.
    auto [at, added] = known.emplace(entry.sequence, entry.dosKey);
    EXPECT_EQ(at->second, entry.dosKey) << "conflicting codes for " << entry.sequence.substr(1);
  }
  const std::pair<const char*, int> cases[] = {
      {"\x1b[1;5F", 239},  {"\x1b[4;5~", 239},  {"\x1b[8^", 239},   {"\x1b[1;2F", 201},
      {"\x1b[F", 201},     {"\x1bOF", 201},     {"\x1b[4~", 201},   {"\x1b[8~", 201},
      {"\x1b[1~", 193},    {"\x1b[7~", 193},    {"\x1b[H", 193},    {"\x1b[1;5H", 241},
      {"\x1b[A", 194},     {"\x1bOB", 202},     {"\x1b[1;5D", 237}, {"\x1b[1;3C", 279},
      {"\x1b[2~", 204},    {"\x1b[3~", 205},    {"\x1b[5~", 195},   {"\x1b[6~", 203},
      {"\x1b[6;5~", 240},  {"\x1b[Z", 137},     {"\x1bOP", 181},    {"\x1bOS", 184},
      {"\x1b[11~", 181},   {"\x1b[15~", 185},   {"\x1b[17~", 186},  {"\x1b[21~", 190},
      {"\x1b[24~", 256},   {"\x1b[[A", 181},    {"\x1b[[E", 185},   {"\x1b[1;2P", 206},
      {"\x1b[15;5~", 220}, {"\x1b[21;2~", 215}, {"\x1b[1;3Q", 227},
  };
  for (auto [sequence, code] : cases) {
    auto at = known.find(sequence);
    // Fatal, since the next line dereferences the iterator. The message skips the escape character
    // so that it prints as text.
    ASSERT_NE(at, known.end()) << sequence + 1;
    EXPECT_EQ(at->second, code) << sequence + 1;
  }
}

}  // namespace
}  // namespace nytax::platform
