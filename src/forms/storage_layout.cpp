// The storage layout of every form type: where each field row keeps its value in the type's
// data area and how many bytes it has there.
#include "forms/storage_layout.h"

#include <array>
#include <initializer_list>
#include <vector>

#include "forms/form_type.h"

namespace nytax {
namespace {

// `count` rows starting at `row`, `rowStep` apart, at offsets starting at `offset`,
// `offsetStep` apart, each with `room` bytes. A step of 0 means the room (rows one after
// the other at consecutive places), which is how most of the layouts run.
struct Run {
  // First row of the run. Rows are numbered from 0 within a form type and index the layout
  // directly.
  int row;
  int count;
  int offset;
  int room;
  // A step above 1 leaves rows between for other runs: {27, 8, 136, 26, 3} fills rows 27, 30, 33
  // and so on up to 48.
  int rowStep = 1;
  // Set only where values of one run do not touch: 4-byte values 16 apart leave space for three
  // other columns between them.
  int offsetStep = 0;
};

// The defaults mark a row that no run has placed. They equal the answers given for a row outside
// the layout, so callers see no difference between the two.
struct Place {
  int offset = -1;
  int room = 0;
};

using Layout = std::vector<Place>;

// Adds to what the layout already holds, so a layout can be built over several calls and its runs
// can come in any order. The highest row placed decides the row count, and a row given twice keeps
// the later place.
void addRuns(Layout& layout, std::initializer_list<Run> runs) {
  for (const Run& run : runs) {
    // With {23, 15, 450, 4} the step becomes 4, so row 23 is at 450, row 24 at 454 and row 37 at
    // 506.
    const int offsetStep = run.offsetStep == 0 ? run.room : run.offsetStep;
    for (int i = 0; i < run.count; ++i) {
      const int row = run.row + i * run.rowStep;
      // Growing fills skipped rows with default places, which a later run can still fill. The
      // check also keeps a run of low rows from shrinking the layout.
      if (row >= static_cast<int>(layout.size())) layout.resize(row + 1);
      layout[row] = Place{run.offset + i * offsetStep, run.room};
    }
  }
}

// Rows 0 to 17 of both main forms: the filer's identification.
void addMainFormIdentification(Layout& layout) {
  // Offsets do not follow row order: row 3 lies at 26, between row 0 at 0 and row 1 at 52. The 18
  // values together fill bytes 0 to 349, and each main form's own rows continue at 350.
  addRuns(layout, {{0, 1, 0, 26},
                   {1, 1, 52, 21},
                   {2, 1, 94, 12},
                   {3, 1, 26, 26},
                   {4, 1, 73, 21},
                   {5, 1, 106, 12},
                   {6, 1, 118, 36},
                   {7, 1, 154, 26},
                   {8, 1, 180, 3},
                   {9, 1, 183, 11},
                   {10, 1, 194, 21},
                   {11, 1, 215, 26},
                   {12, 1, 241, 11},
                   {13, 1, 252, 36},
                   {14, 1, 288, 26},
                   {15, 1, 314, 11},
                   {16, 1, 325, 16},
                   {17, 1, 341, 9}});
}

Layout residentLayout() {
  Layout l;
  addMainFormIdentification(l);
  // One- and two-byte values and texts lie in 350 to 449, the 4-byte values from 450 to 777. Row
  // 115 takes the single byte at 778, after row 116 at 774.
  addRuns(l,
          {{18, 4, 350, 1},  {22, 1, 354, 2},  {23, 15, 450, 4}, {38, 1, 365, 21}, {39, 1, 510, 4},
           {40, 1, 514, 4},  {41, 1, 386, 21}, {42, 4, 518, 4},  {46, 1, 407, 21}, {47, 7, 534, 4},
           {54, 1, 428, 22}, {55, 20, 562, 4}, {75, 1, 363, 1},  {76, 1, 364, 1},  {77, 1, 642, 4},
           {78, 1, 356, 2},  {79, 3, 646, 4},  {82, 1, 358, 2},  {83, 3, 658, 4},  {86, 1, 362, 1},
           {87, 5, 670, 4},  {92, 1, 360, 1},  {93, 5, 690, 4},  {98, 1, 361, 1},  {99, 16, 710, 4},
           {115, 1, 778, 1}, {116, 1, 774, 4}});
  return l;
}

// Many places are those of type 1 under other row numbers: offset 510 is row 39 there and row 57
// here. Values from 779 on have no counterpart in that layout and end at 902, exactly
// RESIDENT_AREA_SIZE.
Layout nonresidentLayout() {
  Layout l;
  addMainFormIdentification(l);
  // Rows 26 to 55 alternate between two columns: row 26 is at 450 and row 27 at 782, row 28 at 454
  // and row 29 at 786.
  addRuns(l, {{18, 3, 350, 1},        {21, 3, 779, 1},        {24, 1, 353, 1},   {25, 1, 354, 2},
              {26, 15, 450, 4, 2, 4}, {27, 15, 782, 4, 2, 4}, {56, 1, 365, 21},  {57, 1, 510, 4},
              {58, 1, 842, 4},        {59, 1, 514, 4},        {60, 1, 846, 4},   {61, 1, 386, 21},
              {62, 1, 518, 4},        {63, 1, 850, 4},        {64, 1, 522, 4},   {65, 1, 854, 4},
              {66, 1, 526, 4},        {67, 1, 530, 4},        {68, 1, 407, 21},  {69, 7, 534, 4},
              {76, 1, 428, 22},       {77, 20, 562, 4},       {97, 1, 363, 1},   {98, 1, 364, 1},
              {99, 1, 642, 4},        {100, 1, 356, 2},       {101, 3, 646, 4},  {104, 1, 362, 1},
              {105, 1, 358, 2},       {106, 5, 658, 4},       {111, 11, 858, 4}, {122, 1, 726, 4},
              {123, 1, 730, 4},       {124, 9, 738, 4},       {133, 1, 778, 1},  {134, 1, 774, 4}});
  return l;
}

// Types 2 and 12: 22 consecutive 32-bit values.
Layout amountListLayout() {
  Layout l;
  addRuns(l, {{0, 22, 0, 4}});
  return l;
}

Layout form3Layout() {
  Layout l;
  addRuns(l, {{0, 1, 0, 1}, {1, 1, 1, 1}, {2, 42, 2, 4}});
  return l;
}

Layout form4Layout() {
  Layout l;
  // Rows 27 to 50 are eight groups of three, but each member of the group has its own block. The
  // second group, rows 30 to 32, lies at 162, 356 and 449.
  addRuns(l, {{0, 1, 0, 1},
              {1, 1, 1, 1},
              {2, 1, 28, 2},
              {3, 1, 2, 1},
              {4, 1, 3, 1},
              {5, 1, 16, 12},
              {6, 12, 4, 1},
              {18, 5, 68, 4},
              {23, 1, 32, 4},
              {24, 3, 88, 4},
              {27, 8, 136, 26, 3},
              {28, 8, 344, 12, 3},
              {29, 8, 440, 9, 3},
              {51, 1, 30, 2},
              {52, 8, 100, 4},
              {60, 8, 36, 4},
              {68, 1, 132, 4}});
  return l;
}

// Types 5 and 6 share their first 18 rows (the taxpayer's identification and answers).
void addEarningsTaxHeader(Layout& l) {
  // The header fills bytes 0 to 137, so the rows that either type adds must start at row 18 and
  // offset 138.
  addRuns(l, {{0, 3, 0, 1},
              {3, 1, 5, 9},
              {4, 1, 14, 9},
              {5, 1, 3, 1},
              {6, 1, 4, 1},
              {7, 1, 23, 1},
              {8, 1, 24, 1},
              {9, 1, 52, 2},
              {10, 1, 25, 27},
              {11, 1, 54, 21},
              {12, 1, 75, 26},
              {13, 1, 101, 12},
              {14, 1, 113, 21},
              {15, 1, 134, 1},
              {16, 1, 135, 1},
              {17, 1, 136, 2}});
}

Layout form5Layout() {
  Layout l;
  addEarningsTaxHeader(l);
  // The single rows are stored out of order: row 39 at 178 comes before row 38 at 182, and rows
  // 51, 53, 50 and 52 follow one another from 246.
  addRuns(l, {{18, 10, 138, 4},
              {28, 10, 186, 2},
              {38, 1, 182, 4},
              {39, 1, 178, 4},
              {40, 10, 206, 4},
              {50, 1, 254, 4},
              {51, 1, 246, 4},
              {52, 1, 258, 4},
              {53, 1, 250, 4},
              {54, 5, 262, 4}});
  return l;
}

Layout form6Layout() {
  Layout l;
  addEarningsTaxHeader(l);
  // Seven values follow the header here against ten in type 5, so the later rows and offsets
  // differ although the pattern is alike.
  addRuns(l, {{18, 7, 138, 4},
              {25, 10, 174, 2},
              {35, 1, 166, 4},
              {36, 1, 170, 4},
              {37, 10, 194, 4},
              {47, 1, 242, 4},
              {48, 1, 234, 4},
              {49, 1, 246, 4},
              {50, 1, 238, 4},
              {51, 5, 250, 4}});
  return l;
}

// Type 7: three pages of the same three header rows and 15 lines each; the line texts lie
// one after the other, the 45 amounts together after them.
Layout statementLayout() {
  constexpr int kRowsPerPage = 33;
  constexpr int kLinesPerPage = 15;
  Layout l;
  // The header offsets do not depend on the page, so rows 0, 33 and 66 share one value, and a
  // change on one page shows on all three. Only the lines advance: on the second page the first
  // text, row 36, is at 82 + 31 * 15 = 547 and its amount, row 37, at 1538.
  for (int page = 0; page < 3; ++page) {
    const int row = kRowsPerPage * page;
    const int line = kLinesPerPage * page;
    addRuns(l, {{row, 1, 0, 41},
                {row + 1, 1, 1658, 4},
                {row + 2, 1, 41, 41},
                {row + 3, kLinesPerPage, 82 + 31 * line, 31, 2},
                {row + 4, kLinesPerPage, 1478 + 4 * line, 4, 2}});
  }
  return l;
}

Layout form8Layout() {
  Layout l;
  addRuns(l, {{0, 7, 0, 4}});
  return l;
}

Layout form9Layout() {
  Layout l;
  // Odd rows 1 to 37 fill offsets 0 to 75, and rows 40, 42 and 44 continue that block to 87. Even
  // rows 0 to 36 start at 88.
  addRuns(l, {{0, 19, 88, 4, 2},
              {1, 19, 0, 4, 2},
              {38, 1, 164, 4},
              {39, 1, 168, 4},
              {40, 1, 76, 4},
              {41, 1, 172, 4},
              {42, 1, 80, 4},
              {43, 1, 176, 4},
              {44, 1, 84, 4},
              {45, 1, 180, 26},
              {46, 5, 206, 4},
              {51, 1, 226, 26},
              {52, 20, 252, 4}});
  return l;
}

Layout form10Layout() {
  Layout l;
  addRuns(l, {{0, 4, 114, 4},
              {4, 1, 0, 9},
              {5, 1, 130, 4},
              {6, 1, 9, 9},
              {7, 1, 134, 4},
              {8, 1, 18, 9},
              {9, 1, 138, 4},
              {10, 1, 27, 9},
              {11, 1, 142, 4},
              {12, 1, 36, 46},
              {13, 6, 146, 4}});
  // Four columns of seven lines: column c, line l at 170 + 4c + 16l.
  for (int column = 0; column < 4; ++column) {
    addRuns(l, {{19 + 7 * column, 7, 170 + 4 * column, 4, 1, 16}});
  }
  // Short values return to the gap between row 12's text, which ends at 82, and the 4-byte values
  // from 114.
  addRuns(l, {{47, 4, 282, 4},
              {51, 1, 82, 2},
              {52, 1, 84, 6},
              {53, 1, 298, 4},
              {54, 1, 302, 12},
              {55, 1, 90, 2},
              {56, 1, 92, 2},
              {57, 1, 94, 4},
              {58, 1, 314, 4},
              {59, 1, 318, 4},
              {60, 1, 322, 8},
              {61, 1, 98, 2},
              {62, 1, 100, 2},
              {63, 1, 102, 4},
              {64, 1, 330, 4},
              {65, 1, 334, 4},
              {66, 1, 338, 8},
              {67, 4, 106, 2},
              {71, 5, 346, 4}});
  return l;
}

Layout form13Layout() {
  Layout l;
  addRuns(l, {{0, 1, 0, 4}, {1, 10, 12, 2}, {11, 1, 4, 4}, {12, 1, 8, 4}, {13, 1, 32, 2}});
  return l;
}

// Built once, on the first call, and constant afterwards, so pointers into it stay valid. The
// position in the list is the form type, so the order must not change.
const std::array<Layout, FORM_TYPE_COUNT>& layouts() {
  static const std::array<Layout, FORM_TYPE_COUNT> table = {
      Layout{},       residentLayout(),    amountListLayout(), form3Layout(),  form4Layout(),
      form5Layout(),  form6Layout(),       statementLayout(),  form8Layout(),  form9Layout(),
      form10Layout(), nonresidentLayout(), amountListLayout(), form13Layout(), Layout{}};
  return table;
}

// Null means a type or row out of range. The type is checked before it indexes the table.
const Place* placeOf(int formType, int row) {
  if (formType < 0 || formType >= FORM_TYPE_COUNT || row < 0) return nullptr;
  const Layout& layout = layouts()[formType];
  if (row >= static_cast<int>(layout.size())) return nullptr;
  return &layout[row];
}

}  // namespace

int layoutRowCount(int formType) {
  if (formType < 0 || formType >= FORM_TYPE_COUNT) return 0;
  return static_cast<int>(layouts()[formType].size());
}

// Offset 0 is a real place, so -1 has to mark the absence of one.
int fieldOffset(int formType, int row) {
  const Place* place = placeOf(formType, row);
  return place == nullptr ? -1 : place->offset;
}

int fieldRoom(int formType, int row) {
  const Place* place = placeOf(formType, row);
  return place == nullptr ? 0 : place->room;
}

}  // namespace nytax
