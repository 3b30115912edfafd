// A damaged options file ("RO89.OPT"), made from one the program wrote: whatever it holds
// is read without a message, every text stays within its field, and what the program
// writes back at the end reads back as the same options. At start-up a damaged file still
// lets the program start, work out its work file and end normally.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "forms/options.h"
#include "mutant_guard.h"
#include "mutator.h"
#include "robustness_fixture.h"
#include "seeded_mutants.h"
#include "session/options_file.h"
#include "session/work_file_check.h"

namespace nytax {
namespace {

using testing::Mutant;
using testing::MutantFailures;
using testing::Mutator;

constexpr uint32_t SEED = testing::seedNamed("OPT");
constexpr int RANDOM_MUTANTS = 1500;
constexpr int START_UPS = 150;
// Messages of a work file that cannot be made: invalid drive, too little room, drive not ready.
constexpr int WORK_FILE_MESSAGES[] = {1, 3, 7};

testing::MutationHints optionHints() {
  testing::MutationHints hints;
  hints.tokens = {"\n",
                  "\r\n",
                  "\r",
                  "\nA",
                  "\nC",
                  "\nD",
                  "\nE",
                  "\nE99999999",
                  "\nEZZZZZZZ",
                  "\nH-99",
                  "\nI+7x",
                  "\nS",
                  "\nQ",
                  "\nZ",
                  std::string(1, '\0'),
                  std::string(150, 'X'),
                  "\nC" + std::string(40, '\\')};
  return hints;
}

template <size_t N>
bool terminated(const std::array<char, N>& text) {
  return std::memchr(text.data(), 0, N) != nullptr;
}

// Every text option ends inside its field; the colours are a background and six colours
// over it, as the setup screen edits them.
std::string optionProblems(const Options& o) {
  testing::Problems problems;
  const bool texts =
      terminated(o.federalPath) && terminated(o.returnsPath) && terminated(o.workPath) &&
      terminated(o.printerSetup) && terminated(o.printColumnOffsetText) &&
      terminated(o.printLineOffsetText) && terminated(o.preparerK) && terminated(o.preparerL) &&
      terminated(o.preparerM) && terminated(o.preparerN) && terminated(o.preparerO) &&
      terminated(o.preparerP) && terminated(o.preparerT) && terminated(o.preparerU);
  if (!texts) problems.add("a text option runs past its field");
  if (o.backgroundAttribute % 16 != 0 ||
      o.blankAttribute != o.backgroundAttribute + o.backgroundAttribute / 16) {
    problems.add("background ", int{o.backgroundAttribute}, " blank ", int{o.blankAttribute});
  }
  for (const uint8_t colour : o.colours) {
    if (colour - o.backgroundAttribute < 0 || colour - o.backgroundAttribute > 15) {
      problems.add("colour ", int{colour}, " over background ", int{o.backgroundAttribute});
    }
  }
  return problems.text();
}

class OptionsRobustness : public ::testing::Test {
 protected:
  void SetUp() override {
    // Settings of every kind away from their defaults.
    Program& p = test_.program();
    setDefaultOptions(p);
    std::memcpy(p.options.returnsPath.data(), "C:\\TAX", 7);
    std::memcpy(p.options.preparerL.data(), "SMITH & JONES TAX SERVICE     ", 31);
    std::memcpy(p.options.printColumnOffsetText.data(), " 12", 4);
    p.options.roundToDollars = 'Y';
    p.options.colours = {0x1E, 0x1F, 0x17, 0x1C, 0x1A, 0x1B};
    p.options.backgroundAttribute = 0x10;
    p.options.blankAttribute = 0x11;
    saveOptions(p);
    written_ = test_.readFile(OPTIONS_FILE_NAME);
  }

  // Reads the file as start-up does, then writes it as the end of a run does.
  std::string readAndWrite(const std::string& bytes) {
    test_.writeFile(OPTIONS_FILE_NAME, bytes);
    loadOptions(test_.program());
    saveOptions(test_.program());
    return test_.readFile(OPTIONS_FILE_NAME);
  }

  std::string check(const std::string& bytes) {
    testing::Problems problems;
    const int bells = test_.console().bells;
    const std::string first = readAndWrite(bytes);
    if (test_.console().bells != bells) problems.add("reading showed a message");
    const std::string read = optionProblems(test_.program().options);
    if (!read.empty()) problems.add("read: ", read);
    // Print settings a file never gave are written as an empty line, which the next run
    // reads as the defaults; from then on the file is what the program reads back.
    const bool printSettingsGiven = test_.program().options.printFlags[1] != '\0';
    const std::string second = readAndWrite(first);
    if (printSettingsGiven && second != first)
      problems.add("the written file reads back differently");
    if (readAndWrite(second) != second)
      problems.add("the file written twice reads back differently");
    return problems.text();
  }

  testing::TestProgram test_;
  std::string written_;
};

TEST_F(OptionsRobustness, TheWrittenFileReadsBackAsItIs) {
  EXPECT_EQ(check(written_), "");
  EXPECT_EQ(readAndWrite(written_), written_);
  EXPECT_EQ(test_.program().options.roundToDollars, 'Y');
}

TEST_F(OptionsRobustness, EveryTruncationReadsAndWritesBack) {
  const Mutator mutator(SEED, written_);
  MutantFailures failures;
  testing::tryTruncations(mutator, 1, failures,
                          [&](const Mutant& mutant, size_t) { return check(mutant.bytes); });
}

TEST_F(OptionsRobustness, RandomMutantsReadAndWriteBack) {
  const Mutator mutator(SEED, written_, optionHints());
  MutantFailures failures;
  testing::tryRandomMutants(mutator, RANDOM_MUTANTS, failures,
                            [&](const Mutant& mutant, int) { return check(mutant.bytes); });
}

// A whole run on a damaged options file: the start, the work file (made, or refused with
// its own message) and the end, which writes the options the run read.
TEST(OptionsAtStartUp, ADamagedOptionsFileStillStartsAndEndsTheProgram) {
  testing::TestProgram writer;
  setDefaultOptions(writer.program());
  saveOptions(writer.program());
  const std::string written = writer.readFile(OPTIONS_FILE_NAME);
  const Mutator mutator(SEED + 1, written, optionHints());
  MutantFailures failures;
  testing::tryRandomMutants(mutator, START_UPS, failures, [](const Mutant& mutant, int) {
    testing::TestProgram test(testing::shippedForms());
    test.writeFile(OPTIONS_FILE_NAME, mutant.bytes);
    const int fatal = testing::startUpEnding(test.program());
    if (fatal != -1) return "start-up ended with message " + std::to_string(fatal);
    std::string problems;
    const int bells = test.console().bells;
    if (openWorkFile(test.program(), '1') != 1) {
      const int message = testing::shownMessage(test);
      const bool documented =
          std::find(std::begin(WORK_FILE_MESSAGES), std::end(WORK_FILE_MESSAGES), message) !=
          std::end(WORK_FILE_MESSAGES);
      if (!documented || test.console().bells != bells + 1)
        problems += "no work file, message " + std::to_string(message) + "\n";
    }
    const Options started = test.program().options;
    sayFarewell(test.program());
    loadOptions(test.program());
    const Options& ended = test.program().options;
    if (std::memcmp(started.workPath.data(), ended.workPath.data(), started.workPath.size()) != 0 ||
        started.colours != ended.colours || started.roundToDollars != ended.roundToDollars) {
      problems += "the options written at the end read back differently\n";
    }
    return problems;
  });
}

}  // namespace
}  // namespace nytax
