#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "calc/recalculation.h"
#include "forms/form_copies.h"
#include "forms/form_lines.h"
#include "forms/form_type.h"
#include "forms/message_numbers.h"
#include "forms/screen_definition.h"
#include "forms/storage_layout.h"
#include "returns/federal_priming.h"
#include "returns/field_record.h"
#include "returns/prime_map.h"
#include "returns/return_file.h"
#include "returns/return_store.h"

namespace nytax {
namespace {

constexpr int CODE_LENGTH = 9;
// Main-form rows that receive the withholding totals, and the two check marks; the
// nonresident form keeps them at the same places. A line the file holds nothing for keeps
// what the user gave it.
constexpr int NY_WITHHELD_ROW = lines::it201::state_tax_withheld;
constexpr int NYC_WITHHELD_ROW = lines::it201::city_tax_withheld;
constexpr int YONKERS_WITHHELD_ROW = lines::it201::yonkers_tax_withheld;
constexpr int CHECK_MARK_ROWS[] = {lines::it201::itemized_on_federal_return,
                                   lines::it201::claimed_as_dependent};

struct Priming {
  ReturnStore& returns;
  ReturnRecordReader reader;
  int federalForm = 0;
  int32_t pendingWithheld = 0;
  int32_t nyWithheld = 0;
  int32_t nycWithheld = 0;
  int32_t yonkersWithheld = 0;
  std::string codeText{};
  std::array<bool, FORM_TYPE_COUNT> refused{};
  // What the file held for the lines set at the end: any withholding record, and a record
  // for each check mark.
  bool withholdingHeld = false;
  std::array<bool, 2> checkMarkHeld{};
  // The line an amount past the range of an amount was refused for; priming stops there.
  std::optional<TooLargeLine> tooLarge{};
};

// The sum of two amounts, or nothing when it is past the range of an amount.
std::optional<int32_t> sumInRange(int64_t a, int64_t b) {
  if (!fitsAmountRange(a + b)) return std::nullopt;
  return static_cast<int32_t>(a + b);
}

// Adds the pending amount to a total that becomes main-form line `row`; false when the
// total would be past the range (the line is then the refused one).
bool addWithheld(Priming& priming, int32_t& total, int row) {
  const auto sum = sumInRange(total, priming.pendingWithheld);
  if (!sum) {
    priming.tooLarge = TooLargeLine{priming.returns.copies[0].formType, 0, row};
    return false;
  }
  total = *sum;
  return true;
}

// The first `count` value bytes, the missing ones as zero bytes.
std::string valueText(const uint8_t* value, int size, int count) {
  std::string text(count, '\0');
  std::memcpy(text.data(), value, std::min(size, count));
  return text;
}

int32_t valueAmount(const uint8_t* value, int size) {
  const std::string bytes = valueText(value, size, 4);
  return static_cast<int32_t>(platform::getUint32(reinterpret_cast<const uint8_t*>(bytes.data())));
}

int16_t valueShort(const uint8_t* value, int size) {
  const std::string bytes = valueText(value, size, 2);
  return static_cast<int16_t>(platform::getUint16(reinterpret_cast<const uint8_t*>(bytes.data())));
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) ==
                  std::toupper(static_cast<unsigned char>(y));
         });
}

// The state field the row feeds on this return's main form.
const PrimeTarget& targetOf(const ReturnStore& returns, const PrimeMapRow& row) {
  return row.target(returns.copies[0].formType != FORM_RESIDENT);
}

// The row for the federal field, or -1.
int findRow(int federalForm, int federalField) {
  for (int i = 0; i < static_cast<int>(PRIME_MAP.size()); ++i) {
    const PrimeMapRow& row = PRIME_MAP[i];
    if (row.federalForm > LAST_FEDERAL_FORM || row.federalForm > federalForm) return -1;
    if (row.federalForm == federalForm && row.federalField == federalField) return i;
  }
  return -1;
}

// Consecutive rows with one state field sum into it: the first stores, the others add.
bool addsToPrevious(const ReturnStore& returns, int rowIndex) {
  return rowIndex > 0 && targetOf(returns, PRIME_MAP[rowIndex - 1]).stateField ==
                             targetOf(returns, PRIME_MAP[rowIndex]).stateField;
}

// The withholding rows: amounts and the state or locality they were withheld for. False
// when a total would be past the range of an amount.
bool collectWithheld(Priming& priming, char kind, const uint8_t* value, int size) {
  bool added = true;
  switch (kind) {
    case 'W':
      priming.pendingWithheld = valueAmount(value, size);
      return true;
    case 'S':
      priming.codeText = valueText(value, size, 2);
      if (equalsIgnoringCase(priming.codeText, "NY")) {
        added = addWithheld(priming, priming.nyWithheld, NY_WITHHELD_ROW);
      }
      priming.pendingWithheld = 0;
      return added;
    case 'L': {
      priming.codeText = valueText(value, size, CODE_LENGTH);
      const std::string& code = priming.codeText;
      if (equalsIgnoringCase(code, "NY       ") || equalsIgnoringCase(code, "NYC      ") ||
          equalsIgnoringCase(code, "NEW YORK ")) {
        added = addWithheld(priming, priming.nycWithheld, NYC_WITHHELD_ROW);
      } else if (equalsIgnoringCase(code, "YK       ") || equalsIgnoringCase(code, "YONKERS  ")) {
        added = addWithheld(priming, priming.yonkersWithheld, YONKERS_WITHHELD_ROW);
      }
      priming.pendingWithheld = 0;
      return added;
    }
    case 'T':
      priming.codeText = valueText(value, size, 2);
      return true;
    case 'C':
      priming.pendingWithheld = valueAmount(value, size);
      if (priming.codeText == "NY") {
        added = addWithheld(priming, priming.nyWithheld, NY_WITHHELD_ROW);
      }
      priming.pendingWithheld = 0;
      return added;
    default:
      return true;
  }
}

// Writes a value into the state field of the current form; a text is cut to the field's
// storage and keeps its terminator. False, with the field unchanged, for an amount past the
// range of an amount, alone or added to the field.
bool storeValue(ReturnStore& returns, int rowIndex, const uint8_t* value, int size) {
  const PrimeMapRow& row = PRIME_MAP[rowIndex];
  const PrimeTarget& target = targetOf(returns, row);
  if (target.stateField > returns.formTypes[target.stateForm].lastField) return true;
  const FieldDescriptor& field = returns.screens.currentFields[target.stateField];
  const int room = fieldValueBytes(field);
  if (field.storage == nullptr) return true;
  const bool add = addsToPrevious(returns, rowIndex);
  switch (row.kind) {
    case 'A': {
      const int length = std::min(size, room);
      std::memcpy(field.storage, value, length);
      if (length < size) field.storage[room - 1] = 0;
      return true;
    }
    case 'B':
      if (size > 0) field.storage[0] = value[0];
      return true;
    case 'I': {
      if (room < 2) return true;
      int16_t amount = valueShort(value, size);
      if (add)
        amount =
            static_cast<int16_t>(amount + static_cast<int16_t>(platform::getUint16(field.storage)));
      platform::putUint16(field.storage, static_cast<uint16_t>(amount));
      return true;
    }
    default: {
      if (room < 4) return true;
      const int32_t stored = add ? static_cast<int32_t>(platform::getUint32(field.storage)) : 0;
      const auto amount = sumInRange(valueAmount(value, size), stored);
      if (!amount) return false;
      platform::putUint32(field.storage, static_cast<uint32_t>(*amount));
      return true;
    }
  }
}

bool isWithholdingKind(char kind) { return std::strchr("WSLTC", kind) != nullptr; }

void noteCheckMark(Priming& priming, const PrimeTarget& target) {
  if (target.stateForm != FORM_RESIDENT && target.stateForm != FORM_NONRESIDENT) return;
  for (size_t i = 0; i < std::size(CHECK_MARK_ROWS); ++i) {
    if (target.stateField == CHECK_MARK_ROWS[i]) priming.checkMarkHeld[i] = true;
  }
}

// Primes one field record; false when the record is too short for its fixed part or its
// amount is refused.
bool primeField(Priming& priming) {
  ReturnStore& returns = priming.returns;
  const ReturnRecordReader& reader = priming.reader;
  if (reader.payloadSize() < FIELD_PAYLOAD_HEAD) return false;
  const int rowIndex = findRow(priming.federalForm, platform::getUint16(reader.payload()));
  if (rowIndex < 0) return true;
  const PrimeMapRow& row = PRIME_MAP[rowIndex];
  const PrimeTarget& target = targetOf(returns, row);
  const int stateForm = target.stateForm;
  if (returns.formTypes[stateForm].copyCount == 0) {
    // A form the copy table had no room for is not asked for again by later records.
    if (priming.refused[stateForm] || !primeCreateCopy(returns, stateForm)) {
      priming.refused[stateForm] = true;
      return true;
    }
  }
  if (stateForm != returns.screens.screenTablesType && !loadScreenDefinition(returns, stateForm)) {
    return true;
  }
  selectFormType(returns, stateForm);
  const uint8_t* value = reader.payload() + FIELD_PAYLOAD_HEAD;
  const int size = reader.payloadSize() - FIELD_PAYLOAD_HEAD;
  if (isWithholdingKind(row.kind)) {
    priming.withholdingHeld = true;
    return collectWithheld(priming, row.kind, value, size);
  }
  noteCheckMark(priming, target);
  if (storeValue(returns, rowIndex, value, size)) return true;
  priming.tooLarge =
      TooLargeLine{stateForm, returns.formTypes[stateForm].residentCopy, target.stateField};
  return false;
}

bool skipFederalCarry(Priming& priming) {
  std::string skipped(FEDERAL_CARRY_SIZE, '\0');
  return priming.reader.readTrailing(reinterpret_cast<uint8_t*>(skipped.data()),
                                     FEDERAL_CARRY_SIZE);
}

bool startFederalForm(Priming& priming) {
  if (priming.reader.payloadSize() < 1) return false;
  priming.federalForm = priming.reader.payload()[0];
  return true;
}

bool primeRecord(Priming& priming) {
  switch (priming.reader.type()) {
    case RECORD_HEADER:
      return readHeaderDescription(priming.reader, priming.returns);
    case RECORD_CARRY:
      return skipFederalCarry(priming);
    case RECORD_COPY:
      return startFederalForm(priming);
    default:
      return primeField(priming);
  }
}

// Reads every record; false on a damaged one: a length out of range, a record cut short
// or one too short for its fixed part.
bool readFederalRecords(Priming& priming) {
  for (;;) {
    const auto result = priming.reader.next();
    if (result == ReturnRecordReader::Result::End) return true;
    if (result == ReturnRecordReader::Result::Damaged || !primeRecord(priming)) return false;
  }
}

void putMainAmount(ReturnStore& returns, int row, int32_t amount) {
  platform::putUint32(returns.data.resident.data() + fieldOffset(FORM_RESIDENT, row),
                      static_cast<uint32_t>(amount));
}

void finishMainForm(ReturnStore& returns, const Priming& priming) {
  if (priming.withholdingHeld) {
    putMainAmount(returns, NY_WITHHELD_ROW, priming.nyWithheld);
    putMainAmount(returns, NYC_WITHHELD_ROW, priming.nycWithheld);
    putMainAmount(returns, YONKERS_WITHHELD_ROW, priming.yonkersWithheld);
  }
  for (size_t i = 0; i < std::size(CHECK_MARK_ROWS); ++i) {
    if (!priming.checkMarkHeld[i]) continue;
    uint8_t& mark = returns.data.resident[fieldOffset(FORM_RESIDENT, CHECK_MARK_ROWS[i])];
    mark = mark == 'X' ? 'Y' : 'N';
  }
}

}  // namespace

bool primeReturn(ReturnStore& returns) {
  const int formType = returns.screens.screenTablesType;
  const int copyIndex = returns.formTypes[formType].residentCopy;
  const auto& folder = returns.options.federalPath;
  const std::string path =
      buildPath(std::string_view(folder.data(), folder.size()), returns.returnName.data(), ".R89");
  platform::DosFiles& files = returns.files();
  int handle = -1;
  if (files.open(path, platform::OpenMode::Read, handle) != platform::DOS_OK) {
    returns.notices->showMessage(MESSAGE_DISK_DRIVE_ERROR);
    return false;
  }
  // Even a file that turns out damaged has given the return its earlier records.
  returns.unsavedChanges = true;
  Priming priming{returns, ReturnRecordReader(returns, handle)};
  const bool whole = readFederalRecords(priming);
  files.close(handle);
  if (whole) {
    finishMainForm(returns, priming);
    recalculateAll(returns);
  }
  // The form-entry screen goes on with the copy it showed, whatever the records made current.
  restoreCurrentCopy(returns, formType, copyIndex);
  if (priming.tooLarge) {
    returns.notices->showMessage(MESSAGE_PRIMED_TOO_LARGE,
                                 lineScreenName(returns, *priming.tooLarge, copyIndex));
    return false;
  }
  if (!whole) {
    returns.notices->showMessage(MESSAGE_ERROR_LOADING);
    return false;
  }
  return true;
}

}  // namespace nytax
