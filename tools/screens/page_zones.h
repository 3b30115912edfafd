#pragma once
// Where the texts and fields of a page stand on the screen, and what may not collide: no
// two of them share a cell (the compiler refuses that); and, for a page of a form to read
// well, it stays inside the work area (rows 3 to 22: the program draws the title, the
// frame, the messages and the key bar around it) and the three cells left of each field
// are kept for the marks of supported and overridden lines, where only the "C" of an
// overridable line may stand, three cells to the left.
#include <vector>

#include "forms/screen_layout.h"
#include "screens/screen_source.h"

namespace nytax::screens {

// The cells left of a field kept for its mark, which the program draws MARKER_OFFSET
// columns to the left.
constexpr int MARK_CELLS = MARKER_OFFSET;

std::vector<Diagnostic> checkPageOverlaps(const ScreenSource& source, const SourcePage& page);

// The overlaps and, for forms (types 1 to 13), the work area and the mark cells.
std::vector<Diagnostic> checkPageZones(const ScreenSource& source, const SourcePage& page);

}  // namespace nytax::screens
