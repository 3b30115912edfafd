/*
 * Pins down where the value of each form row lies in its form type's data area: its offset and its
 * room in bytes. Some tests compare hand-written numbers, while others walk all the rows of a type
 * and check that the places join up without gaps. The row counts and data sizes in kTypes drive
 * these walks, so a layout change has to be matched there as well as in the selected cases. Types
 * 1 and 11 are treated as two layouts over one data area.
 */
#include "forms/storage_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>

namespace nytax {
namespace {

struct TypeSize {
  int formType;
  int rows;
  int dataSize;
};

constexpr TypeSize kTypes[] = {{1, 117, 902}, {2, 22, 88},   {3, 44, 170},   {4, 69, 512},
                               {5, 59, 282},  {6, 56, 270},  {7, 99, 1662},  {8, 7, 28},
                               {9, 72, 332},  {10, 76, 366}, {11, 135, 902}, {12, 22, 88},
                               {13, 14, 34}};

// A set, so rows that share a place count once and the offsets come out sorted; the tests below
// rely on both.
std::set<int> usedOffsets(int formType) {
  std::set<int> offsets;
  for (int row = 0; row < layoutRowCount(formType); ++row) {
    offsets.insert(fieldOffset(formType, row));
  }
  return offsets;
}

TEST(StorageLayout, RowCountsPerFormType) {
  for (const TypeSize& t : kTypes) {
    EXPECT_EQ(layoutRowCount(t.formType), t.rows) << "type " << t.formType;
  }
  // Types without rows, and numbers beyond either end, answer 0, so a loop over their rows does
  // nothing.
  for (int type : {0, 14, -1, 15}) EXPECT_EQ(layoutRowCount(type), 0) << "type " << type;
}

TEST(StorageLayout, OutsideTheLayoutHasNoPlace) {
  struct Case {
    int formType;
    int row;
  };
  // Rows count from 0, so 117 is the first row past the end of type 1, just as 135 is for type 11
  // and 14 for type 13.
  for (const Case& c : {Case{0, 0}, Case{14, 0}, Case{1, 117}, Case{11, 135}, Case{7, -1},
                        Case{15, 0}, Case{13, 14}}) {
    EXPECT_EQ(fieldOffset(c.formType, c.row), -1) << c.formType << ":" << c.row;
    EXPECT_EQ(fieldRoom(c.formType, c.row), 0) << c.formType << ":" << c.row;
  }
}

TEST(StorageLayout, OffsetsAndRoomsOfSelectedRows) {
  struct Case {
    int formType;
    int row;
    int offset;
    int room;
  };
  // Row order is not offset order: row 0 of type 9 lies at 88 while its row 1 lies at 0.
  const Case cases[] = {
      {1, 0, 0, 26},    {1, 2, 94, 12},    {1, 18, 350, 1},   {1, 22, 354, 2},   {1, 37, 506, 4},
      {1, 54, 428, 22}, {1, 98, 361, 1},   {1, 114, 770, 4},  {1, 115, 778, 1},  {1, 116, 774, 4},
      {11, 2, 94, 12},  {11, 21, 779, 1},  {11, 24, 353, 1},  {11, 26, 450, 4},  {11, 27, 782, 4},
      {11, 55, 838, 4}, {11, 110, 674, 4}, {11, 121, 898, 4}, {11, 134, 774, 4}, {2, 21, 84, 4},
      {12, 5, 20, 4},   {3, 1, 1, 1},      {3, 43, 166, 4},   {4, 2, 28, 2},     {4, 17, 15, 1},
      {4, 27, 136, 26}, {4, 48, 318, 26},  {4, 49, 428, 12},  {4, 50, 503, 9},   {4, 68, 132, 4},
      {5, 10, 25, 27},  {5, 37, 204, 2},   {5, 58, 278, 4},   {6, 34, 192, 2},   {6, 55, 266, 4},
      {7, 0, 0, 41},    {7, 33, 0, 41},    {7, 66, 0, 41},    {7, 34, 1658, 4},  {7, 68, 41, 41},
      {7, 3, 82, 31},   {7, 4, 1478, 4},   {7, 36, 547, 31},  {7, 98, 1654, 4},  {8, 6, 24, 4},
      {9, 0, 88, 4},    {9, 1, 0, 4},      {9, 37, 72, 4},    {9, 45, 180, 26},  {9, 71, 328, 4},
      {10, 12, 36, 46}, {10, 19, 170, 4},  {10, 26, 174, 4},  {10, 46, 278, 4},  {10, 60, 322, 8},
      {10, 70, 112, 2}, {13, 0, 0, 4},     {13, 10, 30, 2},   {13, 13, 32, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fieldOffset(c.formType, c.row), c.offset) << c.formType << ":" << c.row;
    EXPECT_EQ(fieldRoom(c.formType, c.row), c.room) << c.formType << ":" << c.row;
  }
}

TEST(StorageLayout, MainFormsShareTheirIdentificationRows) {
  for (int row = 0; row <= 20; ++row) {
    EXPECT_EQ(fieldOffset(1, row), fieldOffset(11, row)) << row;
    EXPECT_EQ(fieldRoom(1, row), fieldRoom(11, row)) << row;
  }
}

// Every room runs from its row's offset to the next place used in the same data area (both
// main forms together), and the last room ends at the end of the data. The one byte the
// statement leaves between its last line text and its amounts belongs to no row.
TEST(StorageLayout, RoomsFillTheDataAreaWithoutOverlap) {
  for (const TypeSize& t : kTypes) {
    std::set<int> offsets = usedOffsets(t.formType);
    if (t.formType == 1 || t.formType == 11) {
      // A room in one main form can end where a row of the other begins: row 115 of type 1 takes
      // byte 778, and 779 is row 21 of type 11.
      offsets.merge(usedOffsets(t.formType == 1 ? 11 : 1));
    }
    int end = 0;
    for (int row = 0; row < t.rows; ++row) {
      const int offset = fieldOffset(t.formType, row);
      const int room = fieldRoom(t.formType, row);
      // Strictly greater, so statement header rows that share an offset also get the same limit.
      const auto next = offsets.upper_bound(offset);
      const int limit = next == offsets.end() ? t.dataSize : *next;
      // The 45th line text starts at 82 + 31 * 44 = 1446 and ends at 1477, but the first amount
      // starts at 1478.
      const bool spareByte = t.formType == 7 && offset == 82 + 31 * 44;
      EXPECT_EQ(offset + room + (spareByte ? 1 : 0), limit) << t.formType << ":" << row;
      end = std::max(end, offset + room);
    }
    // One main form alone need not reach the end of the shared area, so their end is checked once,
    // after the loop, through row 121 of type 11: 898 + 4 = 902.
    if (t.formType != 1 && t.formType != 11) {
      EXPECT_EQ(end, t.dataSize) << "type " << t.formType;
    }
  }
  EXPECT_EQ(fieldOffset(11, 121) + fieldRoom(11, 121), 902);
}

// Within one layout rows share a place only where the statement repeats its header rows.
TEST(StorageLayout, OnlyStatementHeaderRowsShareAPlace) {
  for (const TypeSize& t : kTypes) {
    const int distinct = static_cast<int>(usedOffsets(t.formType).size());
    // The statement has three pages of 33 rows, and the three header rows of pages two and three
    // reuse the places of page one: 99 - 6 = 93.
    EXPECT_EQ(distinct, t.formType == 7 ? t.rows - 6 : t.rows) << "type " << t.formType;
  }
}

TEST(StorageLayout, StatementAmountsAreConsecutive) {
  for (int n = 0; n < 45; ++n) {
    const int row = 33 * (n / 15) + 4 + 2 * (n % 15);
    EXPECT_EQ(fieldOffset(7, row), 1478 + 4 * n) << "line " << n;
  }
}

}  // namespace
}  // namespace nytax
