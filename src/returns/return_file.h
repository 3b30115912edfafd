#pragma once
// The return file: a plain sequence of records with no file header and no end marker.
// Each record starts with its length (16-bit little-endian, counting the whole record)
// and its type byte. The carry record is the one exception: its length says 3 and the
// 94 bytes of the carry block follow uncounted. The same framing is used by the federal
// return files read for priming.
#include <array>
#include <cstdint>
#include <string>

#include "forms/form_copy.h"
#include "platform/little_endian.h"

namespace nytax {
struct ReturnStore;

// The largest record body (type byte and payload) a reader accepts.
constexpr int RECORD_BUFFER_SIZE = 256;

constexpr uint8_t RECORD_HEADER = 'H';
constexpr uint8_t RECORD_CARRY = 'S';
constexpr uint8_t RECORD_COPY = 'F';
constexpr uint8_t RECORD_FIELD = 'D';
constexpr uint8_t RECORD_END = 'E';

// What follows the carry record of a federal return file outside its length (the return file
// has the 94 bytes of the carry block there).
constexpr uint32_t FEDERAL_CARRY_SIZE = 3946;

constexpr int HEADER_RECORD_LENGTH = 41;
constexpr int CARRY_RECORD_LENGTH = 3;
constexpr int COPY_RECORD_LENGTH = 3 + FORM_COPY_BYTES;
constexpr int FIELD_RECORD_HEAD = 7;  // length, type, field number, kind, status

// Places in the header record.
constexpr int HEADER_DATE = 3;          // "mm/dd/yy"
constexpr int HEADER_TIME = 11;         // "hh:mm"
constexpr int HEADER_DESCRIPTION = 16;  // 25 bytes
constexpr int DATE_LENGTH = 8;
constexpr int TIME_LENGTH = 5;
constexpr int DESCRIPTION_LENGTH = 25;

// The same places in a record's payload, which starts after the length and the type byte.
constexpr int HEADER_PAYLOAD_DESCRIPTION = HEADER_DESCRIPTION - 3;
constexpr int FIELD_PAYLOAD_HEAD = FIELD_RECORD_HEAD - 3;

// A FormCopy in its 44-byte file form, field by field in table order.
void encodeFormCopy(const FormCopy& copy, uint8_t* out);
FormCopy decodeFormCopy(const uint8_t* in);

// The 41-byte header record of a return saved now: the clock's date and time and the
// return's description.
std::array<uint8_t, HEADER_RECORD_LENGTH> buildHeaderRecord(ReturnStore& returns);

// Reads the records of an open file one by one. `body` holds the type byte and payload.
class ReturnRecordReader {
 public:
  enum class Result { Record, End, Damaged };
  // Why the last read failed.
  enum class Damage { None, Length, CutShort, ReadError };

  ReturnRecordReader(ReturnStore& returns, int handle) : returns_(returns), handle_(handle) {}

  // The next record: End when fewer than 2 bytes are left, Damaged when the length is
  // out of range or the body cannot be read whole.
  Result next();
  // Reads `count` bytes that follow the record outside its length (the carry block).
  bool readTrailing(uint8_t* out, uint32_t count);

  uint8_t type() const { return body_[0]; }
  const uint8_t* payload() const { return body_.data() + 1; }
  int payloadSize() const { return bodySize_ - 1; }

  // Where the reading stands, for saying where a file is damaged: the records begun so far
  // (the first is 1), the length word of the last one, the byte it starts at and the bytes
  // read from the file.
  int recordNumber() const { return recordNumber_; }
  int recordLength() const { return recordLength_; }
  uint32_t recordStart() const { return recordStart_; }
  uint32_t position() const { return position_; }
  Damage damage() const { return damage_; }

 private:
  // Reads up to `count` bytes; false on a read error. `got` says how many came.
  bool read(uint8_t* out, uint32_t count, uint32_t& got);

  ReturnStore& returns_;
  int handle_;
  std::array<uint8_t, RECORD_BUFFER_SIZE> body_{};
  int bodySize_ = 0;
  int recordNumber_ = 0;
  int recordLength_ = 0;
  uint32_t recordStart_ = 0;
  uint32_t position_ = 0;
  Damage damage_ = Damage::None;
};

// The description of the header record `reader` holds, up to its first zero byte, becomes
// the return's description (the rest zero bytes). False, the description untouched, when the
// record is too short to hold it.
bool readHeaderDescription(const ReturnRecordReader& reader, ReturnStore& returns);

}  // namespace nytax
