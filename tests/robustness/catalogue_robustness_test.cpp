// A damaged form catalogue ("NYFORMS.S89"), made from the shipped one: it either loads,
// and then every name and title lies inside its pool, or is refused and leaves the table as
// it was; at start-up a refused catalogue ends the program with message 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "forms/form_catalogue.h"
#include "forms/message_numbers.h"
#include "mutant_guard.h"
#include "mutator.h"
#include "robustness_fixture.h"
#include "session/new_return.h"
#include "session/work_file_check.h"
#include "ui/page_display.h"

namespace nytax {
namespace {

using testing::Mutant;
using testing::MutantFailures;
using testing::MutantInFlight;
using testing::Mutator;

constexpr uint32_t SEED = 0x464f524d;  // "FORM"
constexpr int RANDOM_MUTANTS = 2500;
constexpr int START_UPS = 150;
constexpr uint16_t BUILT_IN_SIZES[FORM_TYPE_COUNT] = {0,  902, 88,  170, 512, 282, 270, 1662,
                                                      28, 332, 366, 902, 88,  34,  0};

testing::MutationHints catalogueHints() {
  testing::MutationHints hints;
  hints.tokens = {",",
                  ",,",
                  "\n",
                  "\r\n",
                  "\r",
                  "-",
                  "300",
                  "99999999999",
                  "-32769",
                  std::string(130, 'W'),
                  std::string(1, '\0'),
                  "A,B,1,1,\n"};
  return hints;
}

// The catalogue's part of the form-type table, compared field by field.
bool sameCatalogue(const FormTypeTable& a, const FormTypeTable& b) {
  if (a.fileNamePool != b.fileNamePool || a.titlePool != b.titlePool) return false;
  for (int t = 0; t < FORM_TYPE_COUNT; ++t) {
    const FormType& x = a[t];
    const FormType& y = b[t];
    if (x.fileName != y.fileName || x.title != y.title || x.printFormId != y.printFormId ||
        x.sequenceNumber != y.sequenceNumber || x.maxCopies != y.maxCopies ||
        x.dataSize != y.dataSize) {
      return false;
    }
  }
  return true;
}

// Names and titles inside their pools and ended there, identifiers of nine characters,
// and the built-in data sizes.
std::string catalogueProblems(const FormTypeTable& table) {
  testing::Problems problems;
  for (int t = 0; t < FORM_TYPE_COUNT; ++t) {
    const FormType& type = table[t];
    if (type.fileName != nullptr &&
        !testing::endsInside(type.fileName, table.fileNamePool.data(), FILE_NAME_POOL_SIZE)) {
      problems.add("type ", t, " name outside its pool");
    }
    if (type.title != nullptr &&
        !testing::endsInside(type.title, table.titlePool.data(), TITLE_POOL_SIZE)) {
      problems.add("type ", t, " title outside its pool");
    }
    if (type.fileName != nullptr &&
        (type.printFormId[9] != '\0' || std::memchr(type.printFormId.data(), 0, 9) != nullptr)) {
      problems.add("type ", t, " print form identifier not nine characters");
    }
    if (type.dataSize != BUILT_IN_SIZES[t]) problems.add("type ", t, " data size ", type.dataSize);
  }
  return problems.text();
}

class CatalogueRobustness : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(shipped_.empty());
    test_.writeFile("NYFORMS.S89", shipped_);
    ASSERT_TRUE(loadFormCatalogue(test_.program()));
  }

  // Loads the bytes over the shipped catalogue; `result` gets the loader's answer.
  std::string check(const std::string& bytes, int* result = nullptr) {
    testing::Problems problems;
    const FormTypeTable before = test_.program().formTypes;
    test_.writeFile("NYFORMS.S89", bytes);
    const int loaded = loadFormCatalogue(test_.program());
    if (result != nullptr) *result = loaded;
    if (loaded == 0 && !sameCatalogue(before, test_.program().formTypes)) {
      problems.add("refused but the table changed");
    }
    if (loaded == 1) {
      const std::string table = catalogueProblems(test_.program().formTypes);
      if (!table.empty()) problems.add("loaded: ", table);
      test_.writeFile("NYFORMS.S89", shipped_);
      if (!loadFormCatalogue(test_.program()))
        problems.add("the shipped catalogue does not load again");
    }
    return problems.text();
  }

  testing::TestProgram test_;
  const std::string shipped_ = testing::shippedFile("NYFORMS.S89");
};

TEST_F(CatalogueRobustness, TheShippedCatalogueLoadsAndPassesEveryCheck) {
  int result = 0;
  EXPECT_EQ(check(shipped_, &result), "");
  EXPECT_EQ(result, 1);
  EXPECT_STREQ(test_.program().formTypes[13].fileName, "I203B");
}

// The shipped lines are all good, so every cut loads the lines it ends, and only those: a
// last line without its line feed is not read.
TEST_F(CatalogueRobustness, EveryTruncationLoadsTheWholeLinesBeforeTheCut) {
  const Mutator mutator(SEED, shipped_);
  MutantFailures failures;
  for (size_t length = 0; length < shipped_.size(); ++length) {
    const Mutant mutant = mutator.truncated(length);
    MutantInFlight inFlight(mutant.description);
    testing::TestProgram fresh;
    fresh.writeFile("NYFORMS.S89", mutant.bytes);
    if (!loadFormCatalogue(fresh.program())) {
      failures.add(mutant.description, "refused");
      continue;
    }
    const FormTypeTable& table = fresh.program().formTypes;
    const std::string problems = catalogueProblems(table);
    if (!problems.empty()) failures.add(mutant.description, problems);
    const int lines = static_cast<int>(std::count(mutant.bytes.begin(), mutant.bytes.end(), '\n'));
    for (int t = 0; t < FORM_TYPE_COUNT; ++t) {
      if ((table[t].fileName != nullptr) != (t < lines)) {
        failures.add(mutant.description, "type " + std::to_string(t) + " named wrongly for " +
                                             std::to_string(lines) + " lines");
      }
    }
  }
}

TEST_F(CatalogueRobustness, RandomMutantsLoadConsistentlyOrLeaveTheTable) {
  const Mutator mutator(SEED, shipped_, catalogueHints());
  MutantFailures failures;
  int loadedCount = 0;
  for (int i = 0; i < RANDOM_MUTANTS; ++i) {
    if (!testing::mutantSelected(i)) continue;
    const Mutant mutant = mutator.mutant(i);
    MutantInFlight inFlight(mutant.description);
    int result = -1;
    const std::string problems = check(mutant.bytes, &result);
    if (!problems.empty()) failures.add(mutant.description, problems);
    loadedCount += result == 1;
  }
  if (!testing::replaying()) {
    EXPECT_GT(loadedCount, RANDOM_MUTANTS / 20);
    EXPECT_LT(loadedCount, RANDOM_MUTANTS - RANDOM_MUTANTS / 20);
  }
}

// The start of the program on a damaged catalogue: it ends with message 0 exactly when the
// catalogue is refused, and otherwise starts, opens a new resident return when the form
// the catalogue names for it can be read, and draws its pages.
TEST(CatalogueAtStartUp, ARefusedCatalogueEndsTheStartWithMessage0) {
  const std::string shipped = testing::shippedFile("NYFORMS.S89");
  ASSERT_FALSE(shipped.empty());
  const Mutator mutator(SEED + 1, shipped, catalogueHints());
  MutantFailures failures;
  for (int i = 0; i < START_UPS; ++i) {
    if (!testing::mutantSelected(i)) continue;
    const Mutant mutant = mutator.mutant(i);
    MutantInFlight inFlight(mutant.description);
    testing::TestProgram probe;
    probe.writeFile("NYFORMS.S89", mutant.bytes);
    const bool loads = loadFormCatalogue(probe.program());
    testing::TestProgram test(
        std::map<std::string, std::string>{{"NYTAX89_DATA", NYTAX_BUILD_DATA_DIR}});
    test.writeFile("NYFORMS.S89", mutant.bytes);
    int fatal = -1;
    try {
      startUp(test.program());
    } catch (const FatalStartupError& error) {
      fatal = error.messageNumber();
    }
    if (loads && fatal != -1) {
      failures.add(mutant.description, "start-up ended with message " + std::to_string(fatal));
    }
    if (fatal == -1 && openWorkFile(test.program(), '1') == 1) {
      clearReturn(test.program());
      if (startNewReturn(test.program(), FORM_RESIDENT) == 1) {
        for (int page = 0; page <= test.program().formTypes[FORM_RESIDENT].lastPage; ++page) {
          drawPage(test.program(), FORM_RESIDENT, page, true);
          drawFormHeader(test.program(), FORM_RESIDENT, page);
        }
      }
    }
    if (!loads && (fatal != MESSAGE_CATALOGUE_MISSING || testing::shownMessage(test) != fatal)) {
      failures.add(mutant.description, "a refused catalogue ended the start with message " +
                                           std::to_string(fatal) + ", row 24 showing " +
                                           std::to_string(testing::shownMessage(test)));
    }
  }
}

}  // namespace
}  // namespace nytax
