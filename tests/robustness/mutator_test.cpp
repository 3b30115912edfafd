// The mutator the robustness tests replay their failures with: a mutant is a function of
// the seed, the file and its index, and says what was done to the file.
#include "mutator.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace nytax::testing {
namespace {

const std::string FILE_BYTES =
    std::string("\x29\x00H04/15/90 10:30DESCRIPTION", 28) + std::string(200, 'x');

MutationHints hints() {
  MutationHints h;
  h.lengthWords = {0};
  h.sizeBytes = {5, 6};
  h.tokens = {",", "\r\n"};
  return h;
}

TEST(Mutator, AMutantIsTheSameForTheSameSeedAndIndexOnly) {
  const Mutator mutator(7, FILE_BYTES, hints());
  const Mutator again(7, FILE_BYTES, hints());
  const Mutator other(8, FILE_BYTES, hints());
  std::set<std::string> distinct;
  int sameUnderOtherSeed = 0;
  for (int i = 0; i < 200; ++i) {
    const Mutant m = mutator.mutant(i);
    EXPECT_EQ(m.bytes, again.mutant(i).bytes) << m.description;
    EXPECT_EQ(m.description, again.mutant(i).description);
    EXPECT_EQ(m.description.rfind("seed 7 mutant " + std::to_string(i) + ": ", 0), 0u)
        << m.description;
    sameUnderOtherSeed += other.mutant(i).bytes == m.bytes;
    distinct.insert(m.bytes);
  }
  EXPECT_GT(distinct.size(), 190u);
  EXPECT_LT(sameUnderOtherSeed, 10);
}

// Nearly every mutant differs from the file (a byte may be set to the value it had), and
// every kind of mutation occurs.
TEST(Mutator, MutantsDifferFromTheFileByEveryKindOfMutation) {
  const Mutator mutator(1, FILE_BYTES, hints());
  int changed = 0;
  std::string descriptions;
  for (int i = 0; i < 500; ++i) {
    const Mutant m = mutator.mutant(i);
    changed += m.bytes != FILE_BYTES;
    descriptions += m.description + "\n";
  }
  EXPECT_GT(changed, 490);
  for (const char* kind : {"flip bit", "truncate to", "insert [", " x 0x", "delete", "copy ",
                           "length word at 0", "size byte at", "write ["}) {
    EXPECT_NE(descriptions.find(kind), std::string::npos) << kind;
  }
}

TEST(Mutator, TruncationsAndWordsAreExact) {
  const Mutator mutator(1, FILE_BYTES);
  EXPECT_EQ(mutator.truncated(3).bytes, FILE_BYTES.substr(0, 3));
  EXPECT_EQ(mutator.truncated(0).bytes, "");
  const Mutant word = mutator.withWord(0, 0x0103);
  EXPECT_EQ(word.bytes.substr(0, 2), std::string("\x03\x01", 2));
  EXPECT_EQ(word.bytes.substr(2), FILE_BYTES.substr(2));
  EXPECT_EQ(word.description, "word at 0 = 0x0103");
}

}  // namespace
}  // namespace nytax::testing
