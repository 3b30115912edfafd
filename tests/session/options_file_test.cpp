/*
 * Checks how the options travel between RO89.OPT and memory. The tests put a text in that file or
 * leave it out, call loadOptions, look at the options and often call saveOptions to compare what
 * is written back. The first character of a line is its key. With no file the defaults apply,
 * while a file that lacks a line leaves that field empty. The last two tests make the write fail
 * and look at what stays on disk.
 */
#include "session/options_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/options.h"
#include "support/test_program.h"

namespace nytax {
namespace {

using testing::TestProgram;

// Flag positions count from 1, so element 0 is left out and the string holds the 13 flags of the D
// line.
std::string flags(const Options& o) {
  return std::string(o.printFlags.begin() + 1, o.printFlags.end());
}

// The defaults as 19 lines, with no Q or R between P and S. Blank texts fill their width, such as
// 40 spaces for G. In the E line six digits are the colours and the seventh is the background.
const std::string DEFAULT_FILE =
    "AC:\r\n"
    "BC:\r\n"
    "CC:\r\n"
    "DY1NN1 N 1NN1Y\r\n"
    "E7777770\r\n"
    "FN\r\n"
    "G" +
    std::string(40, ' ') +
    "\r\n"
    "H   \r\n"
    "I   \r\n"
    "JN\r\n"
    "K" +
    std::string(11, ' ') +
    "\r\n"
    "L" +
    std::string(30, ' ') +
    "\r\n"
    "M" +
    std::string(30, ' ') +
    "\r\n"
    "N" +
    std::string(20, ' ') +
    "\r\n"
    "O" +
    std::string(10, ' ') +
    "\r\n"
    "P" +
    std::string(11, ' ') +
    "\r\n"
    "S1\r\n"
    "T   \r\n"
    "U" +
    std::string(30, ' ') + "\r\n";

// Reads `text` as "RO89.OPT" and returns the program holding the options.
void readFrom(TestProgram& t, const std::string& text) {
  t.writeFile("RO89.OPT", text);
  loadOptions(t.program());
}

TEST(OptionsFile, MissingFileGivesDefaultsWrittenAsNineteenLines) {
  TestProgram t;
  loadOptions(t.program());
  const Options& o = t.program().options;
  EXPECT_STREQ(o.workPath.data(), "C:");
  EXPECT_EQ(o.workDrive, 'C');
  EXPECT_EQ(flags(o), "Y1NN1NNN1NN1Y");
  for (uint8_t colour : o.colours) EXPECT_EQ(colour, 7);
  EXPECT_EQ(o.backgroundAttribute, 0);
  EXPECT_EQ(o.blankAttribute, 0);
  EXPECT_EQ(o.printerType, '1');
  saveOptions(t.program());
  EXPECT_EQ(t.readFile("RO89.OPT"), DEFAULT_FILE);
}

TEST(OptionsFile, OnlyRoundingLineLeavesEverythingElseEmpty) {
  TestProgram t;
  // With a file present, nothing is filled in from the defaults. Empty flags and texts are written
  // as a bare key, but colours are numbers, so seven zeros give E0000000.
  readFrom(t, "FY\n");
  const Options& o = t.program().options;
  EXPECT_EQ(o.roundToDollars, 'Y');
  EXPECT_STREQ(o.federalPath.data(), "");
  EXPECT_STREQ(o.printerSetup.data(), "");
  EXPECT_EQ(o.workDrive, '\0');
  EXPECT_EQ(o.printerType, '\0');
  EXPECT_EQ(o.printColumnOffset, 0);
  for (uint8_t colour : o.colours) EXPECT_EQ(colour, 0);
  saveOptions(t.program());
  EXPECT_EQ(t.readFile("RO89.OPT"),
            "A\r\nB\r\nC\r\nD\r\nE0000000\r\nFY\r\nG\r\nH\r\nI\r\nJ\r\nK\r\nL\r\nM\r\nN\r\nO\r\n"
            "P\r\nS\r\nT\r\nU\r\n");
}

TEST(OptionsFile, ReservedPrintFlagsAreReadAndWrittenAsSpaces) {
  TestProgram t;
  readFrom(t, "DN2YN2YYY3YY2N\r\n");
  // Reading keeps the Y at positions 6 and 8 in memory; the spaces appear just in the written
  // line.
  EXPECT_EQ(flags(t.program().options), "N2YN2YYY3YY2N");
  saveOptions(t.program());
  EXPECT_NE(t.readFile("RO89.OPT").find("\r\nDN2YN2 Y 3YY2N\r\n"), std::string::npos);
}

TEST(OptionsFile, ColourDigitsGiveAttributesAndWriteBackUnchanged) {
  TestProgram t;
  readFrom(t, "E1234567\n");
  const Options& o = t.program().options;
  // The seventh digit goes into the high four bits of a colour and the colour's own digit into the
  // low four: 7 and 1 make 0x71 for colour 0. The blank attribute has the background digit in both
  // halves, 0x77.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(o.colours[i], 0x71 + i) << "colour " << i;
  EXPECT_EQ(o.backgroundAttribute, 0x70);
  EXPECT_EQ(o.blankAttribute, 0x77);
  saveOptions(t.program());
  EXPECT_NE(t.readFile("RO89.OPT").find("\r\nE1234567\r\n"), std::string::npos);
}

// Each digit counts by the low four bits of its character; the digits written back are
// '0' plus each value, so backgrounds above 9 come back as the characters after '9'.
TEST(OptionsFile, ColourLinesWrittenBackFromTheirValues) {
  struct Case {
    const char* read;
    const char* written;
    uint8_t background;
  };
  // '?' is 0x3F, so its low four bits are 15: the background becomes 0xF0, and '0' + 15 writes '?'
  // again. 'A' is 0x41 and counts as 1, so letters come back as digits.
  const Case cases[] = {
      {"E1234567", "E1234567", 0x70},
      {"E7777779", "E7777779", 0x90},
      {"E12345:?", "E12345:?", 0xF0},
      {"EABCDEFG", "E1234567", 0x70},
  };
  for (const Case& c : cases) {
    TestProgram t;
    readFrom(t, std::string(c.read) + "\n");
    EXPECT_EQ(t.program().options.backgroundAttribute, c.background) << c.read;
    saveOptions(t.program());
    EXPECT_NE(t.readFile("RO89.OPT").find(std::string("\r\n") + c.written + "\r\n"),
              std::string::npos)
        << c.read;
  }
}

TEST(OptionsFile, ShortPrintFlagAndColourLinesTakeDefaultsForMissingPositions) {
  struct Case {
    const char* line;
    const char* flags;
    uint8_t colour0;
    uint8_t colour5;
    uint8_t background;
  };
  // A bare D or E line takes defaults, unlike a missing line. With "DNN" two flags come from the
  // file and the other eleven from the defaults. "E12345612" has a digit too many: the seventh, 1,
  // is the background and the 2 is dropped, hence 0x11 and 0x16.
  const Case cases[] = {
      {"D\nE\n", "Y1NN1NNN1NN1Y", 0x07, 0x07, 0x00},
      {"DNN\nE12\n", "NNNN1NNN1NN1Y", 0x01, 0x07, 0x00},
      {"DYYYYYYYYYYYY\nE777777\n", "YYYYYYYYYYYYY", 0x07, 0x07, 0x00},
      {"DNNNNNNNNNNNNNXX\nE12345612\n", "NNNNNNNNNNNNN", 0x11, 0x16, 0x10},
  };
  for (const Case& c : cases) {
    TestProgram t;
    readFrom(t, c.line);
    const Options& o = t.program().options;
    EXPECT_EQ(flags(o), c.flags) << c.line;
    EXPECT_EQ(o.colours[0], c.colour0) << c.line;
    EXPECT_EQ(o.colours[5], c.colour5) << c.line;
    EXPECT_EQ(o.backgroundAttribute, c.background) << c.line;
  }
}

TEST(OptionsFile, IgnoredKeysChangeNothing) {
  TestProgram t;
  // Keys are case-sensitive: if "aX:" counted as an A line, federalPath would not stay empty. The
  // closing FN shows that reading goes on past the blank line and the unknown keys.
  readFrom(t, "aX:\nfY\nQ123\nRabc\nVx\nZz\n\n1\nFN\n");
  const Options& o = t.program().options;
  EXPECT_EQ(o.roundToDollars, 'N');
  EXPECT_STREQ(o.federalPath.data(), "");
  saveOptions(t.program());
  std::string written = t.readFile("RO89.OPT");
  EXPECT_EQ(written.find('Q'), std::string::npos);
  EXPECT_EQ(written.find("\r\nR"), std::string::npos);
}

TEST(OptionsFile, TextsAreCutToTheirFieldsAndLaterLinesWin) {
  TestProgram t;
  readFrom(t,
           "AA:\\FIRST\n"
           "A" +
               std::string(30, 'x') +
               "\n"
               "CD:\\TAX\\WORK\\FOLDER\\THAT\\IS\\TOO\\LONG\n"
               "K12345678901234\n"
               "H 12\n"
               "I-3x9\n"
               "Tabcdef\n"
               "G" +
               std::string(200, 'g') + "\n");
  const Options& o = t.program().options;
  EXPECT_EQ(std::string(o.federalPath.data()), std::string(25, 'x'));
  EXPECT_EQ(std::string(o.workPath.data()), "D:\\TAX\\WORK\\FOLDER\\THAT\\IS\\");  // 27
  EXPECT_EQ(o.workDrive, 'D');
  EXPECT_STREQ(o.preparerK.data(), "12345678901");
  EXPECT_STREQ(o.printColumnOffsetText.data(), " 12");
  EXPECT_EQ(o.printColumnOffset, 12);
  EXPECT_STREQ(o.printLineOffsetText.data(), "-3x");
  EXPECT_EQ(o.printLineOffset, -3);
  EXPECT_STREQ(o.preparerT.data(), "abc");
  EXPECT_EQ(std::string(o.printerSetup.data()), std::string(40, 'g'));
}

TEST(OptionsFile, WrittenOptionsReadBackTheSame) {
  TestProgram first;
  // The printer setup text is split after the escape byte because \x1b followed directly by E
  // would be read as one longer hexadecimal escape.
  readFrom(first,
           "AA:\\FED\nBB:\nCC:\\TAX\nDN2YN1 Y 2YN3N\nE4321054\nFY\nG\x1b"
           "E\nH -2\nI 15\nJY\n"
           "KP00123456\nLPreparer Name\nMStreet\nNCity\nONY\nP12-3456789\nS4\nT001\nUFirm\n");
  // The comparison starts from a saved file, since the input ends its lines with LF and a saved
  // one with CR LF.
  saveOptions(first.program());
  const std::string written = first.readFile("RO89.OPT");
  TestProgram second;
  readFrom(second, written);
  saveOptions(second.program());
  EXPECT_EQ(second.readFile("RO89.OPT"), written);
  const Options& o = second.program().options;
  EXPECT_STREQ(o.workPath.data(), "C:\\TAX");
  EXPECT_EQ(o.printLineOffset, 15);
  EXPECT_EQ(o.colours[0], 0x44);
  EXPECT_EQ(o.blankAttribute, 0x44);
  EXPECT_STREQ(o.preparerU.data(), "Firm");
}

// Lines of the written file, without their CR LF ends.
std::vector<std::string> writtenLines(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos;
       start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// Whatever bytes the file holds, reading it gives options that are written back as the
// 19 keyed lines; a file without line ends gives no line at all.
TEST(OptionsFile, BinaryGarbageIsReadAndWrittenBackAsNineteenLines) {
  std::string everyByte;
  for (int b = 0; b < 256; ++b) everyByte += static_cast<char>(b);
  std::string keyedGarbage;
  for (const char* key = "ABCDEFGHIJKLMNOPSTU"; *key != '\0'; ++key) {
    // Nine bytes at steps of 23 never include byte 10, the line feed, so each piece stays one
    // line. The piece from 23 to 31 does include 26, the DOS end-of-file mark, and the FY at the
    // end must still be read.
    for (int b = 0; b < 256; b += 23) keyedGarbage += *key + everyByte.substr(b, 9) + "\x80\n";
  }
  struct Case {
    const char* what;
    std::string text;
    char roundToDollars;
  };
  const Case cases[] = {
      {"every byte value, over and over", everyByte + everyByte + everyByte, '\0'},
      {"garbage after every key", keyedGarbage + "FY\n", 'Y'},
      {"no line end at all", "FY" + std::string(100000, 'x'), '\0'},
      {"one very long line", "G" + std::string(100000, '\xff') + "\nFY\n", 'Y'},
  };
  for (const Case& c : cases) {
    TestProgram t;
    readFrom(t, c.text);
    EXPECT_EQ(t.program().options.roundToDollars, c.roundToDollars) << c.what;
    saveOptions(t.program());
    const std::vector<std::string> lines = writtenLines(t.readFile("RO89.OPT"));
    ASSERT_EQ(lines.size(), 19u) << c.what;
    for (size_t k = 0; k < lines.size(); ++k) {
      ASSERT_FALSE(lines[k].empty()) << c.what;
      EXPECT_EQ(lines[k][0], "ABCDEFGHIJKLMNOPSTU"[k]) << c.what;
      // writtenLines splits at the CR LF pair, so a lone CR or LF inside a line would show up
      // here.
      EXPECT_EQ(lines[k].find_first_of("\r\n"), std::string::npos) << c.what;
    }
  }
}

TEST(OptionsFile, WriteFailureIsSilent) {
  TestProgram t;
  setDefaultOptions(t.program());
  // A folder with the file's name makes the write impossible; saveOptions must return without
  // throwing.
  std::filesystem::create_directory(t.folder() / "RO89.OPT");
  saveOptions(t.program());
  EXPECT_TRUE(std::filesystem::is_directory(t.folder() / "RO89.OPT"));
}

// An interrupted write (the disk full at any write, the rename refused) leaves the options
// file as it was, never empty or cut, and no other file beside it.
TEST(OptionsFile, AnInterruptedWriteLeavesThePreviousFileWhole) {
  TestProgram t;
  const std::string previous = "FY\r\n";
  setDefaultOptions(t.program());
  for (bool renameFails : {false, true}) {
    t.writeFile("RO89.OPT", previous);
    // A count of 0 makes the first write, or the first rename, fail. Both are reset after the save
    // so that one fault does not carry over into the next pass.
    platform::DosFiles& files = t.program().files();
    (renameFails ? files.renamesBeforeFault : files.writesBeforeFault) = 0;
    saveOptions(t.program());
    files.renamesBeforeFault.reset();
    files.writesBeforeFault.reset();
    EXPECT_EQ(t.readFile("RO89.OPT"), previous) << renameFails;
    for (const auto& entry : std::filesystem::directory_iterator(t.folder())) {
      EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
    }
  }
  saveOptions(t.program());
  EXPECT_EQ(t.readFile("RO89.OPT"), DEFAULT_FILE);
}

}  // namespace
}  // namespace nytax
