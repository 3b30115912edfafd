#pragma once
// The character-type locale the terminal backend needs: the box-drawing glyphs of the PC
// screen only show through a UTF-8 locale.

namespace nytax::platform {

// Takes the user's character-type locale; when that is not UTF-8, switches to a UTF-8
// one (C.UTF-8 where there is one) and returns true, so that the program can tell the user. Only
// the character type changes: numbers and dates keep the C locale the program computes in.
bool ensureUtf8Locale();

}  // namespace nytax::platform
