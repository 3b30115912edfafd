/*
 * Checks the rules for DOS names with tables of cases, on strings alone and without touching any
 * folder. Names that a caller asks for are put in upper case and cut to eight and three
 * characters, whereas names found on the host are tested as they stand and refused if they are too
 * long. Pattern matching then compares a pattern with a name that is already in DOS form.
 */
#include "platform/dos_names.h"

#include <gtest/gtest.h>

#include "platform/dos_files.h"

namespace nytax::platform {
namespace {

// wildcards says whether '*' and '?' are allowed in the component. dosName counts only when the
// error is DOS_OK.
struct NameCase {
  const char* component;
  bool wildcards;
  int error;
  const char* dosName;
};

TEST(DosNames, NormalizesCutsAndRefusesAsDos) {
  const NameCase cases[] = {
      {"report.ny9", false, DOS_OK, "REPORT.NY9"},
      {"LongFileName.ny9", false, DOS_OK, "LONGFILE.NY9"},
      {"SMITH.TEXT", false, DOS_OK, "SMITH.TEX"},
      {"NOEXT", false, DOS_OK, "NOEXT"},
      {"TRAIL.", false, DOS_OK, "TRAIL"},
      {"A-B_C$~!.#1", false, DOS_OK, "A-B_C$~!.#1"},
      {"*.NY9", true, DOS_OK, "*.NY9"},
      {"ab?.*", true, DOS_OK, "AB?.*"},
      {"", false, DOS_PATH_NOT_FOUND, ""},
      {".NY9", false, DOS_PATH_NOT_FOUND, ""},
      {"A.B.C", false, DOS_PATH_NOT_FOUND, ""},
      {"*.NY9", false, DOS_PATH_NOT_FOUND, ""},
      {"WHAT?", false, DOS_PATH_NOT_FOUND, ""},
      {"MY RET", false, DOS_PATH_NOT_FOUND, ""},
      {"A:B", false, DOS_PATH_NOT_FOUND, ""},
      {"A\\B", false, DOS_PATH_NOT_FOUND, ""},
      {"A/B", false, DOS_PATH_NOT_FOUND, ""},
      {"A|B", false, DOS_PATH_NOT_FOUND, ""},
      {"A<B", false, DOS_PATH_NOT_FOUND, ""},
      {"A\"B", false, DOS_PATH_NOT_FOUND, ""},
      {"A+B", false, DOS_PATH_NOT_FOUND, ""},
      {"A[1]", false, DOS_PATH_NOT_FOUND, ""},
      {"TAB\tX", false, DOS_PATH_NOT_FOUND, ""},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.component);
    // A refused name must leave the output as it was, and this starting value makes any change
    // visible.
    std::string out = "untouched";
    EXPECT_EQ(normalizeDosName(c.component, c.wildcards, out), c.error);
    EXPECT_EQ(out, c.error == DOS_OK ? c.dosName : "untouched");
  }
}

TEST(DosNames, VisibleHostNamesAreValidEightDotThreeNames) {
  EXPECT_TRUE(isDosVisibleName("smith.ny9"));
  EXPECT_TRUE(isDosVisibleName("SMITH.NY9"));
  EXPECT_TRUE(isDosVisibleName("README"));
  // normalizeDosName would cut this name and accept it, but here it is refused: the cut name would
  // no longer spell the host file.
  EXPECT_FALSE(isDosVisibleName("longfilename.ny9"));
  EXPECT_FALSE(isDosVisibleName("smith.ny9x"));
  EXPECT_FALSE(isDosVisibleName(".hidden"));
  EXPECT_FALSE(isDosVisibleName("TRAIL."));
  EXPECT_FALSE(isDosVisibleName("a b.txt"));
}

struct MatchCase {
  const char* pattern;
  const char* name;
  bool matches;
};

// Name and extension are compared separately, as if filled up with blanks to eight and three
// characters. A bare "*" therefore has a blank extension, so it matches NOEXT but not SMITH.NY9.
TEST(DosNames, WildcardMatchFollowsTheBlankPaddedForm) {
  const MatchCase cases[] = {
      {"*.NY9", "SMITH.NY9", true},
      {"*.NY9", "SMITH.BAK", false},
      {"*.NY9", "NY9", false},
      {"*.*", "SMITH.NY9", true},
      {"*.*", "NOEXT", true},
      {"*", "NOEXT", true},
      {"*", "SMITH.NY9", false},
      {"SM*.NY9", "SMITH.NY9", true},
      {"SM*.NY9", "JONES.NY9", false},
      {"S*H.NY9", "SMOOTH.NY9", true},  // '*' ends its part: the "H" is never looked at
      {"SMIT?.NY9", "SMITH.NY9", true},
      {"SMIT?.NY9", "SMIT.NY9", true},  // '?' also matches the padding blank
      {"SMIT?.NY9", "SMITHS.NY9", false},
      {"SMITH.N?", "SMITH.NY", true},
      {"SMITH.N?", "SMITH.NY9", false},
      {"SMITH.NY9", "SMITH.NY9", true},
      {"SMITH.NY9", "SMITHS.NY9", false},
      {"SMITH", "SMITH.NY9", false},
  };
  for (const MatchCase& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " ~ " + c.name);
    EXPECT_EQ(matchesDosPattern(c.pattern, c.name), c.matches);
  }
}

TEST(DosNames, UpperCasesOnlyAsciiLetters) {
  // The byte 0x82 lies outside ASCII and must pass through unchanged, while the letter after it is
  // still raised.
  EXPECT_EQ(upperAscii("abc.Ny9-\x82z"), "ABC.NY9-\x82Z");
}

}  // namespace
}  // namespace nytax::platform
