/*
 * Rebuilds a return in memory from its file, one record at a time, and repairs what is left when
 * the file is damaged. `loadReturnFile` resets the copy counts, then `readRecords` hands each
 * record to the `Loader` by its type. A copy record makes its form current, so that the field
 * records after it land in that form's storage. While records are read, `lastCopyIndex` is the
 * next free slot; only afterwards does it become the index of the last copy. The first failure
 * ends the reading, and the links and lines are then held against the copies read.
 */
#include "returns/return_loader.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "forms/data_areas.h"
#include "forms/field_kinds.h"
#include "forms/form_copies.h"
#include "forms/form_lines.h"
#include "forms/message_numbers.h"
#include "forms/screen_definition.h"
#include "returns/federal_return_file.h"
#include "returns/field_record.h"
#include "returns/return_file.h"
#include "returns/return_store.h"

namespace nytax {
namespace {

constexpr int LAST_COPY_FORM_TYPE = formType(FormKind::IT203B);

// Indexes `formTypes` unchecked, so the type must be known to lie inside the table. A type without
// a file name is told by its number.
std::string formName(const ReturnStore& returns, int formType) {
  const char* name = returns.formTypes[formType].fileName;
  return name != nullptr ? name : "form type " + std::to_string(formType);
}

// State of one load, shared by the record handlers. They return nothing: a failure is left in
// `failure`, and the loop looks there before it takes the next record.
struct Loader {
  ReturnStore& returns;
  ReturnRecordReader reader;
  LoadFailure failure{};
  bool firstRecord = true;
  int copiesRead = 0;
  bool tablesCurrent = false;  // the last copy's screen tables are the current ones
  // The highest copy number named by a field's status byte. A line may name a copy that comes
  // later in the file, so this can be checked only after the last record.
  int highestAttachedCopy = 0;

  bool failed() const { return failure.message != 0; }
  // The first failure is the one told.
  void note(int message, const std::string& cause) {
    if (failed()) return;
    failure.message = message;
    failure.cause = cause;
  }
  void noteDamaged(const std::string& what) {
    note(MESSAGE_ERROR_LOADING, "record " + std::to_string(reader.recordNumber()) + ": " + what);
  }
  void noteUnread();
  void readHeader();
  void readCarry();
  void readCopy();
  void readField();
  std::string fieldName(int fieldNumber, int formType) const {
    return "field " + std::to_string(fieldNumber) + " of " + formName(returns, formType);
  }
};

// A text of the header record's payload, up to its first zero byte.
std::string headerText(const uint8_t* payload, int offset, int length) {
  // `offset` is a place in the whole record, where the payload starts at 3: the time, at 11, is
  // read from payload bytes 8 to 12.
  std::string text;
  for (int i = offset - 3; i < offset - 3 + length && payload[i] != 0; ++i) {
    text += static_cast<char>(payload[i]);
  }
  return text;
}

// What the reader could not read.
void Loader::noteUnread() {
  const std::string at = std::to_string(reader.position());
  switch (reader.damage()) {
    case ReturnRecordReader::Damage::Length:
      noteDamaged("length " + std::to_string(reader.recordLength()) + " at byte " +
                  std::to_string(reader.recordStart()) + " is out of range");
      break;
    case ReturnRecordReader::Damage::ReadError:
      note(MESSAGE_ERROR_LOADING, "a read error at byte " + at);
      break;
    default:
      note(MESSAGE_ERROR_LOADING, "cut short at byte " + at);
      break;
  }
}

void Loader::readHeader() {
  if (!readHeaderDescription(reader, returns)) {
    noteDamaged("a header record of " + std::to_string(reader.recordLength()) +
                " bytes is too short");
  }
  // Only a 41-byte header at the very start gives the stamp; a later or longer one still replaces
  // the description. A record too short for the description fails this test too, so no return is
  // needed above.
  if (firstRecord && reader.payloadSize() == HEADER_RECORD_LENGTH - 3) {
    returns.loadedSaveStamp = SaveStamp{headerText(reader.payload(), HEADER_DATE, DATE_LENGTH),
                                        headerText(reader.payload(), HEADER_TIME, TIME_LENGTH)};
  }
}

void Loader::readCarry() {
  // Read into a local block first, so that a file cut short leaves the carry block in memory as it
  // was.
  CarryBlock carry;
  if (!reader.readTrailing(carry.bytes.data(), CARRY_BLOCK_SIZE)) {
    noteUnread();
    return;
  }
  returns.carry = carry;
}

bool isCopyFormType(int formType) { return formType >= 1 && formType <= LAST_COPY_FORM_TYPE; }

// Copy 0 is a main form; every other copy is a supporting form of a form of the return.
// What is wrong with the copy at `index`; empty when it is accepted.
std::string copyFault(const ReturnStore& returns, int index, const FormCopy& copy) {
  // The range test comes first because the texts below look the type up in `formTypes`.
  const int formType = copy.formType;
  if (!isCopyFormType(formType)) return "unknown form type " + std::to_string(formType);
  const bool main = isMainForm(formType);
  if (index == 0 && !main) {
    return "the first copy is " + formName(returns, formType) + ", not a main form";
  }
  if (index > 0 && main) return "a second main form, " + formName(returns, formType);
  if (index > 0 && !isCopyFormType(copy.parentType)) {
    return formName(returns, formType) + " supports unknown form type " +
           std::to_string(copy.parentType);
  }
  return "";
}

void Loader::readCopy() {
  const int i = returns.copies.lastCopyIndex;
  if (reader.payloadSize() < FORM_COPY_BYTES) {
    noteDamaged("a copy record of " + std::to_string(reader.recordLength()) +
                " bytes is too short");
    return;
  }
  if (copiesRead >= MAX_COPIES) {
    noteDamaged("more than " + std::to_string(MAX_COPIES) + " copies");
    return;
  }
  FormCopy copy = decodeFormCopy(reader.payload());
  if (const std::string fault = copyFault(returns, i, copy); !fault.empty()) {
    noteDamaged(fault);
    return;
  }
  copy.workOffset = -1;
  returns.copies[i] = copy;
  const int t = copy.formType;
  tablesCurrent = loadScreenDefinition(returns, t);
  if (!tablesCurrent) noteDamaged("the screen file of " + formName(returns, t) + " cannot be read");
  FormType& type = returns.formTypes[t];
  if (t != FORM_RESIDENT && t != FORM_NONRESIDENT) ++type.copyCount;
  // 0 is taken as no copy of this type yet. From the second one on, the form's storage still holds
  // the values of the copy before, so they go to the work file before `initCopyData` sets up the
  // new copy and before `lastCopy` moves on.
  if (type.firstCopy == 0) {
    type.firstCopy = static_cast<uint8_t>(i);
  } else if (!writeCopyToWorkFile(returns, type.lastCopy)) {
    note(MESSAGE_WORK_FILE_ERROR, "");
  }
  initCopyData(returns, t);
  // A new main form starts with filing status '1', but a saved one without a status record
  // had a blank status: the writer leaves a blank character out as a field's initial value.
  if (isMainForm(t)) returns.data.resident[FILING_STATUS_OFFSET] = ' ';
  type.lastCopy = static_cast<uint8_t>(i);
  type.residentCopy = static_cast<uint8_t>(i);
  ++returns.copies.lastCopyIndex;
  ++copiesRead;
}

// What is wrong with a field record for its field; empty when nothing is.
std::string fieldFault(const FieldDescriptor& field, uint8_t kind, uint8_t status, int valueBytes) {
  // The top bit is left out of the comparison: 0x83 in the file matches 0x03 on the form, and
  // `readField` then takes over the file's kind, top bit included.
  if (((field.kind ^ kind) & 0x7F) != 0) {
    return std::string("is of kind ") + kindLetterOf(kind) + " in the file but of kind " +
           kindLetterOf(field.kind) + " on the form";
  }
  // A field without storage has room for nothing, so only an empty value passes and `readField`
  // has no bytes to copy to a null place.
  const int room = field.storage == nullptr ? 0 : fieldValueBytes(field);
  if (valueBytes > room) {
    return "has a value of " + std::to_string(valueBytes) + " bytes where it holds " +
           std::to_string(room);
  }
  if ((status & STATUS_COPY_MASK) >= MAX_COPIES) {
    return "names copy " + std::to_string(status & STATUS_COPY_MASK);
  }
  return "";
}

void Loader::readField() {
  if (copiesRead == 0) {
    noteDamaged("a field record before the first copy");
    return;
  }
  if (!tablesCurrent) {
    // The copy's record has told why its form is not there.
    noteDamaged("a field record of a form that is not available");
    return;
  }
  if (reader.payloadSize() < FIELD_PAYLOAD_HEAD) {
    noteDamaged("a field record of " + std::to_string(reader.recordLength()) +
                " bytes is too short");
    return;
  }
  const uint8_t* payload = reader.payload();
  const int fieldNumber = platform::getUint16(payload);
  const uint8_t kind = payload[2];
  const uint8_t status = payload[3];
  // A record of length 12 has 9 payload bytes; less 4 for number, kind and status, the value has
  // 5.
  const int valueBytes = reader.payloadSize() - FIELD_PAYLOAD_HEAD;
  // The copy being filled is the one before the free slot: with `lastCopyIndex` 3 it is copy 2.
  const int formType = returns.copies[returns.copies.lastCopyIndex - 1].formType;
  const int lastField = returns.formTypes[formType].lastField;
  if (fieldNumber > lastField || fieldNumber >= FORM_FIELD_CAPACITY) {
    noteDamaged("field " + std::to_string(fieldNumber) + " is beyond the last field of " +
                formName(returns, formType) + " (" + std::to_string(lastField) + ")");
    return;
  }
  FieldDescriptor& field = returns.screens.currentFields[fieldNumber];
  if (const std::string fault = fieldFault(field, kind, status, valueBytes); !fault.empty()) {
    noteDamaged(fieldName(fieldNumber, formType) + " " + fault);
    return;
  }
  highestAttachedCopy = std::max(highestAttachedCopy, status & STATUS_COPY_MASK);
  returns.screens.currentFieldStatus[fieldNumber] = status;
  field.kind = kind;
  const uint8_t code = field.kind & KIND_MASK;
  // Character and yes/no fields take one byte at most. A record without value bytes leaves the
  // value the copy was set up with.
  const int stored =
      code == KIND_CHARACTER || code == KIND_YES_NO ? std::min(valueBytes, 1) : valueBytes;
  if (stored > 0) std::memcpy(field.storage, payload + FIELD_PAYLOAD_HEAD, stored);
}

bool isLink(int link, int last) { return link >= -1 && link <= last; }

// Every copy link must name one of the copies read; a link that does not is cut, so that
// what stays in memory never leads outside the table.
bool keepLinksInside(ReturnStore& returns) {
  const int last = returns.copies.lastCopyIndex;
  bool inside = true;
  for (int i = 0; i <= last; ++i) {
    FormCopy& copy = returns.copies[i];
    // -1 is no valid `nextCopy`, unlike the other three links, so a bad one is pointed back at its
    // own copy: with copies 0 to 2, a link from copy 1 to 5 becomes 1.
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
bool cutLinesToCopiesNotRead(ReturnStore& returns) {
  const int last = returns.copies.lastCopyIndex;
  for (int i = 0; i <= last; ++i) {
    const int t = returns.copies[i].formType;
    // The form and the values of copy `i` have to be current before its status bytes can be
    // changed.
    if (!loadScreenDefinition(returns, t) || !switchResidentCopy(returns, t, i)) return false;
    uint8_t* status = fieldStatusOf(returns, t);
    for (int f = 0; f <= returns.formTypes[t].lastField; ++f) {
      if ((status[f] & STATUS_COPY_MASK) > last) status[f] &= ~STATUS_COPY_MASK;
    }
  }
  return true;
}

// The entries stay in the table; a caller left without any form blanks copy 0 itself.
void forgetCopies(ReturnStore& returns) {
  resetCopyCounts(returns);
  returns.copies.lastCopyIndex = 0;
}

void readRecords(Loader& loader) {
  while (!loader.failed()) {
    const auto result = loader.reader.next();
    if (result == ReturnRecordReader::Result::End) return;
    if (result == ReturnRecordReader::Result::Damaged) {
      loader.noteUnread();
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
      // An end record does not stop the loop; only the end of the file or a failure does.
      case RECORD_END:
        break;
      // Any other type byte, not just 'D', is handled as a field record and has to pass its
      // checks.
      default:
        loader.readField();
        break;
    }
    loader.firstRecord = false;
  }
}

}  // namespace

bool loadReturnFile(ReturnStore& returns, std::string_view path, LoadFailure& failure) {
  failure = LoadFailure{};
  forgetCopies(returns);
  returns.loadedSaveStamp.reset();
  platform::DosFiles& files = returns.files();
  int handle = -1;
  if (files.open(path, platform::OpenMode::Read, handle) != platform::DOS_OK) {
    failure.message = MESSAGE_DISK_DRIVE_ERROR;
    returns.notices->showMessage(MESSAGE_DISK_DRIVE_ERROR);
    return false;
  }
  Loader loader{returns, ReturnRecordReader(returns, handle)};
  readRecords(loader);
  // Turns the next free slot into the index of the last copy: three copies leave 3, which becomes
  // 2. With no copy read it stays 0.
  if (returns.copies.lastCopyIndex > 0) --returns.copies.lastCopyIndex;
  files.close(handle);
  // These checks run after a failed reading too, because `keepLinksInside` also repairs the table;
  // `note` then keeps the earlier cause.
  if (loader.copiesRead == 0) {
    // Without a main form there is no return in memory.
    returns.copies[0] = FormCopy{};
    loader.note(MESSAGE_ERROR_LOADING, "no form in the file");
  } else if (!keepLinksInside(returns)) {
    loader.note(MESSAGE_ERROR_LOADING, "a copy links to a copy the file does not hold");
  } else if (loader.highestAttachedCopy > returns.copies.lastCopyIndex) {
    loader.note(MESSAGE_ERROR_LOADING, "a line names copy " +
                                           std::to_string(loader.highestAttachedCopy) +
                                           ", which the file does not hold");
  }
  failure = loader.failure;
  if (!loader.failed()) {
    returns.unsavedChanges = false;
    return true;
  }
  // Tested again because the chain above may have ended at the links. With copies 0 to 2 read and
  // a line naming copy 4, the lines are cut.
  if (loader.copiesRead > 0 && loader.highestAttachedCopy > returns.copies.lastCopyIndex &&
      !cutLinesToCopiesNotRead(returns)) {
    // What was read cannot be made safe to go back to: no return stays in memory.
    forgetCopies(returns);
    returns.copies[0] = FormCopy{};
  }
  // A federal file shares the framing but has 3946 bytes after its carry record instead of 94, so
  // a failure here may only mean the wrong sort of file; that cause replaces the one noted.
  if (failure.message == MESSAGE_ERROR_LOADING && isFederalReturnFile(returns, path)) {
    failure.cause = "a federal return file";
    failure.federalReturn = true;
  }
  returns.notices->showMessage(failure.message);
  return false;
}

bool loadReturnFile(ReturnStore& returns, std::string_view path) {
  LoadFailure failure{};
  return loadReturnFile(returns, path, failure);
}

bool loadReturn(ReturnStore& returns) {
  const std::string path = buildPath(
      std::string_view(returns.options.returnsPath.data(), returns.options.returnsPath.size()),
      std::string_view(returns.returnName.data(), returns.returnName.size()), ".NY9");
  return loadReturnFile(returns, path);
}

}  // namespace nytax
