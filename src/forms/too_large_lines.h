#pragma once
// The lines whose computation went past the range of an amount during the last
// recalculation. Each such line holds the end of the range instead of a wrapped value; the
// screen and the command line report them from here.
#include <string>
#include <vector>

namespace nytax {
struct FormStore;

// The row of a step that no line of its copy took (a carried sum): the copy is too large.
constexpr int NO_LINE = -1;

struct TooLargeLine {
  int formType = 0;
  int copyIndex = 0;
  int row = NO_LINE;

  bool operator==(const TooLargeLine&) const = default;
};

class TooLargeLines {
 public:
  // A recalculation starts: the lines of the one before are forgotten.
  void clear();
  // A step of a computation went past the range. The step belongs to the line the
  // computation writes next.
  void notePastRange() { pending_ = true; }
  // A computation wrote the line; it is noted when a step before it went past the range.
  void noteWritten(int formType, int copyIndex, int row);
  // A copy's computation ended: a step past the range whose result no line took is the
  // copy's own.
  void endCopy(int formType, int copyIndex) { noteWritten(formType, copyIndex, NO_LINE); }

  // In the order they were found, each line once.
  const std::vector<TooLargeLine>& lines() const { return lines_; }

 private:
  bool pending_ = false;
  std::vector<TooLargeLine> lines_;
};

// How the command line names the line: the form's name, for a supporting form the copy's
// number, then "line" and its label, else its name or row ("IT201 line 17", "IT2105 copy 2
// line 5"; "IT2105 copy 2" for a copy too large as a whole).
std::string lineReportName(FormStore& forms, const TooLargeLine& line);
// How the screen names it: a line of the copy on the screen needs no form name ("Line 17");
// others are named as above.
std::string lineScreenName(FormStore& forms, const TooLargeLine& line, int shownCopy);

}  // namespace nytax
