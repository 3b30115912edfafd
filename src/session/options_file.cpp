#include "session/options_file.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "forms/decimal_text.h"
#include "forms/form_store.h"
#include "forms/options.h"
#include "forms/text_line.h"

namespace nytax {

namespace {

constexpr const char* DEFAULT_PRINT_FLAGS = "Y1NN1NNN1NN1Y";  // positions 1..13
constexpr const char* DEFAULT_COLOUR_DIGITS = "7777770";      // colours 0..5, background
constexpr int PRINT_FLAG_COUNT = 13;
constexpr int COLOUR_DIGIT_COUNT = 7;
// The lines of a written file, in order; 'Q' and 'R' carry nothing.
constexpr const char* WRITTEN_KEYS = "ABCDEFGHIJKLMNOPSTU";
// The paths, which default to the current drive, and the texts that default to blanks.
constexpr const char* PATH_KEYS = "ABC";
constexpr const char* BLANK_TEXT_KEYS = "GHIKLMNOPTU";

uint8_t lowNibble(char c) { return static_cast<uint8_t>(c) & 0x0F; }

void setColours(Options& options, const char* digits) {
  uint8_t background = lowNibble(digits[6]);
  options.backgroundAttribute = static_cast<uint8_t>(background * 16);
  options.blankAttribute = static_cast<uint8_t>(background * 16 + background);
  for (int i = 0; i < 6; ++i) {
    options.colours[i] = static_cast<uint8_t>(options.backgroundAttribute + lowNibble(digits[i]));
  }
}

// The line's value after the key, padded with `defaults` where the line is short.
std::string paddedValue(const char* value, const char* defaults, int count) {
  std::string padded(defaults, count);
  size_t length = std::min<size_t>(std::strlen(value), count);
  std::copy(value, value + length, padded.begin());
  return padded;
}

// A text option: where its characters go and the room for them (terminator included).
struct TextOption {
  char* text;
  size_t size;
};

template <size_t N>
TextOption textOption(std::array<char, N>& field) {
  return {field.data(), N};
}

// The option texts by key; nothing for keys that carry no text.
std::optional<TextOption> textOptionOf(Options& o, char key) {
  switch (key) {
    case 'A':
      return textOption(o.federalPath);
    case 'B':
      return textOption(o.returnsPath);
    case 'C':
      return textOption(o.workPath);
    case 'G':
      return textOption(o.printerSetup);
    case 'H':
      return textOption(o.printColumnOffsetText);
    case 'I':
      return textOption(o.printLineOffsetText);
    case 'K':
      return textOption(o.preparerK);
    case 'L':
      return textOption(o.preparerL);
    case 'M':
      return textOption(o.preparerM);
    case 'N':
      return textOption(o.preparerN);
    case 'O':
      return textOption(o.preparerO);
    case 'P':
      return textOption(o.preparerP);
    case 'T':
      return textOption(o.preparerT);
    case 'U':
      return textOption(o.preparerU);
    default:
      return std::nullopt;
  }
}

// The one-character options by key.
char* charOptionOf(Options& o, char key) {
  switch (key) {
    case 'F':
      return &o.roundToDollars;
    case 'J':
      return &o.preparerFlag;
    case 'S':
      return &o.printerType;
    default:
      return nullptr;
  }
}

void copyText(const TextOption& option, const char* value) {
  std::fill(option.text, option.text + option.size, '\0');
  std::copy(value, value + std::min(std::strlen(value), option.size - 1), option.text);
}

void fillBlanks(const TextOption& option) {
  std::fill(option.text, option.text + option.size - 1, ' ');
  option.text[option.size - 1] = '\0';
}

void readPrintFlags(Options& options, const char* value) {
  std::string flags = paddedValue(value, DEFAULT_PRINT_FLAGS, PRINT_FLAG_COUNT);
  std::copy(flags.begin(), flags.end(), options.printFlags.begin() + 1);
}

void readOptionLine(Options& options, const char* line) {
  const char key = line[0];
  const char* value = line + 1;
  if (auto text = textOptionOf(options, key)) {
    copyText(*text, value);
    if (key == 'C') options.workDrive = line[1];
    if (key == 'H') options.printColumnOffset = decimalValue(options.printColumnOffsetText.data());
    if (key == 'I') options.printLineOffset = decimalValue(options.printLineOffsetText.data());
  } else if (char* character = charOptionOf(options, key)) {
    *character = line[1];
  } else if (key == 'D') {
    readPrintFlags(options, value);
  } else if (key == 'E') {
    setColours(options, paddedValue(value, DEFAULT_COLOUR_DIGITS, COLOUR_DIGIT_COUNT).c_str());
  }
}

// Positions 6 and 8 are reserved and always written as a space.
std::string printFlagsValue(const Options& options) {
  std::string value;
  for (int position = 1; position <= PRINT_FLAG_COUNT; ++position) {
    char c = (position == 6 || position == 8) ? ' ' : options.printFlags[position];
    if (c == '\0') break;
    value += c;
  }
  return value;
}

std::string coloursValue(const Options& options) {
  std::string value;
  for (uint8_t colour : options.colours) {
    value += static_cast<char>('0' + static_cast<uint8_t>(colour - options.backgroundAttribute));
  }
  value += static_cast<char>('0' + options.backgroundAttribute / 16);
  return value;
}

// The value written after the key. Values are texts: a character 0 (an option the file
// never set) ends the value, so that every line keeps its line end.
std::string optionValue(Options& options, char key) {
  if (auto text = textOptionOf(options, key)) return std::string(text->text);
  if (char* character = charOptionOf(options, key)) {
    return *character == '\0' ? std::string() : std::string(1, *character);
  }
  return key == 'D' ? printFlagsValue(options) : coloursValue(options);
}

std::string optionLines(Options& options) {
  std::string text;
  for (const char* key = WRITTEN_KEYS; *key != '\0'; ++key) {
    text += *key + optionValue(options, *key) + "\r\n";
  }
  return text;
}

// Fills the options from the open file and closes it. Options without a line stay empty or
// 0, except that short 'D' and 'E' lines take the defaults for their missing positions.
void readOptions(FormStore& forms, int handle) {
  forms.options = Options{};
  TextFileReader reader(forms.files(), handle);
  TextLine line;
  while (readTextLine(reader, line)) readOptionLine(forms.options, line.text.data());
  forms.files().close(handle);
}

}  // namespace

void setDefaultOptions(FormStore& forms) {
  Options& o = forms.options;
  o = Options{};
  const char drive[] = {forms.files().defaultDrive(), ':', '\0'};
  for (const char* key = PATH_KEYS; *key != '\0'; ++key) copyText(*textOptionOf(o, *key), drive);
  o.workDrive = drive[0];
  std::copy(DEFAULT_PRINT_FLAGS, DEFAULT_PRINT_FLAGS + PRINT_FLAG_COUNT, o.printFlags.begin() + 1);
  setColours(o, DEFAULT_COLOUR_DIGITS);
  o.roundToDollars = 'N';
  o.preparerFlag = 'N';
  o.printerType = '1';
  for (const char* key = BLANK_TEXT_KEYS; *key != '\0'; ++key) fillBlanks(*textOptionOf(o, *key));
}

void loadOptions(FormStore& forms) {
  int handle = 0;
  if (forms.files().open(OPTIONS_FILE_NAME, platform::OpenMode::Read, handle) == platform::DOS_OK) {
    readOptions(forms, handle);
  } else {
    setDefaultOptions(forms);
  }
}

// The options are written whole to a new file that replaces "RO89.OPT" only once it is
// complete: an interrupted write never leaves an empty or cut file, which would read as
// options without paths.
void saveOptions(FormStore& forms) {
  platform::DosFiles& files = forms.files();
  int handle = 0;
  if (files.createReplacement(OPTIONS_FILE_NAME, handle) != platform::DOS_OK) return;
  const std::string text = optionLines(forms.options);
  uint32_t written = 0;
  files.write(handle, text.data(), static_cast<uint32_t>(text.size()), written);
  if (written != text.size()) {
    files.close(handle);
    return;
  }
  files.putInPlace(handle);
}

}  // namespace nytax
