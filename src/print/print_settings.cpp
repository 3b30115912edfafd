/*
 * Validates the print settings held in an Options and replaces each unusable one with its default,
 * in place. restoreInvalidPrintSettings walks the table of one-character settings, then takes the
 * set-up codes and the two offsets; each replacement adds a record to the list it returns. An
 * empty list therefore means that nothing was changed. The two text checks change nothing and can
 * be called on their own.
 */
#include "print/print_settings.h"

#include <cctype>
#include <cstring>

#include "forms/options.h"

namespace nytax {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

template <size_t N>
std::string_view textOf(const std::array<char, N>& text) {
  // A full array may have no terminator, so the search stops at its size.
  return std::string_view(text.data(), strnlen(text.data(), N));
}

template <size_t N>
void setText(std::array<char, N>& text, std::string_view value) {
  // Clearing first and copying at most N - 1 characters leaves a terminator whatever the length of
  // the value.
  text.fill('\0');
  std::memcpy(text.data(), value.data(), std::min(value.size(), N - 1));
}

// One character setting: its place, its name and its values (the first is the default).
struct CharacterSetting {
  char line;
  int position;
  const char* name;
  const char* values;
  const char* allowed;
};

constexpr CharacterSetting CHARACTER_SETTINGS[] = {
    {'S', 0, "printer type", "1234567", "1 to 7"},
    {'D', MAIN_FORM_LAYOUT, "layout for the main form", "1234", "1 to 4"},
    {'D', SUPPORT_FORM_LAYOUT, "layout for the supporting forms", "123", "1 to 3"},
    {'D', EMPHASIS_CODES, "underline with emphasis codes", "NY", "Y or N"},
    {'D', BUILD_PAGE_FILE, "build a page file", "NY", "Y or N"},
    {'D', COPIES_TO_PRINT, "number of copies", "123456789", "1 to 9"},
    {'D', COPIES_PER_FORM, "copies of each form together", "YN", "Y or N"},
};

// The 'S' row has its own field, so its position is only reported and is no index into printFlags.
char& characterOf(Options& options, const CharacterSetting& setting) {
  return setting.line == 'S' ? options.printerType : options.printFlags[setting.position];
}

void checkCharacter(Options& options, const CharacterSetting& setting,
                    std::vector<PrintSettingDefault>& defaults) {
  char& value = characterOf(options, setting);
  // strchr also finds the terminator of the list, so a zero value must be ruled out first or it
  // would pass as valid.
  if (value != '\0' && std::strchr(setting.values, value) != nullptr) return;
  const bool missing = value == '\0';
  value = setting.values[0];
  defaults.push_back({setting.line, setting.position, setting.name, setting.allowed,
                      std::string(1, value), missing});
}

void checkOffset(std::array<char, 4>& text, int& number, char line, const char* name,
                 std::vector<PrintSettingDefault>& defaults) {
  if (isPrintOffsetText(textOf(text))) return;
  setText(text, "   ");
  // The number is kept beside the text, and both must say no offset.
  number = 0;
  defaults.push_back({line, 0, name, "-99 to 999", "", false});
}

}  // namespace

bool isPrintOffsetText(std::string_view text) {
  size_t at = text.find_first_not_of(' ');
  if (at == std::string_view::npos) return true;
  const bool negative = text[at] == '-' || text[at] == '+' ? text[at++] == '-' : false;
  int value = 0;
  size_t digits = 0;
  // Stopping after four digits prevents overflow: "1234" is then out of range, and the fifth digit
  // of "12345" is left over and refused below.
  while (at < text.size() && isDigit(text[at]) && digits < 4) {
    value = value * 10 + (text[at++] - '0');
    ++digits;
  }
  if (digits == 0 || text.find_first_not_of(' ', at) != std::string_view::npos) return false;
  if (negative) value = -value;
  return value >= LOWEST_PRINT_OFFSET && value <= HIGHEST_PRINT_OFFSET;
}

bool isPrinterSetupText(std::string_view text) {
  size_t at = 0;
  while ((at = text.find('\\', at)) != std::string_view::npos) {
    ++at;
    int value = 0;
    size_t digits = 0;
    for (; at < text.size() && text[at] != ' ' && text[at] != '\\' && text[at] != '\0'; ++at) {
      // A fourth digit is refused even after leading zeros, so "\27 E" passes while "\0027" and
      // "\27E" do not.
      if (!isDigit(text[at]) || ++digits > 3) return false;
      value = value * 10 + (text[at] - '0');
    }
    if (value > 255) return false;
  }
  return true;
}

std::vector<PrintSettingDefault> restoreInvalidPrintSettings(Options& options) {
  std::vector<PrintSettingDefault> defaults;
  for (const CharacterSetting& setting : CHARACTER_SETTINGS) {
    checkCharacter(options, setting, defaults);
  }
  if (!isPrinterSetupText(textOf(options.printerSetup))) {
    options.printerSetup.fill('\0');
    setText(options.printerSetup, std::string(40, ' '));
    defaults.push_back({'G', 0, "printer setup codes", "codes \\0 to \\255", "", false});
  }
  checkOffset(options.printColumnOffsetText, options.printColumnOffset, 'H', "column offset",
              defaults);
  checkOffset(options.printLineOffsetText, options.printLineOffset, 'I', "line offset", defaults);
  return defaults;
}

}  // namespace nytax
