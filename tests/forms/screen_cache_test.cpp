/*
 * Follows a form's screen tables as they are displaced from the resident area into the cache and
 * brought back. loadScreenDefinition drives each step: it makes one form resident, and the form it
 * replaces moves to the cache if there is room. The tests plan the cache size first, then
 * alternate between two forms, watching the cache counters, the pending message and a snapshot of
 * the tables to tell a restored form from one read again from its file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "forms/screen_definition.h"
#include "support/form_store_fixture.h"
#include "support/screen_file_builder.h"
#include "support/test_program.h"

namespace nytax {
namespace {

using testing::ScreenFileBuilder;

constexpr int PAYMENTS = 8;
constexpr int CREDITS = 2;

class ScreenCacheTest : public ::testing::Test {
 protected:
  // The form memory is not planned here, because each test chooses its own cache size and has to
  // plan it before the first load.
  void SetUp() override {
    testing::nameFormType(program(), PAYMENTS, "EST", "Estimated payments", 1);
    testing::nameFormType(program(), CREDITS, "ATT", "Credits", 1);
    // 7 fields, 3 texts holding 11 pool bytes: 63 + 15 + 11 = 89 bytes, 6 paragraphs.
    ScreenFileBuilder payments;
    // The pool counts terminators: 4 bytes for "ABC", 6 for "DEFGH" and 1 for the empty text make
    // the 11.
    payments.text(1, 20, 1, "ABC").page(1).text(2, 2, 0, "DEFGH").text(3, 3, 0, "");
    for (int i = 0; i < 7; ++i) {
      payments.field({.row = static_cast<uint8_t>(4 + i),
                      .column = 40,
                      .kind = '$',
                      .width = 12,
                      .supportType = i,
                      .label = std::to_string(i)});
    }
    test_.writeFile("EST.S89", payments.bytes());
    test_.writeFile("ATT.S89", ScreenFileBuilder().text(1, 1, 0, "credits").fields(22).bytes());
  }
  Program& program() { return test_.program(); }
  void removeFile(const char* name) { std::filesystem::remove(test_.folder() / name); }

  testing::TestProgram test_;
};

TEST_F(ScreenCacheTest, SwitchingBackToACachedFormNeedsNoDiskAndNoMessage) {
  testing::planFormMemory(program());
  ASSERT_TRUE(loadScreenDefinition(program(), PAYMENTS));
  // This change exists in memory and not in the file, so finding it after the switch back proves
  // that the tables came from the cache.
  program().screens.formFields[2].kind |= FIELD_SKIP;  // as a list dialog does at run time
  const std::string payments = testing::residentTablesOf(program(), PAYMENTS);
  // Each file is deleted once its form has been loaded, so any later attempt to read it would make
  // the load fail.
  removeFile("EST.S89");
  ASSERT_TRUE(loadScreenDefinition(program(), CREDITS));
  const std::string credits = testing::residentTablesOf(program(), CREDITS);
  removeFile("ATT.S89");
  // Reading a screen file leaves a message pending. Clearing the flag here means that the last
  // check sees just the two loads below.
  program().ui.messagePending = false;

  ASSERT_TRUE(loadScreenDefinition(program(), PAYMENTS));
  EXPECT_EQ(testing::residentTablesOf(program(), PAYMENTS), payments);
  EXPECT_EQ(program().screens.screenTablesType, PAYMENTS);
  ASSERT_TRUE(loadScreenDefinition(program(), CREDITS));
  EXPECT_EQ(testing::residentTablesOf(program(), CREDITS), credits);
  EXPECT_FALSE(program().ui.messagePending);
}

// A line of a form is reached through its resident tables, or its cached ones, without
// making the form's tables resident; a form neither resident nor cached has no answer.
TEST_F(ScreenCacheTest, AFieldsStorageIsFoundInTheResidentOrTheCachedTables) {
  // The same steps run with a full cache and with none, since the answer for a displaced form
  // depends on whether it was cached.
  for (const uint32_t cache : {testing::FULL_CACHE_PARAGRAPHS, 0u}) {
    SCOPED_TRACE(cache);
    testing::planFormMemory(program(), cache);
    // Forget what the previous pass left cached and resident, so that the load below reads the
    // form afresh.
    program().formTypes[PAYMENTS].cachedTextPool.valid = false;
    program().screens.screenTablesType = 0;
    ASSERT_TRUE(loadScreenDefinition(program(), PAYMENTS));
    uint8_t* const third = program().screens.formFields[3].storage;
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(fieldStorageOf(program(), PAYMENTS, 3), third);
    ASSERT_TRUE(loadScreenDefinition(program(), CREDITS));
    // Once credits is resident, payments can be reached just through the cache: with no cache
    // there is no answer, otherwise the same storage pointer as before.
    EXPECT_EQ(fieldStorageOf(program(), PAYMENTS, 3), cache == 0 ? nullptr : third);
    EXPECT_EQ(fieldStorageOf(program(), PAYMENTS, 7), nullptr);  // beyond its last field
    EXPECT_EQ(fieldStorageOf(program(), CREDITS, 5), program().screens.formFields[5].storage);
    EXPECT_EQ(program().screens.screenTablesType, CREDITS);
  }
}

TEST_F(ScreenCacheTest, AFormTakesWholeParagraphsCountingNineBytesAFieldAndFiveAText) {
  testing::planFormMemory(program());
  const uint32_t start = program().data.cacheNext;
  ASSERT_TRUE(loadScreenDefinition(program(), PAYMENTS));
  // Loading takes no cache space by itself. The space is used when another form displaces this
  // one, which is why credits is loaded before the counters are checked.
  EXPECT_EQ(program().data.cacheFree, testing::FULL_CACHE_PARAGRAPHS);
  ASSERT_TRUE(loadScreenDefinition(program(), CREDITS));

  const FormType& type = program().formTypes[PAYMENTS];
  EXPECT_EQ(type.textPoolSize, 11);
  // The three parts lie end to end: the text pool first, the texts after its 11 bytes, the fields
  // after another 15. They end at 89, and rounding up to whole paragraphs of 16 bytes gives 6
  // paragraphs, or 96 bytes, where the next form starts.
  EXPECT_EQ(type.cachedTextPool.offset, start);
  EXPECT_EQ(type.cachedTexts.offset, start + 11);
  EXPECT_EQ(type.cachedFields.offset, start + 11 + 15);
  EXPECT_EQ(program().data.cacheFree, testing::FULL_CACHE_PARAGRAPHS - 6);
  EXPECT_EQ(program().data.cacheNext, start + 96);

  // Credits: 22 fields, 1 text of 8 pool bytes: 198 + 5 + 8 = 211 bytes, 14 paragraphs.
  ASSERT_TRUE(loadScreenDefinition(program(), PAYMENTS));
  EXPECT_EQ(program().formTypes[CREDITS].cachedTextPool.offset, start + 96);
  EXPECT_EQ(program().data.cacheFree, testing::FULL_CACHE_PARAGRAPHS - 6 - 14);
  // Displaced again, a form reuses its place.
  ASSERT_TRUE(loadScreenDefinition(program(), CREDITS));
  ASSERT_TRUE(loadScreenDefinition(program(), PAYMENTS));
  // Both forms have been displaced once more, yet the counters stand still. Taking new space at
  // each switch would use up the cache after a few of them.
  EXPECT_EQ(program().data.cacheFree, testing::FULL_CACHE_PARAGRAPHS - 6 - 14);
  EXPECT_EQ(program().data.cacheNext, start + 96 + 14 * 16);
}

TEST_F(ScreenCacheTest, WithoutRoomAFormIsReadAgainWithoutUsingMoreLabelSpace) {
  // Five paragraphs are one fewer than payments needs, so it cannot be cached when credits
  // displaces it.
  testing::planFormMemory(program(), 5);
  ASSERT_TRUE(loadScreenDefinition(program(), PAYMENTS));
  const std::string payments = testing::residentTablesOf(program(), PAYMENTS);
  // Labels go to a pool of their own. Its end is noted so that the second reading can be shown to
  // reuse the labels' places instead of adding them again.
  const int labelsEnd = program().screens.labelPoolFree;
  ASSERT_TRUE(loadScreenDefinition(program(), CREDITS));
  EXPECT_FALSE(program().formTypes[PAYMENTS].cachedTextPool.valid);
  // A form that does not fit takes nothing, not even part of the free space.
  EXPECT_EQ(program().data.cacheFree, 5u);
  program().ui.messagePending = false;

  ASSERT_TRUE(loadScreenDefinition(program(), PAYMENTS));
  EXPECT_TRUE(program().ui.messagePending);  // read from its file again
  EXPECT_EQ(testing::residentTablesOf(program(), PAYMENTS), payments);
  EXPECT_EQ(program().screens.labelPoolFree, labelsEnd);
}

}  // namespace
}  // namespace nytax
