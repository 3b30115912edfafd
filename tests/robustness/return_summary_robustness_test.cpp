// The summaries of the return lists, read from the header record of each listed file:
// returns for the load, delete, restore and print lists, federal returns for the prime
// list. Damaged headers give a blank summary or the header's texts up to a zero byte, never
// a message, and the list screen shows them.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "dialogs/return_list_screen.h"
#include "forms/main_screen_pages.h"
#include "returns/return_directory.h"
#include "seeded_mutants.h"
#include "support/case_name.h"
#include "ui/keyboard.h"

namespace nytax {
namespace {

using testing::Mutant;
using testing::MutantFailures;
using testing::MutantInFlight;
using testing::Mutator;

constexpr uint32_t SEED = testing::seedNamed("HEAD");
// Screens of thirteen files each; mutant n is row n % 13 of screen n / 13.
constexpr int SCREENS = 60;
// The summary reads the header record; the mutants work on it and a little after it.
constexpr size_t MUTATED_PART = 80;

// A replay lists the screens that hold a mutant NYTAX_MUTANT numbers, and only those.
bool screenSelected(int screen) {
  for (int row = 0; row < LIST_ROWS; ++row) {
    if (testing::mutantSelected(screen * LIST_ROWS + row)) return true;
  }
  return false;
}

// The summary the header gives: blank when the file is shorter than a header or its record
// type is not "H", otherwise the date, time and description up to a zero byte.
struct Expected {
  std::string date, time, description;
};

Expected expectedSummary(const std::string& file) {
  if (file.size() < HEADER_RECORD_LENGTH || file[2] != 'H') {
    return {std::string(DATE_LENGTH, ' '), std::string(TIME_LENGTH, ' '),
            std::string(DESCRIPTION_LENGTH, ' ')};
  }
  auto upToZero = [&](size_t at, size_t length) {
    const std::string text = file.substr(at, length);
    return text.substr(0, text.find('\0'));
  };
  return {upToZero(HEADER_DATE, DATE_LENGTH), upToZero(HEADER_TIME, TIME_LENGTH),
          upToZero(HEADER_DESCRIPTION, DESCRIPTION_LENGTH)};
}

template <size_t N>
std::string textOf(const std::array<char, N>& text) {
  if (std::memchr(text.data(), 0, N) == nullptr) return "<no terminator>";
  return text.data();
}

struct ListCase {
  const char* name;
  const char* sample;
  const char* extension;
  int titlePage;
};

void PrintTo(const ListCase& c, std::ostream* out) { *out << c.name; }

class ReturnSummaryRobustness : public ::testing::TestWithParam<ListCase> {
 protected:
  Program& program() { return shipped_.program(); }
  testing::ShippedProgram shipped_;
};

TEST_P(ReturnSummaryRobustness, DamagedHeadersGiveTheirSummaryWithoutAMessage) {
  const ListCase& c = GetParam();
  const std::string sample = testing::shippedFile(c.sample);
  ASSERT_GT(sample.size(), MUTATED_PART) << "the build writes " << c.sample;
  const std::filesystem::path folder = shipped_.test().folder() / "LIST";
  std::memcpy(program().options.returnsPath.data(), "C:\\LIST", 8);
  std::memcpy(program().options.federalPath.data(), "C:\\LIST", 8);
  // The marks the load and prime lists accept, as their tasks set them.
  program().ui.allowedMarks = "Yy_ ";
  // The record type, the ends of the three texts, and zero bytes to end them early.
  testing::MutationHints hints;
  hints.lengthWords = {0};
  hints.sizeBytes = {2,
                     HEADER_DATE,
                     HEADER_TIME - 1,
                     HEADER_TIME,
                     HEADER_DESCRIPTION - 1,
                     HEADER_DESCRIPTION,
                     HEADER_RECORD_LENGTH - 1};
  hints.tokens = {std::string(1, '\0'), std::string(3, '\0')};
  const Mutator mutator(SEED, sample.substr(0, MUTATED_PART), hints);
  const std::string rest = sample.substr(MUTATED_PART);
  MutantFailures failures;
  int blank = 0;
  for (int screen = 0; screen < SCREENS; ++screen) {
    if (!screenSelected(screen)) continue;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    Mutant mutants[LIST_ROWS];
    for (int row = 0; row < LIST_ROWS; ++row) {
      // The unmutated header heads the first screen, so that a good summary is checked too.
      const int index = screen * LIST_ROWS + row;
      mutants[row] = index == 0 ? Mutant{sample, "the sample"} : mutator.mutant(index);
      if (index > 0) mutants[row].bytes += rest;
      char name[16];
      std::snprintf(name, sizeof name, "R%03d%s", row, c.extension);
      shipped_.test().writeFile("LIST/" + std::string(name), mutants[row].bytes);
    }
    program().returnListStale = true;
    ASSERT_EQ(readReturnDirectory(program(), "C:\\LIST", c.extension), LIST_ROWS);
    shipped_.forgetMessages();
    for (int row = 0; row < LIST_ROWS; ++row) {
      testing::tryMutant(mutants[row], failures, [&](const Mutant& mutant) {
        readReturnSummary(program(), row, row, c.titlePage);
        const ReturnSummary& summary = program().returnDirectory.summaries[row];
        const Expected expected = expectedSummary(mutant.bytes);
        blank += expected.date == std::string(DATE_LENGTH, ' ');
        if (textOf(summary.date) == expected.date && textOf(summary.time) == expected.time &&
            textOf(summary.description) == expected.description) {
          return std::string();
        }
        return "summary [" + textOf(summary.date) + "][" + textOf(summary.time) + "][" +
               textOf(summary.description) + "]";
      });
    }
    if (shipped_.bellsSinceForget() != 0)
      failures.add("screen " + std::to_string(screen), "a message was shown");
    // The list screen reads the same summaries and shows them.
    MutantInFlight inFlight("the list screen of screen " + std::to_string(screen));
    shipped_.console().pushKey(keys::ESC);
    EXPECT_EQ(showReturnDirectory(program(), LIST_ROWS, c.titlePage,
                                  program().returnDirectory.selectionMarks),
              keys::ESC);
  }
  // Both kinds of summary occur.
  if (!testing::replaying()) {
    EXPECT_GT(blank, SCREENS);
    EXPECT_LT(blank, SCREENS * LIST_ROWS - SCREENS);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ReturnSummaryRobustness,
    ::testing::Values(ListCase{"Returns", "samples/SAMPLE.NY9", ".NY9", LOAD_TITLE_PAGE},
                      ListCase{"FederalReturns", "samples/SAMPLE.R89", ".R89", PRIME_TITLE_PAGE}),
    testing::CaseName());

}  // namespace
}  // namespace nytax
