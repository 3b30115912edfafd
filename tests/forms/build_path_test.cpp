/*
 * Checks how a directory, a file name and an extension are joined into one path, including blank
 * padding and text after a null byte.
 */
#include <gtest/gtest.h>

#include <string>

#include "forms/screen_definition.h"

namespace nytax {
namespace {

struct PathCase {
  std::string directory;
  const char* name;
  const char* extension;
  const char* path;
};

// The length is taken with its padding: "C:   " has five characters and gains a backslash, "C: "
// has three and does not.
TEST(BuildPathTest, ABackslashFollowsOnlyADirectoryLongerThanADrive) {
  const PathCase cases[] = {
      {"C:", "NAME", ".EXT", "C:NAME.EXT"},
      {"A:\\", "NAME", ".EXT", "A:\\NAME.EXT"},
      {"C:\\TAX", "NAME", ".EXT", "C:\\TAX\\NAME.EXT"},
      {"", "TEMP!", ".S89", "TEMP!.S89"},
      {"C:   ", "TEMP!", ".S89", "C:\\TEMP!.S89"},  // a drive typed into a padded field
      {"C: ", "NAME", ".NY9", "C:NAME.NY9"},
      {"C:\\TAX  ", "MY RET  ", ".NY9", "C:\\TAX\\MYRET.NY9"},
      {std::string("C:\\TAX\0junk", 11), "NAME", ".BAK", "C:\\TAX\\NAME.BAK"},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.directory);
    EXPECT_EQ(buildPath(c.directory, c.name, c.extension), c.path);
  }
}

}  // namespace
}  // namespace nytax
