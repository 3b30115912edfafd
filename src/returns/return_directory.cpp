/*
 * Lists the return files of a folder and reads the header details of single files for display.
 * readReturnDirectory fills and sorts the shared returnDirectory list only while returnListStale
 * is set; readReturnSummary and listHoldsName work from that list, so it must be read first. Both
 * file-reading functions clear criticalErrorCode before their file calls and look at it
 * afterwards.
 */
#include "returns/return_directory.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "forms/main_screen_pages.h"
#include "forms/message_numbers.h"
#include "forms/screen_definition.h"
#include "returns/return_file.h"
#include "returns/return_store.h"

namespace nytax {
namespace {

constexpr int NAME_LENGTH = 8;

template <size_t N>
std::string_view textOf(const std::array<char, N>& text) {
  return std::string_view(text.data(), N);
}

void storeName(std::array<char, 9>& slot, const std::string& fileName) {
  slot.fill(0);
  // "SMITH.NY9" gives length 5. A name without a dot gives npos, which is cut to 8, and the copy
  // is then held to the name's own size so a short name is not read past its end.
  const size_t length = std::min<size_t>(fileName.find('.'), NAME_LENGTH);
  std::memcpy(slot.data(), fileName.data(), std::min(length, fileName.size()));
}

// Ascending byte order, by exchanging every pair found out of order.
void sortNames(ReturnDirectory& directory) {
  auto& names = directory.names;
  for (int i = 0; i < directory.count; ++i) {
    for (int j = i + 1; j < directory.count; ++j) {
      if (std::strcmp(names[i].data(), names[j].data()) > 0) std::swap(names[i], names[j]);
    }
  }
}

template <size_t N>
void copyField(std::array<char, N>& target, const uint8_t* source) {
  target.fill(0);
  // At most N - 1 characters are taken, so the zero fill leaves a terminator even when the source
  // has none within that length.
  for (size_t i = 0; i + 1 < N && source[i] != 0; ++i) target[i] = static_cast<char>(source[i]);
}

template <size_t N>
void blankField(std::array<char, N>& target) {
  target.fill(' ');
  target[N - 1] = 0;
}

}  // namespace

int readReturnDirectory(ReturnStore& returns, std::string_view directory,
                        std::string_view extension) {
  ReturnDirectory& list = returns.returnDirectory;
  // A current list is returned without looking at the directory or extension given, so switching
  // folders needs returnListStale set first.
  if (!returns.returnListStale) return list.count;
  platform::DosFiles& files = returns.files();
  files.criticalErrorCode = platform::NO_CRITICAL_ERROR;
  const std::string pattern = buildPath(directory, "*", extension);
  returns.notices->showMessage(MESSAGE_SORTING);
  list.count = 0;
  // The flag is cleared before the search, so a failed or empty result is also kept until the flag
  // is set again.
  returns.returnListStale = false;
  platform::FindData found;
  for (int error = files.findFirst(pattern, found);
       error == platform::DOS_OK && list.count < MAX_LISTED_RETURNS;
       error = files.findNext(found)) {
    storeName(list.names[list.count++], found.name);
  }
  sortNames(list);
  // A drive error is tested first because it can also leave the list empty. The full-list message
  // appears even when exactly MAX_LISTED_RETURNS files exist.
  if (files.criticalErrorCode != platform::NO_CRITICAL_ERROR) {
    returns.notices->showMessage(MESSAGE_DISK_DRIVE_ERROR);
  } else if (list.count == 0) {
    returns.notices->showMessage(MESSAGE_NO_RETURNS);
  } else if (list.count == MAX_LISTED_RETURNS) {
    returns.notices->showMessage(MESSAGE_LIST_FULL);
  }
  return list.count;
}

void readReturnSummary(ReturnStore& returns, int index, int row, int titlePage) {
  ReturnDirectory& list = returns.returnDirectory;
  ReturnSummary& summary = list.summaries[row];
  const bool federal = titlePage == PRIME_TITLE_PAGE;
  const std::string path =
      buildPath(federal ? textOf(returns.options.federalPath) : textOf(returns.options.returnsPath),
                list.names[index].data(), federal ? ".R89" : ".NY9");
  platform::DosFiles& files = returns.files();
  files.criticalErrorCode = platform::NO_CRITICAL_ERROR;
  std::array<uint8_t, HEADER_RECORD_LENGTH> header{};
  uint32_t got = 0;
  int handle = -1;
  const bool opened = files.open(path, platform::OpenMode::Read, handle) == platform::DOS_OK;
  if (opened) files.read(handle, header.data(), HEADER_RECORD_LENGTH, got);
  // got stays 0 when the file does not open, so that case, a short file and a wrong first record
  // all end in blanks.
  if (got < HEADER_RECORD_LENGTH || header[2] != RECORD_HEADER) {
    blankField(summary.date);
    blankField(summary.time);
    blankField(summary.description);
  } else {
    copyField(summary.date, header.data() + HEADER_DATE);
    copyField(summary.time, header.data() + HEADER_TIME);
    copyField(summary.description, header.data() + HEADER_DESCRIPTION);
  }
  if (opened) files.close(handle);
  if (files.criticalErrorCode != platform::NO_CRITICAL_ERROR)
    returns.notices->showMessage(MESSAGE_DISK_DRIVE_ERROR);
}

// Spaces are dropped and letters capitalised in the wanted name only: "smith  " finds a listed
// SMITH, while listed names are compared as they stand.
bool listHoldsName(const ReturnDirectory& list, std::string_view name) {
  std::string wanted;
  for (char c : name) {
    if (c == '\0') break;
    if (c != ' ') wanted += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  for (int i = 0; i < list.count; ++i) {
    if (wanted == list.names[i].data()) return true;
  }
  return false;
}

}  // namespace nytax
