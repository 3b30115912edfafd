#pragma once
// Form-store state for tests: catalogue entries of small test forms and the memory plan
// (save areas of types 2 to 13, then the screen cache).
#include <cstdint>

#include "ui/program.h"

namespace nytax::testing {

constexpr uint32_t FULL_CACHE_PARAGRAPHS = 3000;

// Names form type `formType` and gives it its built-in data size.
void nameFormType(Program& program, int formType, const char* fileName, const char* title,
                  int maxCopies);

// Lays out the paging block as the program's memory plan does, with a cache of
// `cacheParagraphs`.
void planFormMemory(Program& program, uint32_t cacheParagraphs = FULL_CACHE_PARAGRAPHS);

}  // namespace nytax::testing

#include <string>

namespace nytax::testing {

// Everything a screen file read can change for `formType`, written out as text: the
// tables, pools and the label pool, and the type's page summary. Equal texts mean equal
// state.
std::string screenStateOf(const Program& program, int formType);

}  // namespace nytax::testing

namespace nytax::testing {

// The resident form tables of the type as text: its fields and texts, with where they point
// and what they point at.
std::string residentTablesOf(const Program& program, int formType);

}  // namespace nytax::testing
