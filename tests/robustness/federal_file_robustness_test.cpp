// Damaged federal returns (".R89") primed into a new return on the shipped forms: made
// from the sample federal return the build writes, each one either primes, and then the
// return is one the program can save and load again, or stops with message 28, "Error
// loading tax return", keeping what the records before the damage brought in a return
// that is still sound.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "forms/message_numbers.h"
#include "mutant_guard.h"
#include "mutator.h"
#include "returns/federal_priming.h"
#include "returns/return_loader.h"
#include "returns/return_writer.h"
#include "robustness_fixture.h"
#include "seeded_mutants.h"
#include "session/new_return.h"
#include "session/work_file_check.h"
#include "support/federal_file_builder.h"

namespace nytax {
namespace {

using testing::Mutant;
using testing::MutantFailures;
using testing::Mutator;

constexpr size_t FEDERAL_CARRY_SIZE = 3946;
constexpr uint32_t SEED = testing::seedNamed("R89");
constexpr int RANDOM_MUTANTS = 1500;

testing::MutationHints federalHints(const std::string& file) {
  testing::MutationHints hints;
  for (const size_t start : testing::recordStarts(file, FEDERAL_CARRY_SIZE)) {
    hints.lengthWords.push_back(start);
    // The type byte, then the federal form of a copy record or the field number.
    hints.sizeBytes.push_back(start + 2);
    hints.sizeBytes.push_back(start + 3);
  }
  hints.tokens = {std::string("\x07\x00"
                              "D\x4a\x00\x00\x00",
                              7),
                  std::string("\x04\x00"
                              "F\x12",
                              4),
                  std::string("\x03\x00"
                              "S",
                              3),
                  "NY", "YONKERS  "};
  return hints;
}

class FederalFileRobustness : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(sample_.empty())
        << "the build writes samples/SAMPLE.R89 (target nytax_samples_data)";
    // The sample with a federal form 14 after it, whose lines go to state form 3: priming
    // it creates form 3 and the form above it, so the mutants reach the copy creation.
    testing::FederalFileBuilder minimumTax;
    minimumTax.form(14).amount(24, 150000).amount(25, 2500).amount(31, -700);
    federal_ = sample_ + minimumTax.bytes();
    std::memcpy(program().options.federalPath.data(), "C:", 3);
  }

  Program& program() { return shipped_.program(); }

  // Primes a new return of `mainType` from the bytes, as F3 on its first form-entry screen
  // does.
  int prime(const std::string& bytes, int mainType) {
    EXPECT_EQ(openWorkFile(program(), '1'), 1);
    clearReturn(program());
    EXPECT_EQ(startNewReturn(program(), mainType), 1);
    shipped_.test().writeFile("MUTANT.R89", bytes);
    std::memcpy(program().returnName.data(), "MUTANT  ", 9);
    shipped_.forgetMessages();
    return primeReturn(program());
  }

  std::string checkPrime(const std::string& bytes, int mainType, int* result = nullptr) {
    testing::Problems problems;
    const int primed = prime(bytes, mainType);
    if (result != nullptr) *result = primed;
    const int message = testing::shownMessage(shipped_.test());
    const int errors = shipped_.bellsSinceForget();
    if (primed == 0 && (message != MESSAGE_ERROR_LOADING || errors != 1)) {
      problems.add("failed with message ", message, " and ", errors, " error messages");
    }
    if (primed == 1 && errors != 0) problems.add("primed but showed message ", message);
    const testing::ReturnCheck state = testing::checkReturnState(program());
    if (!state.problems.empty())
      problems.add(primed ? "primed: " : "after the failure: ", state.problems);
    if (!state.usable || !problems.empty()) return problems.text();
    // Whatever priming left is the return in memory, which the user may save.
    if (!writeReturnFile(program(), "C:PRIMED.NY9")) {
      problems.add("the primed return cannot be saved: message ",
                   testing::shownMessage(shipped_.test()));
      return problems.text();
    }
    EXPECT_EQ(openWorkFile(program(), '2'), 1);
    clearReturn(program());
    if (!loadReturnFile(program(), "C:PRIMED.NY9")) {
      problems.add("the primed return does not load again: message ",
                   testing::shownMessage(shipped_.test()));
    }
    return problems.text();
  }

  testing::ShippedProgram shipped_;
  const std::string sample_ = testing::shippedFile("samples/SAMPLE.R89");
  std::string federal_;
};

TEST_F(FederalFileRobustness, TheSamplePrimesBothMainFormsAndPassesEveryCheck) {
  for (const int mainType : {FORM_RESIDENT, FORM_NONRESIDENT}) {
    int result = 0;
    EXPECT_EQ(checkPrime(federal_, mainType, &result), "") << mainType;
    EXPECT_EQ(result, 1) << mainType;
    EXPECT_EQ(program().copies.lastCopyIndex, 2) << mainType;
  }
}

// A file cut after a whole record (or one stray byte after it) primes; cut inside a record
// it is damaged. Every cut near a record's start, and every seventh one elsewhere.
TEST_F(FederalFileRobustness, TruncationsPrimeOnlyAfterAWholeRecord) {
  const std::vector<size_t> starts = testing::recordStarts(federal_, FEDERAL_CARRY_SIZE);
  ASSERT_GT(starts.size(), 10u);
  std::set<size_t> ends(starts.begin() + 1, starts.end());
  ends.insert(federal_.size());
  std::set<size_t> lengths;
  for (const size_t end : ends) {
    for (size_t near = end >= 3 ? end - 3 : 0; near <= end + 3 && near < federal_.size(); ++near)
      lengths.insert(near);
  }
  for (size_t length = 0; length < federal_.size(); length += 7) lengths.insert(length);
  const Mutator mutator(SEED, federal_);
  MutantFailures failures;
  for (const size_t length : lengths) {
    testing::tryMutant(mutator.truncated(length), failures, [&](const Mutant& mutant) {
      int result = -1;
      std::string problems = checkPrime(mutant.bytes, FORM_RESIDENT, &result);
      const bool whole = length <= 1 || ends.count(length) > 0 || ends.count(length - 1) > 0;
      if (result != (whole ? 1 : 0)) problems += "primed " + std::to_string(result) + "\n";
      return problems;
    });
  }
}

TEST_F(FederalFileRobustness, LengthWordsAtAndBeyondTheirLimits) {
  const Mutator mutator(SEED, federal_);
  MutantFailures failures;
  for (const size_t start : testing::recordStarts(federal_, FEDERAL_CARRY_SIZE)) {
    for (const uint16_t length : {0, 1, 2, 3, 4, 7, 255, 256, 257, 258, 259, 0x7FFF, 0xFFFF}) {
      testing::tryMutant(mutator.withWord(start, length), failures, [&](const Mutant& mutant) {
        int result = -1;
        std::string problems = checkPrime(mutant.bytes, FORM_RESIDENT, &result);
        if ((length < 3 || length > 258) && result != 0) problems += "primed\n";
        return problems;
      });
    }
  }
}

TEST_F(FederalFileRobustness, RandomMutantsPrimeConsistentlyOrFailWith28) {
  const Mutator mutator(SEED, federal_, federalHints(federal_));
  MutantFailures failures;
  int primedCount = 0;
  testing::tryRandomMutants(mutator, RANDOM_MUTANTS, failures, [&](const Mutant& mutant, int i) {
    int result = -1;
    // One in four into a nonresident return, whose priming map and chain differ.
    std::string problems =
        checkPrime(mutant.bytes, i % 4 == 3 ? FORM_NONRESIDENT : FORM_RESIDENT, &result);
    primedCount += result == 1;
    return problems;
  });
  testing::expectBothOutcomes(primedCount, RANDOM_MUTANTS);
}

}  // namespace
}  // namespace nytax
