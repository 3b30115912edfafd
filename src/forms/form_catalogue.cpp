/*
 * Reads the form catalogue into the form type table. The lines are first parsed into a temporary
 * list, and the table is touched only once all of them have parsed and their names and titles are
 * known to fit, so a failed load leaves the old entries whole. Line order decides the form type:
 * the first line describes type 0. The name and title pointers of an entry lead into two character
 * pools kept in the table itself.
 */
#include "forms/form_catalogue.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "forms/decimal_text.h"
#include "forms/form_store.h"
#include "forms/form_type.h"
#include "forms/text_line.h"

namespace nytax {

namespace {

constexpr int PRINT_FORM_ID_LENGTH = 9;

// Indexed by form type. Types 0 and 14 have size 0 and so no save area in the paging block.
constexpr uint16_t BUILT_IN_DATA_SIZES[FORM_TYPE_COUNT] = {0,  902, 88,  170, 512, 282, 270, 1662,
                                                           28, 332, 366, 902, 88,  34,  0};

// One parsed line. It owns its strings, as the line buffer they came from is reused for the next
// line.
struct CatalogueLine {
  std::string fileName;
  std::string title;
  int16_t sequenceNumber = 0;
  uint8_t maxCopies = 0;
  std::string printFormId;
};

// Splits off the text up to the next comma; nothing when the line has no further comma.
std::optional<std::string> takeField(const char*& cursor) {
  const char* comma = std::strchr(cursor, ',');
  if (comma == nullptr) return std::nullopt;
  std::string field(cursor, comma);
  cursor = comma + 1;
  return field;
}

std::optional<CatalogueLine> parseCatalogueLine(const char* text) {
  const char* cursor = text;
  std::string fields[4];
  for (auto& field : fields) {
    auto taken = takeField(cursor);
    if (!taken) return std::nullopt;
    field = *taken;
  }
  CatalogueLine line;
  line.fileName = fields[0];
  line.title = fields[1];
  line.sequenceNumber = static_cast<int16_t>(decimalValue(fields[2].c_str()));
  // Only the low 8 bits are kept: 300 in the file gives 44.
  line.maxCopies = static_cast<uint8_t>(decimalValue(fields[3].c_str()));
  // Field 5 runs to its comma or, when that is missing, to the end of the line.
  const char* end = std::strchr(cursor, ',');
  std::string fifth = end ? std::string(cursor, end) : std::string(cursor);
  // A longer id is cut here because fillTable copies it whole and then puts the terminator at
  // index 9.
  line.printFormId = fifth.substr(0, PRINT_FORM_ID_LENGTH);
  return line;
}

// Reads at most one line per form type; nothing when the file is unusable.
std::optional<std::vector<CatalogueLine>> readCatalogueLines(FormStore& forms, int handle) {
  TextFileReader reader(forms.files(), handle);
  std::vector<CatalogueLine> lines;
  TextLine line;
  // The count is tested before the read, so lines beyond the last form type are neither read nor
  // checked.
  while (static_cast<int>(lines.size()) < FORM_TYPE_COUNT && readTextLine(reader, line)) {
    if (line.overlong) return std::nullopt;
    auto parsed = parseCatalogueLine(line.text.data());
    if (!parsed) return std::nullopt;
    lines.push_back(std::move(*parsed));
  }
  return lines;
}

// addToPool does no bounds check, so this must hold before fillTable runs. Each text counts one
// byte more for its terminator: "ABC" takes 4.
bool fitsPools(const std::vector<CatalogueLine>& lines) {
  size_t names = 0;
  size_t titles = 0;
  for (const auto& line : lines) {
    names += line.fileName.size() + 1;
    titles += line.title.size() + 1;
  }
  return names <= FILE_NAME_POOL_SIZE && titles <= TITLE_POOL_SIZE;
}

// Copies the text with its terminator into the pool at `used`, returning where it went.
template <size_t N>
const char* addToPool(std::array<char, N>& pool, size_t& used, const std::string& text) {
  char* start = pool.data() + used;
  std::copy(text.begin(), text.end(), start);
  start[text.size()] = '\0';
  used += text.size() + 1;
  return start;
}

void fillTable(FormTypeTable& table, const std::vector<CatalogueLine>& lines) {
  table.fileNamePool.fill('\0');
  table.titlePool.fill('\0');
  size_t namesUsed = 0;
  size_t titlesUsed = 0;
  for (size_t k = 0; k < lines.size(); ++k) {
    const CatalogueLine& line = lines[k];
    FormType& type = table.types[k];
    type = FormType{};
    type.fileName = addToPool(table.fileNamePool, namesUsed, line.fileName);
    type.title = addToPool(table.titlePool, titlesUsed, line.title);
    type.sequenceNumber = line.sequenceNumber;
    type.maxCopies = line.maxCopies;
    // Blanks go in first so that a short id is padded: "AB" becomes "AB", seven blanks and the
    // terminator.
    type.printFormId.fill(' ');
    std::copy(line.printFormId.begin(), line.printFormId.end(), type.printFormId.begin());
    type.printFormId[PRINT_FORM_ID_LENGTH] = '\0';
  }
}

}  // namespace

void setBuiltInDataSizes(FormTypeTable& table) {
  for (int t = 0; t < FORM_TYPE_COUNT; ++t) table[t].dataSize = BUILT_IN_DATA_SIZES[t];
}

bool loadFormCatalogue(FormStore& forms) {
  int handle = 0;
  if (forms.files().openDataFile(CATALOGUE_FILE_NAME, handle) != platform::DOS_OK) return false;
  auto lines = readCatalogueLines(forms, handle);
  // Closed before the result is judged, so a rejected catalogue does not keep its handle open.
  forms.files().close(handle);
  if (!lines || !fitsPools(*lines)) return false;
  fillTable(forms.formTypes, *lines);
  // Must follow fillTable, which replaces whole entries and with them their data sizes.
  setBuiltInDataSizes(forms.formTypes);
  return true;
}

}  // namespace nytax
