// A damaged form catalogue ("NYFORMS.S89"), made from the shipped one: it either loads,
// and then every name and title lies inside its pool, or is refused and leaves the table as
// it was; at start-up a refused catalogue ends the program with message 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "forms/form_catalogue.h"
#include "forms/message_numbers.h"
#include "mutant_guard.h"
#include "mutator.h"
#include "robustness_fixture.h"
#include "seeded_mutants.h"
#include "session/new_return.h"
#include "session/work_file_check.h"
#include "ui/page_display.h"

namespace nytax {
namespace {

using testing::Mutant;
using testing::MutantFailures;
using testing::Mutator;

constexpr uint32_t SEED = testing::seedNamed("FORM");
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
  testing::tryTruncations(mutator, 1, failures, [](const Mutant& mutant, size_t) {
    testing::TestProgram fresh;
    fresh.writeFile("NYFORMS.S89", mutant.bytes);
    if (!loadFormCatalogue(fresh.program())) return std::string("refused");
    const FormTypeTable& table = fresh.program().formTypes;
    std::string problems = catalogueProblems(table);
    const int lines = static_cast<int>(std::count(mutant.bytes.begin(), mutant.bytes.end(), '\n'));
    for (int t = 0; t < FORM_TYPE_COUNT; ++t) {
      if ((table[t].fileName != nullptr) != (t < lines)) {
        problems += "type " + std::to_string(t) + " named wrongly for " + std::to_string(lines) +
                    " lines\n";
      }
    }
    return problems;
  });
}

TEST_F(CatalogueRobustness, RandomMutantsLoadConsistentlyOrLeaveTheTable) {
  const Mutator mutator(SEED, shipped_, catalogueHints());
  MutantFailures failures;
  int loadedCount = 0;
  testing::tryRandomMutants(mutator, RANDOM_MUTANTS, failures, [&](const Mutant& mutant, int) {
    int result = -1;
    std::string problems = check(mutant.bytes, &result);
    loadedCount += result == 1;
    return problems;
  });
  testing::expectBothOutcomes(loadedCount, RANDOM_MUTANTS);
}

// The start of the program on a damaged catalogue: it ends with message 0 exactly when the
// catalogue is refused, and otherwise starts, opens a new resident return when the form
// the catalogue names for it can be read, and draws its pages.
TEST(CatalogueAtStartUp, ARefusedCatalogueEndsTheStartWithMessage0) {
  const std::string shipped = testing::shippedFile("NYFORMS.S89");
  ASSERT_FALSE(shipped.empty());
  const Mutator mutator(SEED + 1, shipped, catalogueHints());
  MutantFailures failures;
  testing::tryRandomMutants(mutator, START_UPS, failures, [](const Mutant& mutant, int) {
    testing::Problems problems;
    testing::TestProgram probe;
    probe.writeFile("NYFORMS.S89", mutant.bytes);
    const bool loads = loadFormCatalogue(probe.program());
    testing::TestProgram test(testing::shippedForms());
    test.writeFile("NYFORMS.S89", mutant.bytes);
    const int fatal = testing::startUpEnding(test.program());
    if (loads && fatal != -1) problems.add("start-up ended with message ", fatal);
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
      problems.add("a refused catalogue ended the start with message ", fatal, ", row 24 showing ",
                   testing::shownMessage(test));
    }
    return problems.text();
  });
}

}  // namespace
}  // namespace nytax
