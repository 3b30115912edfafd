/*
 * Turns form copies and the save header into the byte layout of a return file and back, and walks
 * such a file record by record. `next` takes a length word, then the body into one shared buffer,
 * so what `type` and `payload` give holds only until the next call. Bytes outside a record's
 * length must be fetched with `readTrailing` straight after that record, or `next` would take them
 * for a length word.
 */
#include "returns/return_file.h"

#include <cstring>

#include "returns/return_store.h"

namespace nytax {
namespace {

// Byte places in the 44-byte form of a copy; places 0 to 5 are used as plain indexes. The gaps
// bound the texts: 4 bytes for the label (6 to 9) and 21 for the name (13 to 33).
constexpr int COPY_LINE_LABEL = 6;
constexpr int COPY_NEXT_COPY = 10;
constexpr int COPY_DEPTH = 12;
constexpr int COPY_NAME = 13;
constexpr int COPY_FIRST_CHILD = 34;
constexpr int COPY_PREV_SIBLING = 36;
constexpr int COPY_NEXT_SIBLING = 38;
constexpr int COPY_WORK_OFFSET = 40;

// Keeps the last two digits, padded with a zero: 7 gives "07", 123 gives "23".
void putTwoDigits(uint8_t* at, int value) {
  at[0] = static_cast<uint8_t>('0' + value / 10 % 10);
  at[1] = static_cast<uint8_t>('0' + value % 10);
}

}  // namespace

void encodeFormCopy(const FormCopy& copy, uint8_t* out) {
  out[0] = copy.formType;
  out[1] = copy.copyNumber;
  out[2] = copy.parentType;
  out[3] = copy.parentCopyNumber;
  out[4] = copy.parentField;
  out[5] = copy.secondParentField;
  std::memcpy(out + COPY_LINE_LABEL, copy.lineLabel.data(), copy.lineLabel.size());
  platform::putUint16(out + COPY_NEXT_COPY, static_cast<uint16_t>(copy.nextCopy));
  out[COPY_DEPTH] = copy.depth;
  std::memcpy(out + COPY_NAME, copy.copyName.data(), copy.copyName.size());
  platform::putUint16(out + COPY_FIRST_CHILD, static_cast<uint16_t>(copy.firstChild));
  platform::putUint16(out + COPY_PREV_SIBLING, static_cast<uint16_t>(copy.prevSibling));
  platform::putUint16(out + COPY_NEXT_SIBLING, static_cast<uint16_t>(copy.nextSibling));
  platform::putUint32(out + COPY_WORK_OFFSET, static_cast<uint32_t>(copy.workOffset));
}

FormCopy decodeFormCopy(const uint8_t* in) {
  FormCopy copy;
  copy.formType = in[0];
  copy.copyNumber = in[1];
  copy.parentType = in[2];
  copy.parentCopyNumber = in[3];
  copy.parentField = in[4];
  copy.secondParentField = in[5];
  std::memcpy(copy.lineLabel.data(), in + COPY_LINE_LABEL, copy.lineLabel.size());
  copy.lineLabel.back() = '\0';  // the texts end within their places whatever the file holds
  copy.nextCopy = static_cast<int16_t>(platform::getUint16(in + COPY_NEXT_COPY));
  copy.depth = in[COPY_DEPTH];
  std::memcpy(copy.copyName.data(), in + COPY_NAME, copy.copyName.size());
  copy.copyName.back() = '\0';
  copy.firstChild = static_cast<int16_t>(platform::getUint16(in + COPY_FIRST_CHILD));
  copy.prevSibling = static_cast<int16_t>(platform::getUint16(in + COPY_PREV_SIBLING));
  copy.nextSibling = static_cast<int16_t>(platform::getUint16(in + COPY_NEXT_SIBLING));
  copy.workOffset = static_cast<int32_t>(platform::getUint32(in + COPY_WORK_OFFSET));
  return copy;
}

std::array<uint8_t, HEADER_RECORD_LENGTH> buildHeaderRecord(ReturnStore& returns) {
  // The parts add up to the record: 2 length + 1 type + 8 date + 5 time + 25 description = 41.
  // Date, time and description touch without terminators, so they are read back by length.
  std::array<uint8_t, HEADER_RECORD_LENGTH> record{};
  platform::putUint16(record.data(), HEADER_RECORD_LENGTH);
  record[2] = RECORD_HEADER;
  const platform::DateTime now = returns.platform.console.now();
  uint8_t* date = record.data() + HEADER_DATE;
  putTwoDigits(date, now.month);
  date[2] = '/';
  putTwoDigits(date + 3, now.day);
  date[5] = '/';
  putTwoDigits(date + 6, now.year % 100);
  uint8_t* time = record.data() + HEADER_TIME;
  putTwoDigits(time, now.hour);
  time[2] = ':';
  putTwoDigits(time + 3, now.minute);
  std::memcpy(record.data() + HEADER_DESCRIPTION, returns.returnDescription.data(),
              DESCRIPTION_LENGTH);
  return record;
}

bool ReturnRecordReader::read(uint8_t* out, uint32_t count, uint32_t& got) {
  got = 0;
  const bool ok = returns_.files().read(handle_, out, count, got) == platform::DOS_OK;
  position_ += got;
  if (!ok) damage_ = Damage::ReadError;
  return ok;
}

ReturnRecordReader::Result ReturnRecordReader::next() {
  recordStart_ = position_;
  uint8_t lengthBytes[2];
  uint32_t got = 0;
  if (!read(lengthBytes, 2, got)) return Result::Damaged;
  // A single stray byte at the end also counts as the end, not as damage, and begins no record.
  if (got < 2) return Result::End;
  ++recordNumber_;
  recordLength_ = platform::getUint16(lengthBytes);
  // The length word counts itself, so length 3 leaves just the type byte. Lengths 0 to 2 and above
  // 258 are refused before anything is read into the buffer.
  const int bodySize = recordLength_ - 2;
  if (bodySize < 1 || bodySize > RECORD_BUFFER_SIZE) {
    damage_ = Damage::Length;
    return Result::Damaged;
  }
  if (!read(body_.data(), bodySize, got)) return Result::Damaged;
  if (got != static_cast<uint32_t>(bodySize)) {
    damage_ = Damage::CutShort;
    return Result::Damaged;
  }
  bodySize_ = bodySize;
  return Result::Record;
}

bool ReturnRecordReader::readTrailing(uint8_t* out, uint32_t count) {
  uint32_t got = 0;
  if (!read(out, count, got)) return false;
  if (got != count) damage_ = Damage::CutShort;
  return got == count;
}

bool readHeaderDescription(const ReturnRecordReader& reader, ReturnStore& returns) {
  // Needs 13 + 25 = 38 payload bytes, which a header record of length 41 just meets.
  if (reader.payloadSize() < HEADER_PAYLOAD_DESCRIPTION + DESCRIPTION_LENGTH) return false;
  const uint8_t* text = reader.payload() + HEADER_PAYLOAD_DESCRIPTION;
  auto& description = returns.returnDescription;
  description.fill(0);
  for (int i = 0; i < DESCRIPTION_LENGTH && text[i] != 0; ++i) {
    description[i] = static_cast<char>(text[i]);
  }
  return true;
}

}  // namespace nytax
