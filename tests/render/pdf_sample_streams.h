/*
 * Both stream builders sort their texts with inPrintOrder, walk the pages from 1 to the highest
 * page number, and wrap each text in codes that switch its mark on and then off again. One list of
 * placements can therefore go through either builder and the printed pages be compared. Nothing is
 * kept between calls, and positions are not checked: pages, lines and columns must be 1 or more.
 */
#pragma once
// Print streams made for the tests and the benchmark: texts placed at lines and columns of
// pages, underlined, double-struck or condensed, written as an ESC/P printer gets them
// (carriage returns, spaces and line feeds) or as the LaserJet does (cursor positioning).
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace nytax::testing {

enum class Mark { PLAIN, UNDERLINE, BOLD, CONDENSED };

struct Placement {
  int page = 1;  // from 1
  int line = 1;
  int column = 1;
  std::string text;  // CP437 bytes
  Mark mark = Mark::PLAIN;
};

// Works on its own copy, so the caller's list keeps its order; the stable sort leaves texts at the
// same position in the order given.
inline std::vector<Placement> inPrintOrder(std::vector<Placement> placements) {
  std::stable_sort(placements.begin(), placements.end(), [](const auto& a, const auto& b) {
    return std::tie(a.page, a.line, a.column) < std::tie(b.page, b.line, b.column);
  });
  return placements;
}

inline int pageCount(const std::vector<Placement>& placements) {
  int pages = 0;
  for (const Placement& placement : placements) pages = std::max(pages, placement.page);
  return pages;
}

inline std::string escPMarked(const Placement& placement) {
  switch (placement.mark) {
    case Mark::UNDERLINE:
      return "\x1b-1" + placement.text + "\x1b-0";
    case Mark::BOLD:
      return "\x1bG" + placement.text + "\x1bH";
    case Mark::CONDENSED:
      return "\x0f" + placement.text + "\x12";
    case Mark::PLAIN:
      break;
  }
  return placement.text;
}

inline std::string pclMarked(const Placement& placement) {
  switch (placement.mark) {
    case Mark::UNDERLINE:
      return "\x1b&dD" + placement.text + "\x1b&d@";
    case Mark::BOLD:
      return "\x1b(s3B" + placement.text + "\x1b(s0B";
    case Mark::CONDENSED:
      return "\x1b&k7H" + placement.text + "\x1b&k12H";
    case Mark::PLAIN:
      break;
  }
  return placement.text;
}

inline std::string escPStream(const std::vector<Placement>& unordered) {
  const std::vector<Placement> placements = inPrintOrder(unordered);
  std::string stream = "\x1b@";
  // A page number without texts still gets its form feed, so later pages keep their numbers.
  for (int page = 1; page <= pageCount(placements); ++page) {
    int line = 1;
    for (const Placement& placement : placements) {
      if (placement.page != page) continue;
      // Line feeds only move down, which is why the texts must be sorted.
      for (; line < placement.line; ++line) stream += "\r\n";
      // Going back to the left edge makes the spaces count from column 1 even after another text
      // on the line: column 30 takes 29 spaces.
      stream += '\r';
      stream.append(static_cast<size_t>(placement.column - 1), ' ');
      stream += escPMarked(placement);
    }
    stream += "\r\n\f";
  }
  return stream;
}

// Positions by rows and columns and by dots in turn.
inline std::string pclStream(const std::vector<Placement>& unordered) {
  const std::vector<Placement> placements = inPrintOrder(unordered);
  // The literal is split because E is a hex digit and would be read as part of the escape.
  std::string stream =
      "\x1b"
      "E\x1b&l6d3e66p66f0L";
  for (int page = 1; page <= pageCount(placements); ++page) {
    bool byDots = false;
    for (const Placement& placement : placements) {
      if (placement.page != page) continue;
      const int row = placement.line - 1;
      const int column = placement.column - 1;
      stream += byDots
                    ? "\x1b*p" + std::to_string(column * 30) + "x" + std::to_string(row * 50) + "Y"
                    : "\x1b&a" + std::to_string(row) + "r" + std::to_string(column) + "C";
      stream += pclMarked(placement);
      byDots = !byDots;
    }
    stream += "\f";
  }
  return stream;
}

}  // namespace nytax::testing
