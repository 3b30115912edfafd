#pragma once
// The list of saved returns (or backups, or federal returns) shown by every list screen:
// the base names found in a folder, sorted, and the summaries of the rows on screen.
#include <array>
#include <string_view>

namespace nytax {
struct ReturnStore;

constexpr int MAX_LISTED_RETURNS = 250;
constexpr int LIST_ROWS = 13;

// One character per listed name and a terminator.
using SelectionMarks = std::array<char, MAX_LISTED_RETURNS + 1>;

// Date, time and description of a listed file's header record, each with a terminator.
struct ReturnSummary {
  std::array<char, 9> date{};
  std::array<char, 6> time{};
  std::array<char, 26> description{};
};

struct ReturnDirectory {
  std::array<std::array<char, 9>, MAX_LISTED_RETURNS> names{};
  int count = 0;
  SelectionMarks selectionMarks{};
  std::array<ReturnSummary, LIST_ROWS> summaries{};
  // What the rows past the end of the list are bound to, and the continuation note.
  std::array<std::array<char, 2>, LIST_ROWS> spareMarks{};
  std::array<char, 26> emptyText{};
  std::array<char, 21> continuation{};
};

// The names of the files with `extension` in `directory`: searched again only when the
// return list is stale, otherwise the names held. Shows message 10 (drive error), 13 (no
// file) or 26 (the list is full). Returns the number of names.
int readReturnDirectory(ReturnStore& returns, std::string_view directory,
                        std::string_view extension);

// Fills the summary of screen row `row` from the header of listed name `index`: the
// federal return for the prime list (title page 21), the ".NY9" file otherwise. A file
// that cannot be read gives a blank summary.
void readReturnSummary(ReturnStore& returns, int index, int row, int titlePage);

// Whether the list holds the file name `name` (blanks dropped, letters of either case), as
// a file saved under that name would be listed.
bool listHoldsName(const ReturnDirectory& list, std::string_view name);

}  // namespace nytax
