/*
 * Splits a source line into words and, the other way round, quotes bytes as a word. Quoted text is
 * UTF-8 in the source and PC bytes in the result: readQuoted converts each character, while
 * readEscape adds its byte directly. The first fault sets the error and ends the split, so callers
 * must look at the error before they use the words.
 */
#include "layouts/layout_words.h"

#include <charconv>
#include <cstdio>

#include "screens/pc_characters.h"

namespace nytax::layouts {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Reads the escape at `at` (just after the backslash) into `out`; the characters taken.
size_t readEscape(std::string_view line, size_t at, std::string& out, std::string& error) {
  if (at >= line.size()) {
    error = "a backslash ends the line";
    return 0;
  }
  const char c = line[at];
  if (c == '\\' || c == '"') {
    out += c;
    return 1;
  }
  if (c == 'e') {
    out += static_cast<char>(27);
    return 1;
  }
  // Needs the x and two more characters. Both must be hexadecimal digits, which the end check
  // makes sure of: "\x1B" gives byte 27, but "\x1G" stops after one digit and is refused.
  if (c == 'x' && at + 3 <= line.size()) {
    unsigned value = 0;
    const char* first = line.data() + at + 1;
    const auto [end, fault] = std::from_chars(first, first + 2, value, 16);
    if (fault == std::errc() && end == first + 2) {
      out += static_cast<char>(value);
      return 3;
    }
  }
  error = "unknown escape \"\\" + std::string(1, c) + "\" (write \\\\, \\\", \\e or \\xHH)";
  return 0;
}

// The quoted text starting after the quote at `at`; the position after its closing quote.
size_t readQuoted(std::string_view line, size_t at, std::string& out, std::string& error) {
  size_t i = at;
  while (i < line.size() && line[i] != '"') {
    if (line[i] == '\\') {
      const size_t taken = readEscape(line, i + 1, out, error);
      // The end of the line is returned on a fault, which also stops the caller's loop.
      if (taken == 0) return line.size();
      // One for the backslash, plus what the escape took. An escaped quote is skipped here and so
      // does not close the text.
      i += 1 + taken;
      continue;
    }
    const screens::Utf8Character character = screens::readUtf8Character(line, i);
    if (character.length == 0) {
      error = "the text is not valid UTF-8";
      return line.size();
    }
    const auto byte = screens::pcByteOf(character.code);
    if (!byte) {
      error = "the character \"" + std::string(line.substr(i, character.length)) +
              "\" has no place in the PC character set";
      return line.size();
    }
    out += static_cast<char>(*byte);
    i += character.length;
  }
  if (i >= line.size()) {
    error = "a quote is not closed";
    return line.size();
  }
  return i + 1;
}

}  // namespace

LayoutWords splitLayoutWords(std::string_view line) {
  LayoutWords result;
  size_t i = 0;
  while (i < line.size() && result.error.empty()) {
    if (isBlank(line[i])) {
      ++i;
    } else if (line[i] == '#') {
      break;
    } else if (line[i] == '"') {
      LayoutWord word{"", true};
      i = readQuoted(line, i + 1, word.text, result.error);
      result.words.push_back(std::move(word));
    } else {
      // Only a blank ends a bare word, so a "#" or a quote inside it is an ordinary character.
      size_t end = i;
      while (end < line.size() && !isBlank(line[end])) ++end;
      result.words.push_back({std::string(line.substr(i, end - i)), false});
      i = end;
    }
  }
  return result;
}

std::string quoteLayoutText(std::string_view bytes) {
  std::string out = "\"";
  for (char c : bytes) {
    const auto byte = static_cast<uint8_t>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte == 27) {
      out += "\\e";
    } else if (byte < 32 || byte == 127) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      out += hex;
    } else {
      out += screens::pcBytesToUtf8(std::string_view(&c, 1));
    }
  }
  return out + "\"";
}

}  // namespace nytax::layouts
