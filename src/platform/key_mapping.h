#pragma once
// Terminal keys as DOS key codes. An ordinary key is its character code; an extended key
// is 122 + its PC scan code (F1 is 181, Ctrl-End 239). Terminals report extended keys in
// many ways, so curses keys are matched by their keyname(), which also names the keys a
// terminal description defines beyond the standard set ("kEND5" is Ctrl-End).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nytax::platform {

// The DOS key code of an extended key with the given PC scan code.
constexpr int extendedKey(int scanCode) { return 122 + scanCode; }

// A character the terminal delivered: ASCII as itself, with LF as Enter (13), DEL as
// Backspace (8) and NUL as Ctrl-@; other characters as typedCharacter() of their code page
// 437 byte (console.h). Nothing for a character the PC keyboard could not type.
std::optional<int> dosKeyForCharacter(char32_t character);

// A curses key by its keyname(): "KEY_F(1)", "KEY_HOME", "KEY_BTAB", "kEND5", ...
// Shifted movement keys give the plain key, as on the PC; nothing for a key the PC has
// no code for (mouse, resize and the like).
std::optional<int> dosKeyForKeyName(std::string_view name);

// Alt held with a character (the terminal sends Esc and the character at once): the
// PC's Alt code for letters, digits and the keys that have one.
std::optional<int> dosKeyForAltCharacter(char32_t character);

// Escape sequences of common terminals (xterm, tmux, screen, rxvt, the Linux console)
// and the DOS key each stands for. The console teaches curses those its terminal
// description lacks; TERM=screen, for one, has no Ctrl-End although tmux sends ESC[1;5F.
struct KeySequence {
  std::string sequence;
  int dosKey;
};
std::vector<KeySequence> knownKeySequences();

}  // namespace nytax::platform
