// The screen files the build compiled, read by the program itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "forms/form_catalogue.h"
#include "forms/screen_definition.h"
#include "support/form_store_fixture.h"
#include "support/test_program.h"

namespace nytax {
namespace {

TEST(ShippedScreensTest, EveryShippedFormLoadsAndComesBackFromTheCacheUnchanged) {
  const std::filesystem::path data = NYTAX_BUILD_DATA_DIR;
  testing::TestProgram test(std::map<std::string, std::string>{{"NYTAX89_DATA", data.string()}});
  Program& program = test.program();
  ASSERT_TRUE(loadFormCatalogue(program));
  testing::planFormMemory(program);
  ASSERT_TRUE(loadScreenDefinition(program, FORM_MAIN_SCREEN));

  std::map<int, std::string> firstLoad;
  // Every form type but the field-less type 14 ships its screen.
  for (int t = 1; t < FORM_TYPE_COUNT - 1; ++t) {
    const char* name = program.formTypes[t].fileName;
    ASSERT_NE(name, nullptr) << t;
    SCOPED_TRACE(name);
    ASSERT_TRUE(std::filesystem::exists(data / (std::string(name) + ".S89")));
    ASSERT_TRUE(loadScreenDefinition(program, t));
    firstLoad[t] = testing::residentTablesOf(program, t);
    // Together the shipped forms fit the full cache, so no form switch reads the disk.
    saveScreenToCache(program, t);
    ASSERT_TRUE(program.formTypes[t].cachedTextPool.valid) << program.data.cacheFree;
    program.screens.formFields.fill({});
    program.screens.formTexts.fill({});
    program.screens.textPool.fill(0);
    restoreScreenFromCache(program, t);
    EXPECT_EQ(testing::residentTablesOf(program, t), firstLoad[t]);
  }
  for (const auto& [t, tables] : firstLoad) {
    SCOPED_TRACE(t);
    ASSERT_TRUE(loadScreenDefinition(program, t));
    EXPECT_EQ(testing::residentTablesOf(program, t), tables);
  }
}

}  // namespace
}  // namespace nytax
