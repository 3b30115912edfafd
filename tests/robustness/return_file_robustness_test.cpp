// Damaged saved returns (".NY9"): made from the sample return the build writes, each one
// either loads, and then the return in memory is one the program can save and load again
// unchanged, or fails with message 28, "Error loading tax return", leaving the copies read
// before the damage in a state form entry can still go back to.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "calc/recalculation.h"
#include "entry/supporting_forms.h"
#include "forms/message_numbers.h"
#include "mutant_guard.h"
#include "mutator.h"
#include "returns/return_loader.h"
#include "returns/return_writer.h"
#include "robustness_fixture.h"
#include "seeded_mutants.h"
#include "session/work_file_check.h"

namespace nytax {
namespace {

using testing::Mutant;
using testing::MutantFailures;
using testing::Mutator;

constexpr uint32_t SEED = testing::seedNamed("NY9");
constexpr int RANDOM_MUTANTS = 2500;

// Offsets in the records: the copy record's form type and links, the field record's
// number, kind and status byte.
constexpr size_t COPY_FORM_TYPE = 3;
constexpr size_t COPY_LINKS[] = {3 + 10, 3 + 34, 3 + 36, 3 + 38};
constexpr size_t COPY_WORK_OFFSET = 3 + 40;
constexpr size_t FIELD_NUMBER = 3;
constexpr size_t FIELD_KIND = 5;
constexpr size_t FIELD_STATUS = 6;

// The length words, and the one-byte numbers of copy and field records.
testing::MutationHints returnHints(const std::string& file) {
  testing::MutationHints hints;
  for (const size_t start : testing::recordStarts(file, CARRY_BLOCK_SIZE)) {
    hints.lengthWords.push_back(start);
    const char type = file[start + 2];
    if (type == 'F') {
      hints.sizeBytes.push_back(start + COPY_FORM_TYPE);
      for (const size_t link : COPY_LINKS) hints.sizeBytes.push_back(start + link);
    } else if (type == 'D') {
      for (const size_t at : {FIELD_NUMBER, FIELD_KIND, FIELD_STATUS})
        hints.sizeBytes.push_back(start + at);
    }
  }
  hints.tokens = {std::string("\x03\x00"
                              "E",
                              3),
                  std::string("\x07\x00"
                              "D\x00\x00\x00\x00",
                              7),
                  std::string("\x03\x00"
                              "S",
                              3),
                  std::string(1, '\0')};
  return hints;
}

// The file as the clock and the work file leave it out: the save time and every copy's
// place in the work file, which depend on when and in which order the copies were swapped.
std::string withoutClockAndWorkOffsets(std::string file) {
  for (const size_t start : testing::recordStarts(file, CARRY_BLOCK_SIZE)) {
    if (file[start + 2] == 'H' && start + HEADER_DESCRIPTION <= file.size()) {
      file.replace(start + HEADER_DATE, DATE_LENGTH + TIME_LENGTH, DATE_LENGTH + TIME_LENGTH, '#');
    }
    if (file[start + 2] == 'F' && start + COPY_WORK_OFFSET + 4 <= file.size()) {
      file.replace(start + COPY_WORK_OFFSET, 4, 4, '#');
    }
  }
  return file;
}

class ReturnFileRobustness : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(sample_.empty())
        << "the build writes samples/SAMPLE.NY9 (target nytax_samples_data)";
  }

  Program& program() { return shipped_.program(); }

  // Loads the bytes as the main menu's load choice does: a new work file, the return in
  // memory emptied, then the file.
  int load(const std::string& name, const std::string& bytes) {
    EXPECT_EQ(openWorkFile(program(), '2'), 1);
    clearReturn(program());
    shipped_.test().writeFile(name + ".NY9", bytes);
    shipped_.forgetMessages();
    return loadReturnFile(program(), "C:" + name + ".NY9");
  }

  std::string save(const std::string& name) {
    if (!writeReturnFile(program(), "C:" + name + ".NY9")) return {};
    return shipped_.test().readFile(name + ".NY9");
  }

  // What is wrong with the outcome of loading `bytes`: a load that failed must have shown
  // message 28 and nothing else; what stays in memory must pass the state checks, go
  // through a recalculation, and a loaded return must save, load and save again to the
  // same file.
  std::string checkLoad(const std::string& bytes, int* result = nullptr) {
    testing::Problems problems;
    const int loaded = load("MUTANT", bytes);
    if (result != nullptr) *result = loaded;
    const int message = testing::shownMessage(shipped_.test());
    const int errors = shipped_.bellsSinceForget();
    if (loaded == 0 && (message != MESSAGE_ERROR_LOADING || errors != 1)) {
      problems.add("failed with message ", message, " and ", errors, " error messages");
    }
    if (loaded == 1 && errors != 0) problems.add("loaded but showed message ", message);
    if (loaded != 0 && loaded != 1) problems.add("result ", loaded);
    const testing::ReturnCheck state = testing::checkReturnState(program());
    if (!state.problems.empty())
      problems.add(loaded ? "loaded: " : "after the failure: ", state.problems);
    // Form entry recalculates whatever stays in memory, a partly loaded return included.
    if (!state.usable) return problems.text();
    recalculateAll(program());
    const testing::ReturnCheck recalculated = testing::checkReturnState(program());
    if (recalculated.problems != state.problems) {
      problems.add("after recalculating: ", recalculated.problems);
    }
    if (loaded != 1 || !problems.empty()) return problems.text();

    const std::string first = save("FIRST");
    if (first.empty()) {
      problems.add("the loaded return cannot be saved");
      return problems.text();
    }
    if (load("FIRST", first) != 1) {
      problems.add("the return saved from it does not load: message ",
                   testing::shownMessage(shipped_.test()));
      return problems.text();
    }
    const std::string again = save("AGAIN");
    if (withoutClockAndWorkOffsets(again) != withoutClockAndWorkOffsets(first)) {
      problems.add("saving the loaded return again writes another file (", first.size(), " then ",
                   again.size(), " bytes)");
    }
    return problems.text();
  }

  testing::ShippedProgram shipped_;
  const std::string sample_ = testing::shippedFile("samples/SAMPLE.NY9");
};

TEST_F(ReturnFileRobustness, TheSampleLoadsAndPassesEveryCheck) {
  int result = 0;
  EXPECT_EQ(checkLoad(sample_, &result), "");
  EXPECT_EQ(result, 1);
  // A return of several copies, so that the mutants reach the copy links and the work file.
  EXPECT_GE(program().copies.lastCopyIndex, 2);
}

// A failed load keeps the FieldStatus bytes of the copies it read, and those may name
// copies it never read. The smallest file that shows it: the sample's header, carry block
// and main form, the field record of line 47 (a statement line whose status byte names
// copy 1), then a record cut short. Copy 1 is never read, yet line 47 still leads to it,
// and F6 on the line of the partly loaded return (main menu choice 5 goes back to it)
// opens whatever the copy table holds at index 1: an empty entry of form type 0, which
// form entry shows as a page of the main screen, or a copy of the return loaded before.
TEST_F(ReturnFileRobustness, AFailedLoadLeavesNoLineLeadingToACopyNotRead) {
  constexpr int STATEMENT_LINE = 47;
  const std::vector<size_t> starts = testing::recordStarts(sample_, CARRY_BLOCK_SIZE);
  size_t line = 0;
  for (size_t i = 0; i + 1 < starts.size() && line == 0; ++i) {
    if (sample_[starts[i] + 2] == 'D' && sample_[starts[i] + FIELD_NUMBER] == STATEMENT_LINE)
      line = i;
  }
  ASSERT_GT(line, 0u);
  ASSERT_EQ(sample_[starts[line] + FIELD_STATUS], 1);
  const size_t mainFormEnd = starts[3];
  ASSERT_EQ(sample_[starts[2] + 2], 'F');
  const std::string file = sample_.substr(0, mainFormEnd) +
                           sample_.substr(starts[line], starts[line + 1] - starts[line]) +
                           std::string("\x0b\x00", 2);

  ASSERT_EQ(load("DAMAGED", file), 0);
  EXPECT_EQ(testing::shownMessage(shipped_.test()), MESSAGE_ERROR_LOADING);
  ASSERT_EQ(program().copies.lastCopyIndex, 0);
  ASSERT_TRUE(loadScreenDefinition(program(), FORM_RESIDENT));
  EXPECT_EQ(program().screens.currentFieldStatus[STATEMENT_LINE] & STATUS_COPY_MASK, 0)
      << "line " << STATEMENT_LINE << " leads to a copy that was not read";
  const int opened = openSupportingForm(program(), 0, STATEMENT_LINE);
  if (opened > 0) {
    EXPECT_EQ(program().copies[opened].formType, FORM_STATEMENT)
        << "F6 on line " << STATEMENT_LINE << " opens copy " << opened << " of form type "
        << int{program().copies[opened].formType};
  }
}

// The sample with the parent type of its statement copy (form 7) set to 50, a form type
// the table does not have. The file loads, and recalculating it (form entry does so at
// once) looks the statement's parent up in the form-type table by that type: index 50 of
// 15 (nthCopyOfType from the statement computation). The copy must be refused, or its
// parent type kept inside the table.
TEST_F(ReturnFileRobustness, ACopyWhoseParentTypeIsNoFormTypeIsRefusedOrKeptInside) {
  constexpr size_t COPY_PARENT_TYPE = 3 + 2;
  constexpr char NO_FORM_TYPE = 50;
  std::string file = sample_;
  size_t statement = 0;
  for (const size_t start : testing::recordStarts(sample_, CARRY_BLOCK_SIZE)) {
    if (sample_[start + 2] == 'F' && sample_[start + COPY_FORM_TYPE] == FORM_STATEMENT)
      statement = start;
  }
  ASSERT_GT(statement, 0u);
  file[statement + COPY_PARENT_TYPE] = NO_FORM_TYPE;

  const int loaded = load("PARENT", file);
  if (loaded == 0) {
    EXPECT_EQ(testing::shownMessage(shipped_.test()), MESSAGE_ERROR_LOADING);
    return;
  }
  const testing::ReturnCheck state = testing::checkReturnState(program());
  ASSERT_TRUE(state.usable) << state.problems;
  recalculateAll(program());
  EXPECT_EQ(testing::checkReturnState(program()).problems, state.problems);
}

// A file cut inside a record is damaged. One cut after a complete record (or one stray
// byte after it) is read to its end; it loads when the copies it holds name no copy it
// lacks, which the checks of every outcome see to.
TEST_F(ReturnFileRobustness, EveryTruncationInsideARecordIsDamaged) {
  const std::vector<size_t> starts = testing::recordStarts(sample_, CARRY_BLOCK_SIZE);
  std::set<size_t> ends(starts.begin() + 1, starts.end());
  ends.insert(sample_.size());
  const Mutator mutator(SEED, sample_);
  MutantFailures failures;
  int whole = 0;
  testing::tryTruncations(mutator, 1, failures, [&](const Mutant& mutant, size_t length) {
    int result = -1;
    std::string problems = checkLoad(mutant.bytes, &result);
    const bool afterRecord = ends.count(length) > 0 || (length > 0 && ends.count(length - 1) > 0);
    whole += afterRecord;
    if (!afterRecord && result != 0) problems += "loaded\n";
    return problems;
  });
  EXPECT_GT(whole, 100);
}

// Length words outside 3 to 258 can never frame a record; the others shift the framing.
TEST_F(ReturnFileRobustness, LengthWordsAtAndBeyondTheirLimits) {
  const Mutator mutator(SEED, sample_);
  MutantFailures failures;
  const std::vector<size_t> starts = testing::recordStarts(sample_, CARRY_BLOCK_SIZE);
  for (const size_t start : starts) {
    const uint16_t was = static_cast<uint16_t>(static_cast<uint8_t>(sample_[start]) |
                                               static_cast<uint8_t>(sample_[start + 1]) << 8);
    for (const uint16_t length : {0, 1, 2, 3, 4, 7, 255, 256, 257, 258, 259, 260, 0x7FFF, 0xFFFF}) {
      if (length == was) continue;
      testing::tryMutant(mutator.withWord(start, length), failures, [&](const Mutant& mutant) {
        int result = -1;
        std::string problems = checkLoad(mutant.bytes, &result);
        if ((length < 3 || length > 258) && result != 0) problems += "loaded\n";
        return problems;
      });
    }
    for (const int step : {-1, 1}) {
      testing::tryMutant(mutator.withWord(start, static_cast<uint16_t>(was + step)), failures,
                         [&](const Mutant& mutant) { return checkLoad(mutant.bytes); });
    }
  }
}

TEST_F(ReturnFileRobustness, RandomMutantsLoadConsistentlyOrFailWith28) {
  const Mutator mutator(SEED, sample_, returnHints(sample_));
  MutantFailures failures;
  int loadedCount = 0;
  testing::tryRandomMutants(mutator, RANDOM_MUTANTS, failures, [&](const Mutant& mutant, int) {
    int result = -1;
    std::string problems = checkLoad(mutant.bytes, &result);
    loadedCount += result == 1;
    return problems;
  });
  testing::expectBothOutcomes(loadedCount, RANDOM_MUTANTS);
}

}  // namespace
}  // namespace nytax
