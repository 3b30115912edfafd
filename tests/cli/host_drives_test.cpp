/*
 * Maps host folders to drive letters on top of a user's variables, then reads both through the one
 * lookup that results.
 */
#include "cli/host_drives.h"

#include <gtest/gtest.h>

#include <map>

namespace nytax::cli {
namespace {

// Letters the user maps stay the user's; every other variable passes through unchanged.
TEST(HostDrivesTest, TakesFreeLettersFromZDownAndKeepsTheUsersVariables) {
  const std::map<std::string, std::string> user{{"NYTAX89_DRIVE_Z", "/media/usb"},
                                                {"NYTAX89_DATA", "/opt/forms"}};
  // The lookup holds the map by reference, so the map must outlive it; nullopt marks a variable as
  // unset.
  HostDrives drives([&user](const std::string& name) -> std::optional<std::string> {
    auto it = user.find(name);
    if (it == user.end()) return std::nullopt;
    return it->second;
  });
  EXPECT_EQ(drives.map("/srv/returns"), 'Y');
  EXPECT_EQ(drives.map("/srv/federal"), 'X');
  // A folder mapped before gets its earlier letter again, so W stays unset below.
  EXPECT_EQ(drives.map("/srv/returns"), 'Y');

  const platform::Environment environment = drives.environment();
  EXPECT_EQ(environment("NYTAX89_DRIVE_Y"), "/srv/returns");
  EXPECT_EQ(environment("NYTAX89_DRIVE_X"), "/srv/federal");
  EXPECT_EQ(environment("NYTAX89_DRIVE_Z"), "/media/usb");
  EXPECT_EQ(environment("NYTAX89_DATA"), "/opt/forms");
  EXPECT_EQ(environment("NYTAX89_DRIVE_W"), std::nullopt);
}

}  // namespace
}  // namespace nytax::cli
