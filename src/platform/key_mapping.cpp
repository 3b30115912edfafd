/*
 * Translates what a terminal delivers into DOS key codes. Characters, Alt characters and curses
 * key names each go through a lookup of their own, while knownKeySequences() spells out escape
 * sequences with their codes. Names and sequences draw on the same scan code tables for the
 * movement and function keys, so a change there reaches both. The tables are constant and no state
 * is kept between calls.
 */
#include "platform/key_mapping.h"

#include <array>
#include <charconv>

#include "platform/console.h"
#include "platform/cp437.h"

namespace nytax::platform {

namespace {

// The PC gives a shifted grey key the plain key's code; Ctrl and Alt have codes of their
// own. Ctrl with Alt has none.
enum class Modifier { PLAIN, CTRL, ALT, NONE };

// Modifier parameter of xterm-style sequences and of the extended key names ("kEND5"):
// 1 + (1 shift, 2 alt, 4 ctrl).
Modifier modifierFromParameter(int parameter) {
  // Shift is dropped here: 5 is 1 + 4, Ctrl, and 6 adds Shift but is still Ctrl. 7 and 8 hold both
  // Alt and Ctrl, so they fall to NONE with every number out of range.
  switch (parameter) {
    case 1:
    case 2:
      return Modifier::PLAIN;
    case 3:
    case 4:
      return Modifier::ALT;
    case 5:
    case 6:
      return Modifier::CTRL;
    default:
      return Modifier::NONE;
  }
}

// PC scan codes of one key, not yet DOS key codes: extendedKey() has still to add its 122.
struct ScanCodes {
  int plain;
  int ctrl;
  int alt;
};

std::optional<int> codeWith(const ScanCodes& scans, Modifier modifier) {
  switch (modifier) {
    case Modifier::PLAIN:
      return extendedKey(scans.plain);
    case Modifier::CTRL:
      return extendedKey(scans.ctrl);
    case Modifier::ALT:
      return extendedKey(scans.alt);
    case Modifier::NONE:
      break;
  }
  return std::nullopt;
}

// One movement key under the names curses may give it; a name with a modifier digit is matched by
// its stem in extendedNameKey().
struct MovementKey {
  std::string_view cursesName;    // keyname() of the plain key
  std::string_view shiftedName;   // keyname() of the shifted key
  std::string_view extendedName;  // terminfo extended-name stem, taking a modifier digit
  ScanCodes scans;
};

// Scan codes stand in the order plain, Ctrl, Alt: End with Ctrl is 117, so its key code is 122 +
// 117 = 239.
constexpr std::array<MovementKey, 10> kMovementKeys = {{
    {"KEY_HOME", "KEY_SHOME", "kHOM", {71, 119, 151}},
    {"KEY_UP", "KEY_SR", "kUP", {72, 141, 152}},
    {"KEY_PPAGE", "KEY_SPREVIOUS", "kPRV", {73, 132, 153}},
    {"KEY_LEFT", "KEY_SLEFT", "kLFT", {75, 115, 155}},
    {"KEY_RIGHT", "KEY_SRIGHT", "kRIT", {77, 116, 157}},
    {"KEY_END", "KEY_SEND", "kEND", {79, 117, 159}},
    {"KEY_DOWN", "KEY_SF", "kDN", {80, 145, 160}},
    {"KEY_NPAGE", "KEY_SNEXT", "kNXT", {81, 118, 161}},
    {"KEY_IC", "KEY_SIC", "kIC", {82, 146, 162}},
    {"KEY_DC", "KEY_SDC", "kDC", {83, 147, 163}},
}};

// The names in kLetterKeys and kTildeKeys are all in the table. A name added there but not here
// would silently get the codes of Home, the first entry.
const MovementKey& movementKey(std::string_view cursesName) {
  for (const MovementKey& key : kMovementKeys) {
    if (key.cursesName == cursesName) return key;
  }
  return kMovementKeys[0];
}

struct NamedKey {
  std::string_view name;
  int code;
};

// The keypad keys some terminals report by their keypad position, and the others.
constexpr std::array<NamedKey, 10> kOtherKeys = {{
    {"KEY_A1", extendedKey(71)},
    {"KEY_A3", extendedKey(73)},
    {"KEY_B2", extendedKey(76)},
    {"KEY_C1", extendedKey(79)},
    {"KEY_C3", extendedKey(81)},
    {"KEY_FIND", extendedKey(71)},
    {"KEY_SELECT", extendedKey(79)},
    {"KEY_BTAB", extendedKey(15)},
    {"KEY_BACKSPACE", 8},
    {"KEY_ENTER", 13},
}};

// F1..F12 (index 0..11) plain, shifted, with Ctrl and with Alt.
ScanCodes functionKeyScans(int index) {
  // F11 and F12 lie outside the run of the first ten: F10 (index 9) is 68 plain, F11 (index 10) is
  // 133.
  if (index < 10) return {59 + index, 94 + index, 104 + index};
  return {133 + index - 10, 137 + index - 10, 139 + index - 10};
}

// Kept apart from ScanCodes, which has no slot for Shift: F1 gives 84, F11 gives 135.
int shiftedFunctionKeyScan(int index) { return index < 10 ? 84 + index : 135 + index - 10; }

std::optional<int> functionKey(int index, Modifier modifier, bool shifted) {
  if (index < 0 || index >= 12) return std::nullopt;
  // Shift counts only by itself; with Ctrl or Alt the code of that modifier is used.
  if (shifted && modifier == Modifier::PLAIN) return extendedKey(shiftedFunctionKeyScan(index));
  return codeWith(functionKeyScans(index), modifier);
}

// The whole text must be a number: empty text, trailing characters and a value too large for an
// int all give nothing.
std::optional<int> parseNumber(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "KEY_F(n)": curses numbers the modified function keys on after F12 the xterm way, in
// groups of twelve: shifted, with Ctrl, with Ctrl and Shift, with Alt, with Alt and Shift.
std::optional<int> cursesFunctionKey(std::string_view name) {
  constexpr std::string_view prefix = "KEY_F(";
  if (!name.starts_with(prefix) || !name.ends_with(")")) return std::nullopt;
  // The closing bracket lies beyond the prefix, so the length cannot drop below zero; "KEY_F()"
  // leaves empty text, which parseNumber() refuses.
  auto number = parseNumber(name.substr(prefix.size(), name.size() - prefix.size() - 1));
  if (!number || *number < 1) return std::nullopt;
  // KEY_F(29) has index 28 % 12 = 4 and group 28 / 12 = 2: Ctrl-F5, scan code 98, key code 220.
  int index = (*number - 1) % 12;
  switch ((*number - 1) / 12) {
    case 0:
      return functionKey(index, Modifier::PLAIN, false);
    case 1:
      return functionKey(index, Modifier::PLAIN, true);
    case 2:
    case 3:
      return functionKey(index, Modifier::CTRL, false);
    case 4:
    case 5:
      return functionKey(index, Modifier::ALT, false);
    default:
      return std::nullopt;
  }
}

// "kEND5" and the like: a stem and the modifier parameter.
std::optional<int> extendedNameKey(std::string_view name) {
  // A stem and a digit need two characters; the check also keeps the size - 1 below from wrapping
  // round on an empty name.
  if (name.size() < 2) return std::nullopt;
  auto parameter = parseNumber(name.substr(name.size() - 1));
  if (!parameter) return std::nullopt;
  std::string_view stem = name.substr(0, name.size() - 1);
  for (const MovementKey& key : kMovementKeys) {
    if (key.extendedName == stem) return codeWith(key.scans, modifierFromParameter(*parameter));
  }
  return std::nullopt;
}

// Alt codes of the letter rows and of the other keys that have one.
constexpr std::string_view kAltRows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
// Scan code of the first letter in each row of kAltRows; the letters after it count up by one, so
// the rows must keep their keyboard order.
constexpr int kAltRowScans[] = {16, 30, 44};
constexpr std::array<NamedKey, 12> kAltOthers = {{
    {"1", extendedKey(120)},
    {"2", extendedKey(121)},
    {"3", extendedKey(122)},
    {"4", extendedKey(123)},
    {"5", extendedKey(124)},
    {"6", extendedKey(125)},
    {"7", extendedKey(126)},
    {"8", extendedKey(127)},
    {"9", extendedKey(128)},
    {"0", extendedKey(129)},
    {"-", extendedKey(130)},
    {"=", extendedKey(131)},
}};

// Sequence building blocks: the final character or number of each key.
struct SequenceKey {
  std::string_view id;  // final letter of CSI/SS3 forms, or the number of "CSI n ~"
  std::string_view cursesName;
};
constexpr std::array<SequenceKey, 6> kLetterKeys = {{{"A", "KEY_UP"},
                                                     {"B", "KEY_DOWN"},
                                                     {"C", "KEY_RIGHT"},
                                                     {"D", "KEY_LEFT"},
                                                     {"H", "KEY_HOME"},
                                                     {"F", "KEY_END"}}};
// Two numbers may mean one key, as terminals differ: 1 and 7 are both Home, 4 and 8 both End.
constexpr std::array<SequenceKey, 8> kTildeKeys = {{{"1", "KEY_HOME"},
                                                    {"2", "KEY_IC"},
                                                    {"3", "KEY_DC"},
                                                    {"4", "KEY_END"},
                                                    {"5", "KEY_PPAGE"},
                                                    {"6", "KEY_NPAGE"},
                                                    {"7", "KEY_HOME"},
                                                    {"8", "KEY_END"}}};
// "CSI n ~" numbers of F1..F12 (vt220, rxvt, xterm).
constexpr std::array<std::string_view, 12> kFunctionTildes = {"11", "12", "13", "14", "15", "17",
                                                              "18", "19", "20", "21", "23", "24"};
constexpr std::string_view kEsc = "\x1b";

void addModified(std::vector<KeySequence>& out, const std::string& stem, std::string_view end,
                 const ScanCodes& scans) {
  // Parameter 1 would be the plain key, which the callers add themselves, and 7 and 8 have no
  // code. With the stem ESC[1; and the end F, parameter 5 makes ESC[1;5F, Ctrl-End, 239.
  for (int parameter = 2; parameter <= 6; ++parameter) {
    auto code = codeWith(scans, modifierFromParameter(parameter));
    if (code) out.push_back({stem + std::to_string(parameter) + std::string(end), *code});
  }
}

// Several sequences may lead to one code: End is ESC[F, ESC O F, ESC[4~ and ESC[8~, each giving
// 122 + 79 = 201.
void addMovementSequences(std::vector<KeySequence>& out) {
  const std::string csi = std::string(kEsc) + "[";
  for (const SequenceKey& key : kLetterKeys) {
    const ScanCodes& scans = movementKey(key.cursesName).scans;
    int plain = extendedKey(scans.plain);
    out.push_back({csi + std::string(key.id), plain});
    out.push_back({std::string(kEsc) + "O" + std::string(key.id), plain});
    addModified(out, csi + "1;", key.id, scans);
  }
  for (const SequenceKey& key : kTildeKeys) {
    const ScanCodes& scans = movementKey(key.cursesName).scans;
    std::string stem = csi + std::string(key.id);
    out.push_back({stem + "~", extendedKey(scans.plain)});
    out.push_back({stem + "$", extendedKey(scans.plain)});  // rxvt: shifted
    out.push_back({stem + "^", extendedKey(scans.ctrl)});   // rxvt: with Ctrl
    addModified(out, stem + ";", "~", scans);
  }
  // Shift-Tab, with the same code that KEY_BTAB has in kOtherKeys.
  out.push_back({csi + "Z", extendedKey(15)});
}

void addFunctionKeySequences(std::vector<KeySequence>& out) {
  const std::string csi = std::string(kEsc) + "[";
  for (int index = 0; index < 12; ++index) {
    ScanCodes scans = functionKeyScans(index);
    // Shift has a code of its own on the function keys: it takes the plain slot.
    ScanCodes shiftedScans{shiftedFunctionKeyScan(index), scans.ctrl, scans.alt};
    std::string tilde = csi + std::string(kFunctionTildes[index]);
    out.push_back({tilde + "~", extendedKey(scans.plain)});
    addModified(out, tilde + ";", "~", shiftedScans);
    // F1 to F4 also come with the final letters P to S: ESC O P is F1, and ESC[1;5P is Ctrl-F1,
    // 122 + 94 = 216.
    if (index < 4) {
      std::string final(1, static_cast<char>('P' + index));
      out.push_back({std::string(kEsc) + "O" + final, extendedKey(scans.plain)});
      addModified(out, csi + "1;", final, shiftedScans);
    }
    if (index < 5) {  // the Linux console
      out.push_back(
          {csi + "[" + std::string(1, static_cast<char>('A' + index)), extendedKey(scans.plain)});
    }
  }
}

}  // namespace

std::optional<int> dosKeyForCharacter(char32_t character) {
  if (character == 0) return extendedKey(3);
  if (character == U'\n') return 13;
  if (character == 127) return 8;
  // Carriage return needs no case of its own: it passes here as 13, the code LF was given above.
  if (character < 128) return static_cast<int>(character);
  auto byte = cp437ByteForGlyph(character);
  if (!byte) return std::nullopt;
  return typedCharacter(*byte);
}

std::optional<int> dosKeyForKeyName(std::string_view name) {
  // A shifted name gives the plain code here, so KEY_SEND and KEY_END are both 201.
  for (const MovementKey& key : kMovementKeys) {
    if (name == key.cursesName || name == key.shiftedName) return extendedKey(key.scans.plain);
  }
  for (const NamedKey& key : kOtherKeys) {
    if (name == key.name) return key.code;
  }
  // The fixed names have been tried, so what is left is parsed: first the numbered function keys,
  // then a stem with its modifier digit.
  if (auto code = cursesFunctionKey(name)) return code;
  return extendedNameKey(name);
}

// Capitals are folded to small letters first, so Alt-S and Alt-s agree: second in the row that
// starts at 30, scan code 31, key code 153.
std::optional<int> dosKeyForAltCharacter(char32_t character) {
  if (character >= 128) return std::nullopt;
  char key =
      static_cast<char>(character >= 'A' && character <= 'Z' ? character + 'a' - 'A' : character);
  for (int row = 0; row < 3; ++row) {
    auto at = kAltRows[row].find(key);
    if (at != std::string_view::npos) return extendedKey(kAltRowScans[row] + static_cast<int>(at));
  }
  for (const NamedKey& other : kAltOthers) {
    // The names in kAltOthers are one character long, so comparing the first compares the whole.
    if (other.name[0] == key) return other.code;
  }
  return std::nullopt;
}

std::vector<KeySequence> knownKeySequences() {
  std::vector<KeySequence> sequences;
  addMovementSequences(sequences);
  addFunctionKeySequences(sequences);
  return sequences;
}

}  // namespace nytax::platform
