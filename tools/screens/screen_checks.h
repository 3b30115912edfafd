#pragma once
// What a screen definition must satisfy before the program may read it: the storage layout
// of its form type, the capacities of the screen tables and pools, and pages the cursor can
// work on.
#include <vector>

#include "screens/screen_source.h"

namespace nytax::screens {

std::vector<Diagnostic> checkScreen(const ScreenSource& source);

// Bytes the form's line labels take in the label pool, and its texts in a text pool.
int labelPoolBytes(const ScreenSource& source);
int textPoolBytes(const ScreenSource& source);

// The label pool holds the labels of every form of a run together.
std::vector<Diagnostic> checkLabelPool(const std::vector<ScreenSource>& sources);

}  // namespace nytax::screens
