/*
 * Decides whether a file is a federal return by walking its records to the end and accepting one
 * order: header, carry, then the rest. isFederalReturnFile owns the handle, so readsAsFederal can
 * give up at any record and the file is still closed.
 */
#include "returns/federal_return_file.h"

#include <vector>

#include "returns/return_file.h"
#include "returns/return_store.h"

namespace nytax {
namespace {

bool readsAsFederal(ReturnRecordReader& reader) {
  if (reader.next() != ReturnRecordReader::Result::Record || reader.type() != RECORD_HEADER) {
    return false;
  }
  if (reader.next() != ReturnRecordReader::Result::Record || reader.type() != RECORD_CARRY) {
    return false;
  }
  std::vector<uint8_t> carry(FEDERAL_CARRY_SIZE);
  // The carried bytes lie outside the carry record itself, so they must be consumed before next()
  // can find the record after them.
  if (!reader.readTrailing(carry.data(), FEDERAL_CARRY_SIZE)) return false;
  bool formSeen = false;
  for (;;) {
    const auto result = reader.next();
    if (result == ReturnRecordReader::Result::End) return formSeen;
    if (result == ReturnRecordReader::Result::Damaged) return false;
    if (reader.type() == RECORD_COPY) formSeen = true;
  }
}

}  // namespace

bool isFederalReturnFile(ReturnStore& returns, std::string_view path) {
  platform::DosFiles& files = returns.files();
  int handle = -1;
  if (files.open(path, platform::OpenMode::Read, handle) != platform::DOS_OK) return false;
  ReturnRecordReader reader(returns, handle);
  const bool federal = readsAsFederal(reader);
  files.close(handle);
  return federal;
}

}  // namespace nytax
