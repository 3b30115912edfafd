#include "returns/return_loader.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "forms/data_areas.h"
#include "forms/form_copies.h"
#include "forms/form_lines.h"
#include "forms/message_numbers.h"
#include "forms/screen_definition.h"
#include "returns/field_record.h"
#include "returns/return_file.h"
#include "returns/return_store.h"

namespace nytax {
namespace {

constexpr int LAST_COPY_FORM_TYPE = formType(FormKind::IT203B);

struct Loader {
  ReturnStore& program;
  ReturnRecordReader reader;
  int error = 0;
  bool firstRecord = true;
  int copiesRead = 0;
  bool tablesCurrent = false;  // the last copy's screen tables are the current ones
  int highestAttachedCopy = 0;

  void note(int message) {
    if (error == 0) error = message;
  }
  void readHeader();
  void readCarry();
  void readCopy();
  void readField();
};

// A text of the header record's payload, up to its first zero byte.
std::string headerText(const uint8_t* payload, int offset, int length) {
  std::string text;
  for (int i = offset - 3; i < offset - 3 + length && payload[i] != 0; ++i) {
    text += static_cast<char>(payload[i]);
  }
  return text;
}

void Loader::readHeader() {
  if (!readHeaderDescription(reader, program)) note(MESSAGE_ERROR_LOADING);
  if (firstRecord && reader.payloadSize() == HEADER_RECORD_LENGTH - 3) {
    program.loadedSaveStamp = SaveStamp{headerText(reader.payload(), HEADER_DATE, DATE_LENGTH),
                                        headerText(reader.payload(), HEADER_TIME, TIME_LENGTH)};
  }
}

void Loader::readCarry() {
  CarryBlock carry;
  if (!reader.readTrailing(carry.bytes.data(), CARRY_BLOCK_SIZE)) {
    note(MESSAGE_ERROR_LOADING);
    return;
  }
  program.carry = carry;
}

bool isCopyFormType(int formType) { return formType >= 1 && formType <= LAST_COPY_FORM_TYPE; }

// Copy 0 is a main form; every other copy is a supporting form of a form of the return.
bool isAcceptedCopy(int index, const FormCopy& copy) {
  const int formType = copy.formType;
  const bool main = isMainForm(formType);
  if (!isCopyFormType(formType)) return false;
  return index == 0 ? main : !main && isCopyFormType(copy.parentType);
}

void Loader::readCopy() {
  const int i = program.copies.lastCopyIndex;
  if (reader.payloadSize() < FORM_COPY_BYTES || copiesRead >= MAX_COPIES) {
    note(MESSAGE_ERROR_LOADING);
    return;
  }
  FormCopy copy = decodeFormCopy(reader.payload());
  if (!isAcceptedCopy(i, copy)) {
    note(MESSAGE_ERROR_LOADING);
    return;
  }
  copy.workOffset = -1;
  program.copies[i] = copy;
  const int t = copy.formType;
  tablesCurrent = loadScreenDefinition(program, t);
  if (!tablesCurrent) note(MESSAGE_ERROR_LOADING);
  FormType& type = program.formTypes[t];
  if (t != FORM_RESIDENT && t != FORM_NONRESIDENT) ++type.copyCount;
  if (type.firstCopy == 0) {
    type.firstCopy = static_cast<uint8_t>(i);
  } else if (!writeCopyToWorkFile(program, type.lastCopy)) {
    note(MESSAGE_WORK_FILE_ERROR);
  }
  initCopyData(program, t);
  // A new main form starts with filing status '1', but a saved one without a status record
  // had a blank status: the writer leaves a blank character out as a field's initial value.
  if (isMainForm(t)) program.data.resident[FILING_STATUS_OFFSET] = ' ';
  type.lastCopy = static_cast<uint8_t>(i);
  type.residentCopy = static_cast<uint8_t>(i);
  ++program.copies.lastCopyIndex;
  ++copiesRead;
}

void Loader::readField() {
  if (copiesRead == 0 || !tablesCurrent || reader.payloadSize() < FIELD_PAYLOAD_HEAD) {
    note(MESSAGE_ERROR_LOADING);
    return;
  }
  const uint8_t* payload = reader.payload();
  const int fieldNumber = getUint16(payload);
  const uint8_t kind = payload[2];
  const uint8_t status = payload[3];
  const int valueBytes = reader.payloadSize() - FIELD_PAYLOAD_HEAD;
  const int formType = program.copies[program.copies.lastCopyIndex - 1].formType;
  if (fieldNumber > program.formTypes[formType].lastField || fieldNumber >= FORM_FIELD_CAPACITY) {
    note(MESSAGE_ERROR_LOADING);
    return;
  }
  FieldDescriptor& field = program.screens.currentFields[fieldNumber];
  if (((field.kind ^ kind) & 0x7F) != 0 || valueBytes > fieldValueBytes(field) ||
      (valueBytes > 0 && field.storage == nullptr) || (status & STATUS_COPY_MASK) >= MAX_COPIES) {
    note(MESSAGE_ERROR_LOADING);
    return;
  }
  highestAttachedCopy = std::max(highestAttachedCopy, status & STATUS_COPY_MASK);
  program.screens.currentFieldStatus[fieldNumber] = status;
  field.kind = kind;
  const uint8_t code = field.kind & KIND_MASK;
  const int stored =
      code == KIND_CHARACTER || code == KIND_YES_NO ? std::min(valueBytes, 1) : valueBytes;
  if (stored > 0) std::memcpy(field.storage, payload + FIELD_PAYLOAD_HEAD, stored);
}

bool isLink(int link, int last) { return link >= -1 && link <= last; }

// Every copy link must name one of the copies read; a link that does not is cut, so that
// what stays in memory never leads outside the table.
bool keepLinksInside(ReturnStore& program) {
  const int last = program.copies.lastCopyIndex;
  bool inside = true;
  for (int i = 0; i <= last; ++i) {
    FormCopy& copy = program.copies[i];
    if (copy.nextCopy < 0 || copy.nextCopy > last) {
      copy.nextCopy = static_cast<int16_t>(i);
      inside = false;
    }
    for (int16_t* link : {&copy.firstChild, &copy.prevSibling, &copy.nextSibling}) {
      if (!isLink(*link, last)) {
        *link = -1;
        inside = false;
      }
    }
  }
  return inside;
}

// After a load that stopped early, a line may name a copy that was never read: it keeps its
// value and its override mark, and leads to no copy. Tells whether every copy could be
// looked at.
bool cutLinesToCopiesNotRead(ReturnStore& program) {
  const int last = program.copies.lastCopyIndex;
  for (int i = 0; i <= last; ++i) {
    const int t = program.copies[i].formType;
    if (!loadScreenDefinition(program, t) || !switchResidentCopy(program, t, i)) return false;
    uint8_t* status = fieldStatusOf(program, t);
    for (int f = 0; f <= program.formTypes[t].lastField; ++f) {
      if ((status[f] & STATUS_COPY_MASK) > last) status[f] &= ~STATUS_COPY_MASK;
    }
  }
  return true;
}

void forgetCopies(ReturnStore& program) {
  resetCopyCounts(program);
  program.copies.lastCopyIndex = 0;
}

void readRecords(Loader& loader) {
  while (loader.error == 0) {
    const auto result = loader.reader.next();
    if (result == ReturnRecordReader::Result::End) return;
    if (result == ReturnRecordReader::Result::Damaged) {
      loader.note(MESSAGE_ERROR_LOADING);
      return;
    }
    switch (loader.reader.type()) {
      case RECORD_HEADER:
        loader.readHeader();
        break;
      case RECORD_CARRY:
        loader.readCarry();
        break;
      case RECORD_COPY:
        loader.readCopy();
        break;
      case RECORD_END:
        break;
      default:
        loader.readField();
        break;
    }
    loader.firstRecord = false;
  }
}

}  // namespace

bool loadReturnFile(ReturnStore& program, std::string_view path) {
  forgetCopies(program);
  program.loadedSaveStamp.reset();
  platform::DosFiles& files = program.files();
  int handle = -1;
  if (files.open(path, platform::OpenMode::Read, handle) != platform::DOS_OK) {
    program.notices->showMessage(MESSAGE_DISK_DRIVE_ERROR);
    return false;
  }
  Loader loader{program, ReturnRecordReader(program, handle)};
  readRecords(loader);
  if (program.copies.lastCopyIndex > 0) --program.copies.lastCopyIndex;
  files.close(handle);
  if (loader.copiesRead == 0) {
    // Without a main form there is no return in memory.
    program.copies[0] = FormCopy{};
    loader.note(MESSAGE_ERROR_LOADING);
  } else if (!keepLinksInside(program) ||
             loader.highestAttachedCopy > program.copies.lastCopyIndex) {
    loader.note(MESSAGE_ERROR_LOADING);
  }
  if (loader.error == 0) {
    program.unsavedChanges = false;
    return true;
  }
  if (loader.copiesRead > 0 && loader.highestAttachedCopy > program.copies.lastCopyIndex &&
      !cutLinesToCopiesNotRead(program)) {
    // What was read cannot be made safe to go back to: no return stays in memory.
    forgetCopies(program);
    program.copies[0] = FormCopy{};
  }
  program.notices->showMessage(loader.error);
  return false;
}

bool loadReturn(ReturnStore& program) {
  const std::string path = buildPath(
      std::string_view(program.options.returnsPath.data(), program.options.returnsPath.size()),
      std::string_view(program.returnName.data(), program.returnName.size()), ".NY9");
  return loadReturnFile(program, path);
}

}  // namespace nytax
