#pragma once
namespace nytax {
struct PrintStore;

struct LineSiblings {
  int position = 0;  // the copy's own place among them, from 1
  int count = 0;
};

// The copies attached to the same line of the same parent copy as `copyIndex`, in the
// parent's order of supporting copies.
LineSiblings countLineSiblings(PrintStore& print, int copyIndex);

}  // namespace nytax
