/*
 * Checks how NYFORMS.S89 becomes the table of form types. A line gives file name, title, sequence
 * number, copy limit and an optional print id, split at commas, and its position in the file is
 * the form type. Names and titles go into pools of fixed size. A load either fills the table or
 * returns 0 and leaves it as it was, so the tests pin the exact limits, the number conversions and
 * the treatment of odd bytes.
 */
#include "forms/form_catalogue.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_program.h"

namespace nytax {
namespace {

using testing::TestProgram;

// Reads up to the terminator, so comparing with nine characters also checks that a terminator
// follows the blank-padded id.
std::string printFormId(const FormType& type) { return type.printFormId.data(); }

TEST(FormCatalogue, LineGivesEveryField) {
  TestProgram t;
  t.writeFile("NYFORMS.S89",
              "NYSCR,Main screen,0,1,\n"
              "ABC,Some title,12,3,\n"
              "IT201ATT,Other, title,-4,300,IT-201-AT,\n"
              "LONG,Long id,7,1,ABCDEFGHIJKL,\n"
              "NOCOMMA,Fifth without comma,x,  9,ID5\n");
  ASSERT_TRUE(loadFormCatalogue(t.program()));
  const FormTypeTable& table = t.program().formTypes;

  EXPECT_STREQ(table[1].fileName, "ABC");
  EXPECT_STREQ(table[1].title, "Some title");
  EXPECT_EQ(table[1].sequenceNumber, 12);
  EXPECT_EQ(table[1].maxCopies, 3);
  EXPECT_EQ(printFormId(table[1]), "         ");

  // A comma in a title ends it: the fields shift, and "300" keeps its low 8 bits.
  EXPECT_STREQ(table[2].title, "Other");
  EXPECT_EQ(table[2].sequenceNumber, 0);
  // After the shift, " title" is read as sequence number 0, "-4" as the copy limit, kept as 252,
  // and "300" as the print id, padded to nine characters.
  EXPECT_EQ(table[2].maxCopies, static_cast<uint8_t>(-4));
  EXPECT_EQ(printFormId(table[2]), "300      ");

  EXPECT_EQ(printFormId(table[3]), "ABCDEFGHI");
  // "x" holds no number and gives 0, the blanks before 9 are skipped, and the last value needs no
  // closing comma.
  EXPECT_EQ(table[4].sequenceNumber, 0);
  EXPECT_EQ(table[4].maxCopies, 9);
  EXPECT_EQ(printFormId(table[4]), "ID5      ");
  EXPECT_EQ(table[5].fileName, nullptr);
}

TEST(FormCatalogue, CopyLimitKeepsLowEightBitsAndSequenceSixteen) {
  TestProgram t;
  t.writeFile("NYFORMS.S89", "A,T,70000,300,\n");
  ASSERT_TRUE(loadFormCatalogue(t.program()));
  // 300 is 256 + 44, so 44 remains; 70000 is 65536 + 4464, so the sequence number becomes 4464.
  EXPECT_EQ(t.program().formTypes[0].maxCopies, 44);
  EXPECT_EQ(t.program().formTypes[0].sequenceNumber, static_cast<int16_t>(70000 & 0xFFFF));
}

TEST(FormCatalogue, LineEndsAndLastLineWithoutLineFeed) {
  // The second text ends in a line with a single comma, yet the load succeeds, because a line
  // without its line feed is not examined at all.
  for (const char* text :
       {"A,One,1,1,\nB,Two,2,2,\nC,Three,3,3,", "A,One,1,1,\r\nB,Two,2,2,\r\nC,Three"}) {
    TestProgram t;
    t.writeFile("NYFORMS.S89", text);
    ASSERT_TRUE(loadFormCatalogue(t.program())) << text;
    const FormTypeTable& table = t.program().formTypes;
    EXPECT_STREQ(table[0].fileName, "A");
    EXPECT_STREQ(table[1].title, "Two");
    EXPECT_EQ(table[1].maxCopies, 2);
    EXPECT_EQ(table[2].fileName, nullptr) << "a last line without LF is not read";
  }
}

TEST(FormCatalogue, CarriageReturnsAnywhereAreDropped) {
  TestProgram t;
  t.writeFile("NYFORMS.S89", "A\rB,Ti\rtle,1,2,\r\r\n");
  ASSERT_TRUE(loadFormCatalogue(t.program()));
  EXPECT_STREQ(t.program().formTypes[0].fileName, "AB");
  EXPECT_STREQ(t.program().formTypes[0].title, "Title");
}

TEST(FormCatalogue, EmptyCatalogueHasOnlyBuiltInDataSizes) {
  TestProgram t;
  t.writeFile("NYFORMS.S89", "");
  ASSERT_TRUE(loadFormCatalogue(t.program()));
  const FormTypeTable& table = t.program().formTypes;
  // The file is empty, so these sizes come from the loader itself, one per form type; types 0 and
  // 14 have no data.
  const int sizes[FORM_TYPE_COUNT] = {0,  902, 88,  170, 512, 282, 270, 1662,
                                      28, 332, 366, 902, 88,  34,  0};
  for (int type = 0; type < FORM_TYPE_COUNT; ++type) {
    EXPECT_EQ(table[type].dataSize, sizes[type]) << "form type " << type;
    EXPECT_EQ(table[type].fileName, nullptr);
  }
}

TEST(FormCatalogue, LinesAfterTheFifteenthAreNotRead) {
  std::string text;
  // The table has 15 types, 0 to 14. The sixteenth line has no commas, so the load succeeds only
  // because reading stops before it.
  for (int k = 0; k < 15; ++k) text += "F" + std::to_string(k) + ",Title,1,1,\n";
  text += "this sixteenth line would be rejected\n";
  TestProgram t;
  t.writeFile("NYFORMS.S89", text);
  ASSERT_TRUE(loadFormCatalogue(t.program()));
  EXPECT_STREQ(t.program().formTypes[14].fileName, "F14");
}

// Unusable catalogues are refused as a whole and leave the table as it was.
TEST(FormCatalogue, UnusableCatalogueIsRefusedAndTableUnchanged) {
  const std::string longLine = "A," + std::string(113, 't') + ",1,1,\n";     // 120 characters
  const std::string longestLine = "A," + std::string(112, 't') + ",1,1,\n";  // 119 characters
  // With the first line's "GOOD" (5 bytes), names of 71, 71 and 70 characters fill the
  // 220-byte pool exactly; one more character overflows it.
  auto names = [](int last) {
    return std::string(71, 'N') + ",T,1,1,\n" + std::string(71, 'N') + ",T,1,1,\n" +
           std::string(last, 'N') + ",T,1,1,\n";
  };
  // With "Good title" (11 bytes), five titles of 100 characters and one of 83 fill the
  // 600-byte pool exactly.
  auto titles = [](int last) {
    std::string text;
    for (int k = 0; k < 5; ++k) text += "N," + std::string(100, 'T') + ",1,1,\n";
    return text + "N," + std::string(last, 'T') + ",1,1,\n";
  };
  struct Case {
    const char* what;
    std::string text;
    bool accepted;
  };
  // A line's length is counted without its line feed: 2 + 113 + 5 = 120 characters is one too
  // many. An empty line is refused, not skipped.
  const Case cases[] = {
      {"119 characters", longestLine, true},    {"120 characters", longLine, false},
      {"three commas", "A,Title,1\n", false},   {"empty line", "A,T,1,1,\n\n", false},
      {"file-name pool full", names(70), true}, {"file-name pool overflow", names(71), false},
      {"title pool full", titles(83), true},    {"title pool overflow", titles(84), false},
  };
  for (const Case& c : cases) {
    TestProgram t;
    // A usable line comes first, so the checks below show that nothing of it stays in the table
    // when a later line is refused.
    t.writeFile("NYFORMS.S89", "GOOD,Good title,5,6,\n" + c.text);
    int result = loadFormCatalogue(t.program());
    EXPECT_EQ(result, c.accepted ? 1 : 0) << c.what;
    if (!c.accepted) {
      EXPECT_EQ(t.program().formTypes[0].fileName, nullptr) << c.what;
      EXPECT_EQ(t.program().formTypes[1].dataSize, 0) << c.what;
    }
  }
}

// Whatever bytes the file holds, it loads or is refused; it never reads past a line.
TEST(FormCatalogue, BinaryGarbageLoadsOrIsRefused) {
  std::string everyByte;
  for (int b = 0; b < 256; ++b) everyByte += static_cast<char>(b);
  std::string repeated;
  for (int k = 0; k < 64; ++k) repeated += everyByte;
  struct Case {
    const char* what;
    std::string text;
    int result;
    const char* firstName;  // form type 0's file name after a load; nullptr: none
  };
  // The first line of the repeated bytes is 0 to 9, without a comma, and is refused. 100000 commas
  // with no line feed form no complete line, so that file loads like an empty catalogue; with a
  // line feed they are one overlong line. The explicit length 11 keeps the bytes after the zero,
  // where the string would otherwise end.
  const Case cases[] = {
      {"every byte value, over and over", repeated, 0, nullptr},
      {"high and control bytes in a title", "AB,T\xff\x01\x80tle,1,1,\n", 1, "AB"},
      {"no line end at all", std::string(100000, ','), 1, nullptr},
      {"one very long line", std::string(100000, ',') + "\n", 0, nullptr},
      {"a terminator byte before the commas", std::string("A\0B,T,1,1,\n", 11), 0, nullptr},
  };
  for (const Case& c : cases) {
    TestProgram t;
    t.writeFile("NYFORMS.S89", c.text);
    ASSERT_EQ(loadFormCatalogue(t.program()), c.result) << c.what;
    const FormType& first = t.program().formTypes[0];
    if (c.firstName == nullptr) {
      EXPECT_EQ(first.fileName, nullptr) << c.what;
    } else {
      EXPECT_STREQ(first.fileName, c.firstName) << c.what;
      EXPECT_STREQ(first.title, "T\xff\x01\x80tle") << c.what;
    }
  }
}

TEST(FormCatalogue, MissingFileIsRefused) {
  // The map sets the data folder, here to one that does not exist, so the catalogue cannot be
  // opened.
  TestProgram t(std::map<std::string, std::string>{{"NYTAX89_DATA", "/nonexistent/nytax89-data"}});
  EXPECT_FALSE(loadFormCatalogue(t.program()));
}

}  // namespace
}  // namespace nytax
