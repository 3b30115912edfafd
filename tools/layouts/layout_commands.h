#pragma once
// The command bytes of a print layout, the printer codes by the names the sources use, and
// the keywords a layout may name with their widest texts.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nytax::layouts {

constexpr uint8_t SLASH = '/';
constexpr uint8_t COMMAND_END_OF_LINE = 221;
constexpr uint8_t COMMAND_COLUMN = 223;
constexpr uint8_t COMMAND_FIELD = 225;
constexpr uint8_t COMMAND_BOX = 226;
constexpr uint8_t COMMAND_KEYWORD = 227;
constexpr uint8_t COMMAND_START_OF_PAGE = 228;
constexpr uint8_t COMMAND_END_OF_PAGE = 240;
constexpr uint8_t COMMAND_REPEAT = 242;
constexpr uint8_t COMMAND_NOTHING = 255;
constexpr uint8_t FIRST_COMMAND = 220;
constexpr uint8_t KEYWORD_END = '*';
// The byte between a box's field row and its character, which the printer skips.
constexpr uint8_t BOX_SEPARATOR = ' ';
constexpr uint8_t ESCAPE = 27;

constexpr int LAST_COLUMN = 80;
constexpr int LAST_LINE = 66;
// PCL pages have a top margin of 3 of their 66 lines.
constexpr int LAST_PCL_LINE = 63;
constexpr int KEYWORD_MAX_LENGTH = 5;
constexpr int REPEAT_MAX_COUNT = 256;

// Bytes that are sent to the printer as they are, whatever the section.
bool isRawCode(int byte);

// A printer code's command byte by its source name, and the name of a command byte.
std::optional<uint8_t> printerCodeByName(std::string_view name);
std::optional<std::string_view> printerCodeName(uint8_t command);

// The most control bytes a printer code puts into a composed line, over all printer types.
int insertedBytesOfCode(uint8_t command);

// A composed line is built in a buffer of this many characters.
constexpr int LINE_BUFFER_SIZE = 199;

// The widest text a keyword can print; nothing for a word that is no keyword.
std::optional<int> keywordWidth(std::string_view keyword);

// The only forms whose paged data holds the amount D214 prints.
bool formHoldsD214(int formType);

}  // namespace nytax::layouts
