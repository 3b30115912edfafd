/*
 * Reads a federal return file record by record into a FederalReturn. readFederalFile() opens the
 * file and loops over the reader, and readRecord() sends each record to the step for its type.
 * Fields join the copy read last, so the order of records matters. A step that returns false ends
 * the loop, and the user is shown a message.
 */
#include "returns/federal_file_reader.h"

#include <string>

#include "forms/message_numbers.h"
#include "returns/return_file.h"
#include "returns/return_store.h"

namespace nytax {
namespace {

// Checks no bounds: callers compare payloadSize() first.
std::string payloadBytes(const ReturnRecordReader& reader, int offset, int count) {
  return std::string(reinterpret_cast<const char*>(reader.payload()) + offset, count);
}

bool readHeader(const ReturnRecordReader& reader, FederalReturn& federal) {
  // The description lies last, so this one check covers the date and time too.
  if (reader.payloadSize() < HEADER_PAYLOAD_DESCRIPTION + DESCRIPTION_LENGTH) return false;
  // The offset counts from the record's start; the 3 taken off are the length word and type byte
  // before the payload.
  federal.date = payloadBytes(reader, HEADER_DATE - 3, DATE_LENGTH);
  federal.time = payloadBytes(reader, HEADER_TIME - 3, TIME_LENGTH);
  federal.description = payloadBytes(reader, HEADER_PAYLOAD_DESCRIPTION, DESCRIPTION_LENGTH);
  return true;
}

bool skipCarry(ReturnRecordReader& reader) {
  std::string skipped(FEDERAL_CARRY_SIZE, '\0');
  // The bytes are read only to be dropped, so that the next record is found behind them.
  return reader.readTrailing(reinterpret_cast<uint8_t*>(skipped.data()), FEDERAL_CARRY_SIZE);
}

bool readField(const ReturnRecordReader& reader, FederalReturn& federal) {
  // A field before the first copy has nowhere to go and fails the file.
  if (federal.copies.empty() || reader.payloadSize() < FIELD_PAYLOAD_HEAD) return false;
  FederalFieldRecord field;
  field.number = platform::getUint16(reader.payload());
  field.kind = reader.payload()[2];
  field.status = reader.payload()[3];
  // A payload of just the head gives an empty value.
  field.value = payloadBytes(reader, FIELD_PAYLOAD_HEAD, reader.payloadSize() - FIELD_PAYLOAD_HEAD);
  federal.copies.back().fields.push_back(field);
  return true;
}

bool readRecord(ReturnRecordReader& reader, FederalReturn& federal) {
  switch (reader.type()) {
    case RECORD_HEADER:
      return readHeader(reader, federal);
    case RECORD_CARRY:
      return skipCarry(reader);
    case RECORD_COPY:
      if (reader.payloadSize() < 1) return false;
      federal.copies.push_back({reader.payload()[0], {}});
      return true;
    default:
      return readField(reader, federal);
  }
}

}  // namespace

bool readFederalFile(ReturnStore& returns, std::string_view path, FederalReturn& federal) {
  platform::DosFiles& files = returns.files();
  int handle = -1;
  if (files.open(path, platform::OpenMode::Read, handle) != platform::DOS_OK) {
    returns.notices->showMessage(MESSAGE_DISK_DRIVE_ERROR);
    return false;
  }
  // Emptied only once the file is open: a failed open leaves the caller's data as it was, while a
  // damaged file leaves the records read before the damage.
  federal = FederalReturn{};
  ReturnRecordReader reader(returns, handle);
  bool whole = true;
  for (;;) {
    const auto result = reader.next();
    if (result == ReturnRecordReader::Result::End) break;
    if (result == ReturnRecordReader::Result::Damaged || !readRecord(reader, federal)) {
      whole = false;
      break;
    }
  }
  // Both ways out of the loop come through here, so the handle is closed before any message.
  files.close(handle);
  if (!whole) returns.notices->showMessage(MESSAGE_ERROR_LOADING);
  return whole;
}

}  // namespace nytax
