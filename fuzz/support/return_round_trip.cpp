/*
 * Drives one started program through save, load and save again, and gathers what goes wrong as
 * text. Both saves use the same program, so the load between them first opens a new work file and
 * empties the return in memory. The two files are compared only after the bytes that may differ
 * between equal returns are masked.
 */
#include "support/return_round_trip.h"

#include <vector>

#include "forms/carry_block.h"
#include "forms/form_copies.h"
#include "returns/return_loader.h"
#include "returns/return_writer.h"
#include "session/work_file_check.h"

namespace nytax::fuzzing {

constexpr size_t COPY_WORK_OFFSET = 3 + 40;

int loadReturnBytes(testing::ShippedProgram& shipped, const std::string& name,
                    const std::string& bytes) {
  Program& program = shipped.program();
  // When the work file does not open, the return in memory is left as it was and no file is
  // written.
  if (openWorkFile(program, '2') != 1) return -1;
  clearReturn(program);
  shipped.test().writeFile(name + ".NY9", bytes);
  // Messages from earlier steps are dropped, so one shown afterwards belongs to this load.
  shipped.forgetMessages();
  return loadReturnFile(program, "C:" + name + ".NY9");
}

std::string saveReturnBytes(testing::ShippedProgram& shipped, const std::string& name) {
  if (!writeReturnFile(shipped.program(), "C:" + name + ".NY9")) return {};
  return shipped.test().readFile(name + ".NY9");
}

std::string withoutClockAndWorkOffsets(std::string file) {
  // The starts are found once, before any masking; each replacement is as long as what it covers,
  // so they stay valid.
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

namespace {

std::string hexOf(const std::string& bytes) {
  static const char DIGITS[] = "0123456789abcdef";
  std::string text;
  for (const char c : bytes) {
    // Unsigned, so that shifting a byte such as 0x9c gives index 9 and not a negative one.
    const auto byte = static_cast<uint8_t>(c);
    text += DIGITS[byte >> 4];
    text += DIGITS[byte & 15];
    text += ' ';
  }
  return text;
}

// The first record where two return files differ, as hex, for the finding's report.
std::string firstDifference(const std::string& first, const std::string& again) {
  const std::vector<size_t> starts = testing::recordStarts(first, CARRY_BLOCK_SIZE);
  size_t at = 0;
  while (at < first.size() && at < again.size() && first[at] == again[at]) ++at;
  size_t record = 0;
  // Since `at` stops at the end of the shorter file and `record` is not past it, both substr calls
  // below begin within their text.
  for (const size_t start : starts) {
    if (start <= at) record = start;
  }
  constexpr size_t SHOWN = 64;
  return "first difference at byte " + std::to_string(at) + ", in the record at " +
         std::to_string(record) + ":\n  saved:   " + hexOf(first.substr(record, SHOWN)) +
         "\n  resaved: " + hexOf(again.substr(record, SHOWN));
}

}  // namespace

std::string saveAndReloadProblems(testing::ShippedProgram& shipped) {
  testing::Problems problems;
  const std::string first = saveReturnBytes(shipped, "FIRST");
  if (first.empty()) {
    problems.add("the return cannot be saved: message ", testing::shownMessage(shipped.test()));
    return problems.text();
  }
  if (loadReturnBytes(shipped, "FIRST", first) != 1) {
    problems.add("the saved return does not load: message ", testing::shownMessage(shipped.test()));
    return problems.text();
  }
  const testing::ReturnCheck reloaded = testing::checkReturnState(shipped.program());
  // A bad state after loading does not end the check; the second save is still compared.
  if (!reloaded.problems.empty()) problems.add("the saved return loads as: ", reloaded.problems);
  const std::string again = saveReturnBytes(shipped, "AGAIN");
  // A second save that fails gives an empty text, which differs from the first and is reported as
  // 0 bytes.
  if (withoutClockAndWorkOffsets(again) != withoutClockAndWorkOffsets(first)) {
    problems.add("saving the reloaded return writes another file (", first.size(), " then ",
                 again.size(), " bytes), ", firstDifference(first, again));
  }
  return problems.text();
}

}  // namespace nytax::fuzzing
