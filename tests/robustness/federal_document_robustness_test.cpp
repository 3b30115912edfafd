// Damaged federal returns (".R89") as `federal show` and `federal import` take them: made
// from the sample federal return, each one is either read whole, printed as a table and as
// a JSON document, or refused with message 28, "Error loading tax return". A document
// shown of it is imported or refused at one of its values; once imported, showing and
// importing the file again gives the same bytes.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cli/command_failure.h"
#include "cli/federal_document.h"
#include "cli/federal_report.h"
#include "forms/message_numbers.h"
#include "returns/federal_file.h"
#include "returns/federal_file_reader.h"
#include "seeded_mutants.h"

namespace nytax {
namespace {

using testing::Mutant;
using testing::MutantFailures;
using testing::Mutator;

constexpr uint32_t SEED = testing::seedNamed("JSON");
constexpr int RANDOM_MUTANTS = 1500;
const cli::SavedNow NOW{"04/15/90", "12:00"};

testing::MutationHints recordHints(const std::string& file) {
  testing::MutationHints hints;
  for (const size_t start : testing::recordStarts(file, FEDERAL_CARRY_SIZE)) {
    hints.lengthWords.push_back(start);
    hints.sizeBytes.push_back(start + 3);  // the federal form, or the field number
    hints.sizeBytes.push_back(start + 5);  // the kind byte of a field record
  }
  return hints;
}

nlohmann::ordered_json shownDocument(const FederalReturn& federal) {
  std::ostringstream out;
  {
    cli::JsonOutput json(out, false);
    cli::writeFederalJson(json, "MUTANT", federal);
  }
  return nlohmann::ordered_json::parse(out.str());
}

// A document the import refuses is refused at a value, or at a field given twice in its
// copy; none when it is imported.
std::optional<std::string> imported(const nlohmann::ordered_json& document, FederalReturn& out) {
  try {
    out = cli::federalFromDocument(document, "SHOWN", NOW);
    return std::nullopt;
  } catch (const cli::CommandFailure& refusal) {
    return refusal.what();
  }
}

bool isValueRefusal(const std::string& text) {
  return text.find(".value: ") != std::string::npos ||
         text.find(" is given twice in the copy") != std::string::npos;
}

class FederalDocumentRobustness : public ::testing::Test {
 protected:
  std::string check(const std::string& bytes) {
    testing::Problems problems;
    shipped_.test().writeFile("MUTANT.R89", bytes);
    shipped_.forgetMessages();
    FederalReturn federal;
    if (!readFederalFile(shipped_.program(), "C:MUTANT.R89", federal)) {
      const int message = testing::shownMessage(shipped_.test());
      if (message != MESSAGE_ERROR_LOADING || shipped_.bellsSinceForget() != 1) {
        problems.add("refused with message ", message);
      }
      return problems.text();
    }
    std::ostringstream table;
    cli::writeFederalTable(table, "MUTANT", federal);
    FederalReturn first;
    if (const auto refusal = imported(shownDocument(federal), first)) {
      if (!isValueRefusal(*refusal)) problems.add("the shown document is refused: ", *refusal);
      return problems.text();
    }
    FederalReturn second;
    if (const auto refusal = imported(shownDocument(first), second)) {
      problems.add("the imported file shows a document that is refused: ", *refusal);
    } else if (federalFileBytes(second) != federalFileBytes(first)) {
      problems.add("the imported file comes back changed");
    }
    return problems.text();
  }

  testing::ShippedProgram shipped_;
  const std::string sample_ = testing::shippedFile("samples/SAMPLE.R89");
};

TEST_F(FederalDocumentRobustness, TheSampleComesBackByteForByte) {
  ASSERT_FALSE(sample_.empty()) << "the build writes samples/SAMPLE.R89";
  EXPECT_EQ(check(sample_), "");
  FederalReturn federal;
  ASSERT_TRUE(readFederalFile(shipped_.program(), "C:MUTANT.R89", federal));
  FederalReturn again;
  ASSERT_EQ(imported(shownDocument(federal), again), std::nullopt);
  EXPECT_TRUE(federalFileBytes(again) == sample_);
}

TEST_F(FederalDocumentRobustness, RandomMutantsAreShownAndImportedOrRefused) {
  const Mutator mutator(SEED, sample_, recordHints(sample_));
  MutantFailures failures;
  testing::tryRandomMutants(mutator, RANDOM_MUTANTS, failures,
                            [&](const Mutant& mutant, int) { return check(mutant.bytes); });
}

}  // namespace
}  // namespace nytax
