#pragma once
// What a screen definition must satisfy before the program may read it: the storage layout
// of its form type, the capacities of the screen tables and pools, and pages the cursor can
// work on.
#include <string>
#include <string_view>
#include <vector>

#include "screens/screen_source.h"

namespace nytax::screens {

std::vector<Diagnostic> checkScreen(const ScreenSource& source);

// Bytes the form's line labels take in the label pool, and its texts in a text pool.
int labelPoolBytes(const ScreenSource& source);
int textPoolBytes(const ScreenSource& source);

// The label pool holds the labels of every form of a run together.
std::vector<Diagnostic> checkLabelPool(const std::vector<ScreenSource>& sources);

// The form catalogue as the program loads it: one line ended by LF for each of the form
// types 0 to 14, within the line buffer, with its four fields ended by commas, a base name
// (of one to five characters for the forms 1 to 14), and all names and titles within their
// pools.
std::vector<Diagnostic> checkCatalogue(std::string_view text, const std::string& file);

}  // namespace nytax::screens
