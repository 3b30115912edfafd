#pragma once
// Where the texts and fields of a page stand on the screen, and what may not collide: no
// two of them share a cell (the compiler refuses that); and, for a page of a form to read
// well, it stays inside the work area (rows 3 to 22: the program draws the title, the
// frame, the messages and the key bar around it) and the three cells left of each field
// are kept for the marks of supported and overridden lines, where only the "C" of an
// overridable line may stand, three cells to the left.
#include <vector>

#include "screens/screen_source.h"

namespace nytax::screens {

constexpr int WORK_AREA_TOP = 3;
constexpr int WORK_AREA_BOTTOM = 22;
constexpr int MARK_CELLS = 3;  // "*" and "O" are drawn at the field's column - 3

std::vector<Diagnostic> checkPageOverlaps(const ScreenSource& source, const SourcePage& page);

// The overlaps and, for forms (types 1 to 13), the work area and the mark cells.
std::vector<Diagnostic> checkPageZones(const ScreenSource& source, const SourcePage& page);

}  // namespace nytax::screens
