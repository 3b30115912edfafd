// The options file ("RO89.OPT") read as start-up reads it and written as the end of a run
// writes it. Reading shows no message whatever the file holds; every text option ends
// inside its field; the colours are a background and six colours over it; and what was
// written reads back as the same options, so the next run writes the same file.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "forms/options.h"
#include "robustness/robustness_fixture.h"
#include "session/options_file.h"
#include "support/finding.h"
#include "support/fuzz_input.h"

namespace {

using nytax::Options;

template <size_t N>
bool terminated(const std::array<char, N>& text) {
  return std::memchr(text.data(), 0, N) != nullptr;
}

std::string optionProblems(const Options& o) {
  nytax::testing::Problems problems;
  const bool texts =
      terminated(o.federalPath) && terminated(o.returnsPath) && terminated(o.workPath) &&
      terminated(o.printerSetup) && terminated(o.printColumnOffsetText) &&
      terminated(o.printLineOffsetText) && terminated(o.preparerK) && terminated(o.preparerL) &&
      terminated(o.preparerM) && terminated(o.preparerN) && terminated(o.preparerO) &&
      terminated(o.preparerP) && terminated(o.preparerT) && terminated(o.preparerU);
  if (!texts) problems.add("a text option runs past its field");
  if (o.workDrive != o.workPath[0]) problems.add("work drive ", int{o.workDrive});
  if (o.backgroundAttribute % 16 != 0 ||
      o.blankAttribute != o.backgroundAttribute + o.backgroundAttribute / 16) {
    problems.add("background ", int{o.backgroundAttribute}, " blank ", int{o.blankAttribute});
  }
  for (const uint8_t colour : o.colours) {
    if (colour - o.backgroundAttribute < 0 || colour - o.backgroundAttribute > 15)
      problems.add("colour ", int{colour}, " over background ", int{o.backgroundAttribute});
  }
  return problems.text();
}

// Reads the file as start-up does, then writes it as the end of a run does.
std::string readAndWrite(nytax::testing::TestProgram& test, const std::string& bytes) {
  test.writeFile(nytax::OPTIONS_FILE_NAME, bytes);
  nytax::loadOptions(test.program());
  nytax::saveOptions(test.program());
  return test.readFile(nytax::OPTIONS_FILE_NAME);
}

std::string readWriteProblems(const std::string& bytes) {
  nytax::testing::Problems problems;
  nytax::testing::TestProgram test;
  const std::string first = readAndWrite(test, bytes);
  if (test.console().bells != 0) problems.add("reading showed a message");
  const std::string read = optionProblems(test.program().options);
  if (!read.empty()) problems.add("read: ", read);
  // Print settings a file never gave are written as an empty line, which the next run
  // reads as the defaults; from then on the file is what the program reads back.
  const bool printSettingsGiven = test.program().options.printFlags[1] != '\0';
  const std::string second = readAndWrite(test, first);
  const std::string reread = optionProblems(test.program().options);
  if (!reread.empty()) problems.add("read again: ", reread);
  if (printSettingsGiven && second != first)
    problems.add("the written file reads back differently:\n", first, "---\n", second);
  const std::string third = readAndWrite(test, second);
  if (third != second)
    problems.add("the file written twice reads back differently:\n", second, "---\n", third);
  return problems.text();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  nytax::fuzzing::requireNoProblems("options file",
                                    readWriteProblems(nytax::fuzzing::bytesOf(data, size)));
  return 0;
}
