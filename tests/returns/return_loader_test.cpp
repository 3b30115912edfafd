/*
 * Checks that a saved return loads back unchanged and that a damaged file is refused with an exact
 * cause. The test class fills one program with a return, saves it and splits the file into
 * records; a second program then loads that file or an altered version of it. Alterations are made
 * on the list of records, which is joined again before loading. Tests compare the two programs'
 * copies, form types and field bytes, or look at the LoadFailure and the status row. The second
 * program is reused between loads within a test, so what one load leaves behind is there for the
 * next.
 */
#include "returns/return_loader.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/data_areas.h"
#include "forms/message_numbers.h"
#include "return_fixture.h"
#include "returns/return_file.h"
#include "returns/return_writer.h"
#include "support/federal_file_builder.h"
#include "ui/screen.h"

namespace nytax {
namespace {

using testing::ReturnFixture;
using testing::STATEMENT_TYPE;
using testing::SUPPORT_TYPE;

// A return of several copies of several types: two supporting copies on main-form lines,
// a statement attached to the second of them, another statement on the main form, an
// overridden amount, texts, characters and amounts set throughout.
void fillReturn(ReturnFixture& f) {
  Program& program = f.program();
  std::memcpy(program.returnDescription.data(), "Round trip               ", 25);
  // These two values belong to no form field; they travel in the carry record, so the round trip
  // covers that record too.
  program.carry.setMinimumTaxState(4321);
  program.carry.setCityEarningsCode(1, 'N');
  f.setText(0, 0, "DOE JOHN");
  // The blanks at both ends are part of the value and must come back from the file as they are.
  f.setText(0, 6, " 12 MAIN ST  ");
  f.field(0, 19).storage[0] = 'Y';
  f.setAmount(0, 24, -5000);
  f.status(0, 24) = STATUS_OVERRIDE;
  // The four calls give the copies the indices 1 to 4 in this order. Expected record numbers, copy
  // links and swapped-out copies further down all rest on it.
  const int first = f.addCopy(SUPPORT_TYPE, 0, 25, "25");
  const int second = f.addCopy(SUPPORT_TYPE, 0, 26, "26");
  // Attached to copy 2 and not to the main form, so the file holds a copy two levels deep.
  const int statement = f.addCopy(STATEMENT_TYPE, second, 3, " 3");
  const int other = f.addCopy(STATEMENT_TYPE, 0, 27, "27");
  f.setAmount(first, 0, 100);
  f.setAmount(first, 11, 111);
  f.setAmount(second, 0, 200);
  f.status(second, 5) = STATUS_OVERRIDE;
  f.setText(statement, 0, "Explanation of line 3");
  f.setAmount(statement, 1, 333);
  f.setText(other, 2, "Second statement");
  f.field(0, 20).storage[0] = '3';
}

// Two saves may fall at different times, so the 13 bytes of date and time are overwritten with '#'
// before files are compared.
std::string withoutClock(std::string file) {
  return file.replace(HEADER_DATE, DATE_LENGTH + TIME_LENGTH, DATE_LENGTH + TIME_LENGTH, '#');
}

// The records of a return file, the carry record with the 94 bytes after it.
std::vector<std::string> splitRecords(const std::string& file) {
  // A record starts with its length, low byte first, and that length counts the two length bytes
  // and the type letter. The block after an 'S' record is not in its length and is added here, or
  // the next record would be looked for inside it. Lengths are taken as they stand, so this is
  // used on the file as the writer made it, before any damage.
  std::vector<std::string> records;
  size_t at = 0;
  while (at + 2 <= file.size()) {
    size_t length = static_cast<uint8_t>(file[at]) | static_cast<uint8_t>(file[at + 1]) << 8;
    if (file[at + 2] == 'S') length += CARRY_BLOCK_SIZE;
    records.push_back(file.substr(at, length));
    at += length;
  }
  return records;
}

// Lengths are not recomputed, so a record that was altered in place keeps the length it had.
std::string joinRecords(const std::vector<std::string>& records) {
  std::string file;
  for (const std::string& record : records) file += record;
  return file;
}

// The 3 stands for the two length bytes and the type. A payload of 256 bytes gives 259, or 0x0103,
// stored as 03 01.
std::string record(char type, const std::string& payload) {
  const size_t length = 3 + payload.size();
  return std::string(1, static_cast<char>(length & 0xFF)) + static_cast<char>(length >> 8) + type +
         payload;
}

// Both programs are built before the constructor body runs. The load goes into a program of its
// own, so a value found there cannot be left over from filling the return. The saved file has 24
// records in 679 bytes.
class ReturnLoaderTest : public ::testing::Test {
 protected:
  ReturnLoaderTest() {
    fillReturn(saved_);
    EXPECT_TRUE(writeReturnFile(saved_.program(), "C:\\SAVED.NY9"));
    file_ = saved_.test().readFile("SAVED.NY9");
    records_ = splitRecords(file_);
  }

  int load(const std::string& bytes) {
    loaded_.test().writeFile("LOAD.NY9", bytes);
    return loadReturnFile(loaded_.program(), "C:\\LOAD.NY9");
  }
  // Loads as `load` does; why it failed, with a message 0 when it did not.
  LoadFailure loadWithFailure(const std::string& bytes) {
    loaded_.test().writeFile("LOAD.NY9", bytes);
    LoadFailure failure;
    const bool loaded = loadReturnFile(loaded_.program(), "C:\\LOAD.NY9", failure);
    EXPECT_EQ(loaded, failure.message == 0);
    return failure;
  }
  std::string message() { return loaded_.test().screenRow(STATUS_ROW); }

  ReturnFixture saved_;
  ReturnFixture loaded_;
  std::string file_;
  std::vector<std::string> records_;
};

TEST_F(ReturnLoaderTest, SavingLoadingAndSavingAgainGivesTheSameReturn) {
  ASSERT_EQ(load(file_), 1);
  Program& before = saved_.program();
  Program& after = loaded_.program();
  ASSERT_EQ(after.copies.lastCopyIndex, before.copies.lastCopyIndex);
  ASSERT_EQ(after.copies.lastCopyIndex, 4);
  EXPECT_EQ(std::string(after.returnDescription.data()), "Round trip               ");
  EXPECT_EQ(after.carry.bytes, before.carry.bytes);
  // The copies swapped out while loading are in the work file; the others never were.
  for (int i : {0, 2, 4}) EXPECT_EQ(after.copies[i].workOffset, -1) << i;
  // Copies 1 and 2 are of one type, and so are 3 and 4. Reading the later copy of a type takes the
  // place in memory of the earlier one, which goes to the work file. These checks come before the
  // loop below, as copyBytes makes each copy current and may swap others out.
  for (int i : {1, 3}) EXPECT_GE(after.copies[i].workOffset, 0) << i;
  for (int i = 0; i <= before.copies.lastCopyIndex; ++i) {
    SCOPED_TRACE(i);
    uint8_t expected[FORM_COPY_BYTES];
    uint8_t actual[FORM_COPY_BYTES];
    FormCopy copy = before.copies[i];
    // The work file position says where a program keeps a copy at the moment, so it may differ
    // between equal returns. It is cleared in a local copy, leaving the program's own value alone.
    copy.workOffset = 0;
    encodeFormCopy(copy, expected);
    copy = after.copies[i];
    copy.workOffset = 0;
    encodeFormCopy(copy, actual);
    EXPECT_EQ(std::memcmp(expected, actual, FORM_COPY_BYTES), 0);
    EXPECT_EQ(loaded_.copyBytes(i), saved_.copyBytes(i));
  }
  for (int t : {1, SUPPORT_TYPE, STATEMENT_TYPE}) {
    SCOPED_TRACE(t);
    EXPECT_EQ(after.formTypes[t].copyCount, before.formTypes[t].copyCount);
    EXPECT_EQ(after.formTypes[t].firstCopy, before.formTypes[t].firstCopy);
    EXPECT_EQ(after.formTypes[t].lastCopy, before.formTypes[t].lastCopy);
  }
  ASSERT_TRUE(writeReturnFile(after, "C:\\AGAIN.NY9"));
  EXPECT_EQ(withoutClock(loaded_.test().readFile("AGAIN.NY9")), withoutClock(file_));
}

// The writer leaves a blank filing status out, as a blank character is a field's initial
// value; the loader must not give the return the '1' a new main form starts with.
TEST_F(ReturnLoaderTest, ABlankFilingStatusStaysBlankThroughSavingAndLoading) {
  saved_.program().data.resident[FILING_STATUS_OFFSET] = ' ';
  ASSERT_TRUE(writeReturnFile(saved_.program(), "C:\\BLANK.NY9"));
  const std::string blank = saved_.test().readFile("BLANK.NY9");
  ASSERT_EQ(load(blank), 1);
  EXPECT_EQ(loaded_.program().data.resident[FILING_STATUS_OFFSET], ' ');
  ASSERT_TRUE(writeReturnFile(loaded_.program(), "C:\\AGAIN.NY9"));
  EXPECT_EQ(withoutClock(loaded_.test().readFile("AGAIN.NY9")), withoutClock(blank));
  // A status that was saved is read back.
  ASSERT_EQ(load(file_), 1);
  EXPECT_EQ(loaded_.program().data.resident[FILING_STATUS_OFFSET], '1');
}

TEST_F(ReturnLoaderTest, LoadingRestoresTheSkipFlagOfAField) {
  // The kind byte of the file wins over the screen's in its FIELD_SKIP bit only.
  std::string edited = file_;
  // The header takes 41 bytes, the carry record and its block 97, and copy 0's record 47, which
  // makes 185. In a field record the field number is at bytes 3 and 4, the kind at 5, the status
  // at 6 and the value from 7.
  const size_t at = 185 + 0;  // copy 0's first field record follows its copy record
  ASSERT_EQ(edited[at + 2], 'D');
  edited[at + 5] = static_cast<char>(edited[at + 5] | FIELD_SKIP);
  ASSERT_EQ(load(edited), 1);
  // The low byte is enough, as the last field of the main form is 116.
  const int row = static_cast<uint8_t>(edited[at + 3]);
  EXPECT_NE(loaded_.field(0, row).kind & FIELD_SKIP, 0);
  std::string mismatched = file_;
  // The exclusive or changes the flag whichever way it was set, so the kind is sure to differ from
  // the screen's.
  mismatched[at + 5] = static_cast<char>(mismatched[at + 5] ^ FIELD_CALCULATED);
  EXPECT_EQ(load(mismatched), 0);
  EXPECT_NE(message().find("Error loading tax return"), std::string::npos);
}

TEST_F(ReturnLoaderTest, AStrayByteAfterTheLastRecordAndAnEndRecordAreAccepted) {
  // A single byte cannot hold a record length, so the load ends there. Two further bytes are read
  // as a length, as the "empty body" damage case shows.
  EXPECT_EQ(load(file_ + "\x07"), 1);
  std::vector<std::string> records = records_;
  // The 'E' record goes in after the header and the carry record. All five copies are still read,
  // so it does not end the load.
  records.insert(records.begin() + 2, record('E', "anything"));
  EXPECT_EQ(load(joinRecords(records)), 1);
  EXPECT_EQ(loaded_.program().copies.lastCopyIndex, 4);
}

// The header record that starts the file gives the save stamp; a file without one there
// (or with a header of another length) gives none, whatever the file loaded before gave.
TEST_F(ReturnLoaderTest, TheHeaderThatStartsTheFileGivesItsSaveStamp) {
  std::vector<std::string> cutTime = records_;
  // This replaces the colon of the time, so "hh:mm" is read back as "hh".
  cutTime[0][HEADER_TIME + 2] = '\0';
  std::vector<std::string> headerLater = records_;
  std::swap(headerLater[0], headerLater[1]);
  std::vector<std::string> longerHeader = records_;
  // Built anew so that its length says 42 and agrees with its bytes; only the size is unusual.
  longerHeader[0] = record('H', records_[0].substr(3) + "X");
  const std::string date = file_.substr(HEADER_DATE, DATE_LENGTH);
  const std::string time = file_.substr(HEADER_TIME, TIME_LENGTH);
  struct Case {
    const char* what;
    std::string bytes;
    std::optional<SaveStamp> stamp;
  };
  const Case cases[] = {
      {"as saved", file_, SaveStamp{date, time}},
      {"a zero byte in the time", joinRecords(cutTime), SaveStamp{date, time.substr(0, 2)}},
      {"the header after the carry record", joinRecords(headerLater), std::nullopt},
      {"a header of 42 bytes", joinRecords(longerHeader), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The unaltered file is loaded first so that a stamp is present. A load that failed to clear
    // it would then fail the two cases that expect none.
    ASSERT_EQ(load(file_), 1);
    ASSERT_EQ(load(c.bytes), 1);
    const std::optional<SaveStamp>& stamp = loaded_.program().loadedSaveStamp;
    ASSERT_EQ(stamp.has_value(), c.stamp.has_value());
    // The check above has made sure that both stamps are present or both are missing, so reading
    // c.stamp below is valid.
    if (!stamp) continue;
    EXPECT_EQ(stamp->date, c.stamp->date);
    EXPECT_EQ(stamp->time, c.stamp->time);
  }
}

TEST_F(ReturnLoaderTest, AFileThatDoesNotOpenIsADiskDriveError) {
  EXPECT_FALSE(loadReturnFile(loaded_.program(), "C:\\NONE.NY9"));
  EXPECT_NE(message().find("Disk drive error"), std::string::npos);
  LoadFailure failure;
  EXPECT_FALSE(loadReturnFile(loaded_.program(), "C:\\NONE.NY9", failure));
  EXPECT_EQ(failure.message, MESSAGE_DISK_DRIVE_ERROR);
  // The message already tells the whole story here, so the cause stays empty; damaged files fill
  // it in.
  EXPECT_EQ(failure.cause, "");
}

// A federal return file reads as a damaged return (its carry is not the return's); the load
// says what it is, and the screen shows its message as for any damaged file.
TEST_F(ReturnLoaderTest, AFederalReturnFileIsToldFromADamagedReturn) {
  const std::string federal = testing::FederalFileBuilder()
                                  .header("FEDERAL")
                                  .carry()
                                  .form(1)
                                  .text(0, "JOHN", 15)
                                  .amount(74, 2500000)
                                  .form(2)
                                  .amount(8, 100)
                                  .bytes();
  const LoadFailure failure = loadWithFailure(federal);
  EXPECT_EQ(failure.message, MESSAGE_ERROR_LOADING);
  EXPECT_TRUE(failure.federalReturn);
  EXPECT_EQ(failure.cause, "a federal return file");
  EXPECT_NE(message().find("Error loading tax return"), std::string::npos);
  // A federal file cut short is damaged, and no longer told as federal.
  const LoadFailure cut = loadWithFailure(federal.substr(0, federal.size() - 1));
  EXPECT_FALSE(cut.federalReturn);
  EXPECT_NE(cut.cause, "a federal return file");
}

TEST_F(ReturnLoaderTest, LoadReturnReadsTheNamedReturnFromTheReturnsFolder) {
  Program& program = loaded_.program();
  std::filesystem::create_directory(loaded_.test().folder() / "TAX");
  loaded_.test().writeFile("TAX/SAVED.NY9", file_);
  std::memcpy(program.options.returnsPath.data(), "C:\\TAX", 7);
  // The name is padded with blanks to 8 characters, and the ninth byte is the terminator. The file
  // found is SAVED.NY9, so the padding must not reach the file name.
  std::memcpy(program.returnName.data(), "SAVED   ", 9);
  ASSERT_TRUE(loadReturn(program));
  EXPECT_EQ(program.copies.lastCopyIndex, 4);
}

// Index of the first field record after the copy record `copy` (0-based) in `records`.
size_t fieldRecordOf(const std::vector<std::string>& records, int copy) {
  // Starting at -1 makes the first 'F' record copy 0. For copy 1, the 'F' at index 12 raises the
  // count to 1 and the 'D' at index 13 is returned, which the loader's messages call record 14. A
  // copy without field records ends in the failure below, because the next 'F' moves the count
  // past it.
  int seen = -1;
  for (size_t i = 0; i < records.size(); ++i) {
    if (records[i][2] == 'F') ++seen;
    if (seen == copy && records[i][2] == 'D') return i;
  }
  ADD_FAILURE() << "no field record for copy " << copy;
  return 0;
}

size_t copyRecordOf(const std::vector<std::string>& records, int copy) {
  int seen = -1;
  for (size_t i = 0; i < records.size(); ++i) {
    // The count goes up only on an 'F' record, as the type is tested first. Copy 1 is found at
    // index 12, record 13 in the messages.
    if (records[i][2] == 'F' && ++seen == copy) return i;
  }
  ADD_FAILURE() << "no copy record " << copy;
  return 0;
}

TEST_F(ReturnLoaderTest, ACopysLineLabelAndNameEndWithinTheirPlaces) {
  // A file whose copy texts fill their places to the last byte, terminator included.
  std::vector<std::string> records = records_;
  std::string& copy = records[copyRecordOf(records, 1)];
  // Offsets below count from the end of the length and type. The label follows six one-byte
  // fields; the name follows the label's 4 bytes, 2 of nextCopy and 1 of depth, hence 13.
  const size_t payload = 3;
  copy.replace(payload + 6, 4, 4, 'L');     // line label, 3 characters and its terminator
  copy.replace(payload + 13, 21, 21, 'N');  // copy name, 20 characters and its terminator
  ASSERT_EQ(load(joinRecords(records)), 1);
  const FormCopy& loaded = loaded_.program().copies[1];
  EXPECT_EQ(std::string(loaded.lineLabel.data()), "LLL");
  EXPECT_EQ(std::string(loaded.copyName.data()), std::string(20, 'N'));
}

// The records are passed by value, so each case damages its own set and the next one starts from
// the file as saved.
struct DamageCase {
  const char* name;
  const char* cause;  // what the load says is wrong
  std::function<std::string(std::vector<std::string>)> damage;
};

TEST_F(ReturnLoaderTest, DamagedFilesAreRefusedWithoutReadingFurther) {
  // The offset counts within the payload: 10 is nextCopy, 34 firstChild, 36 prevSibling and 38
  // nextSibling. The value is stored low byte first, so -2 becomes FE FF.
  auto setCopyLink = [](std::vector<std::string> r, int copy, int offset, int16_t value) {
    std::string& copyRecord = r[copyRecordOf(r, copy)];
    copyRecord[3 + offset] = static_cast<char>(value & 0xFF);
    copyRecord[4 + offset] = static_cast<char>((value >> 8) & 0xFF);
    return joinRecords(r);
  };
  // Causes number records from 1 and bytes from 0. A record added behind the 24 saved ones is
  // therefore record 25 and starts at byte 679.
  const DamageCase cases[] = {
      {"empty body", "record 25: length 2 at byte 679 is out of range",
       [](auto r) { return joinRecords(r) + std::string("\x02\x00", 2); }},
      {"body over 256 bytes", "record 25: length 259 at byte 679 is out of range",
       [](auto r) { return joinRecords(r) + record('D', std::string(256, '\0')); }},
      {"ends inside a record", "cut short at byte 678",
       [](auto r) {
         auto f = joinRecords(r);
         return f.substr(0, f.size() - 1);
       }},
      {"carry block cut short", "cut short at byte 91",
       [](auto r) { return r[0] + r[1].substr(0, 50); }},
      {"header too short", "record 1: a header record of 11 bytes is too short",
       [](auto r) {
         // Only the date is left: 3 bytes and 8 more make the 11 of the cause.
         r[0] = record('H', "04/05/90");
         return joinRecords(r);
       }},
      {"empty file", "no form in the file", [](auto) { return std::string(); }},
      {"no copy record", "no form in the file", [](auto r) { return r[0] + r[1]; }},
      {"field before any copy", "record 3: a field record before the first copy",
       [](auto r) {
         // Placed between the carry record and copy 0's record, which makes it record 3.
         r.insert(r.begin() + 2, r[fieldRecordOf(r, 0)]);
         return joinRecords(r);
       }},
      {"field number beyond lastField", "record 14: field 12 is beyond the last field of SUPP (11)",
       [](auto r) {
         std::string& d = r[fieldRecordOf(r, 1)];
         // The rows are numbered from 0, so the row count itself, 12, is the first number past the
         // last field.
         d[3] = static_cast<char>(ReturnFixture::SUPPORT_ROWS);
         return joinRecords(r);
       }},
      {"field number far beyond the table",
       "record 4: field 32767 is beyond the last field of RES (116)",
       [](auto r) {
         std::string& d = r[fieldRecordOf(r, 0)];
         // Both bytes of the field number are set: 0x7FFF is 32767. Reading the low byte alone
         // would give 255.
         d[3] = '\xFF';
         d[4] = '\x7F';
         return joinRecords(r);
       }},
      {"value longer than the field",
       "record 14: field 0 of SUPP has a value of 6 bytes where it holds 4",
       [](auto r) {
         std::string& d = r[fieldRecordOf(r, 1)];
         // The record is rebuilt so that its length is right. Only the value is then wrong, with 4
         // bytes of amount and 2 added.
         d = record('D', d.substr(3) + "XY");
         return joinRecords(r);
       }},
      {"kind mismatch",
       "record 14: field 0 of SUPP is of kind A in the file but of kind $ on the form",
       [](auto r) {
         std::string& d = r[fieldRecordOf(r, 1)];
         d[5] = static_cast<char>(KIND_TEXT);
         return joinRecords(r);
       }},
      {"copy of form type 0", "record 13: unknown form type 0",
       [&](auto r) {
         r[copyRecordOf(r, 1)][3] = 0;
         return joinRecords(r);
       }},
      {"copy of form type 14", "record 13: unknown form type 14",
       [&](auto r) {
         r[copyRecordOf(r, 1)][3] = 14;
         return joinRecords(r);
       }},
      {"copy of form type 200", "record 13: unknown form type 200",
       [&](auto r) {
         r[copyRecordOf(r, 1)][3] = static_cast<char>(200);
         return joinRecords(r);
       }},
      {"main form as a supporting copy", "record 16: a second main form, NONRES",
       [&](auto r) {
         // Type 11 is a main form, which is accepted as copy 0 but not as a supporting copy.
         r[copyRecordOf(r, 2)][3] = 11;
         return joinRecords(r);
       }},
      {"supporting form as copy 0", "record 3: the first copy is SUPP, not a main form",
       [&](auto r) {
         r[copyRecordOf(r, 0)][3] = 2;
         return joinRecords(r);
       }},
      {"supporting copy of a parent of form type 0", "record 13: SUPP supports unknown form type 0",
       [&](auto r) {
         // Byte 5 is the parent's type, after the copy's own type and number.
         r[copyRecordOf(r, 1)][5] = 0;
         return joinRecords(r);
       }},
      {"supporting copy of a parent of form type 200",
       "record 16: SUPP supports unknown form type 200",
       [&](auto r) {
         r[copyRecordOf(r, 2)][5] = static_cast<char>(200);
         return joinRecords(r);
       }},
      {"copy record cut short", "record 13: a copy record of 43 bytes is too short",
       [&](auto r) {
         std::string& c = r[copyRecordOf(r, 1)];
         // 40 bytes of payload give a record of 43, where a full copy record has 47.
         c = record('F', c.substr(3, 40));
         return joinRecords(r);
       }},
      {"more than 100 copies", "record 120: more than 100 copies",
       [&](auto r) {
         std::string copy = r[copyRecordOf(r, 1)];
         std::string f = joinRecords(r);
         // The file already holds five copies in 24 records. Another 95 fill the table up to
         // record 119, so record 120 brings the 101st copy and is refused.
         for (int i = 0; i < MAX_COPIES; ++i) f += copy;
         return f;
       }},
      {"nextCopy outside the copies", "a copy links to a copy the file does not hold",
       [&](auto r) { return setCopyLink(r, 1, 10, 5); }},
      {"nextCopy negative", "a copy links to a copy the file does not hold",
       [&](auto r) { return setCopyLink(r, 1, 10, -1); }},
      {"firstChild outside the copies", "a copy links to a copy the file does not hold",
       [&](auto r) { return setCopyLink(r, 2, 34, 99); }},
      {"prevSibling outside the copies", "a copy links to a copy the file does not hold",
       [&](auto r) { return setCopyLink(r, 2, 36, -2); }},
      {"nextSibling outside the copies", "a copy links to a copy the file does not hold",
       [&](auto r) { return setCopyLink(r, 1, 38, 5); }},
      {"attached copy outside the copies", "a line names copy 40, which the file does not hold",
       [](auto r) {
         std::string& d = r[fieldRecordOf(r, 0)];
         // A line may name a copy that comes later in the file, as the main form's lines do, so 40
         // can be judged only when the whole file has been read. That is why this cause gives no
         // record number, while the 120 of the next case is refused at its record.
         d[6] = static_cast<char>(40);
         return joinRecords(r);
       }},
      {"attached copy beyond the table", "record 4: field 0 of RES names copy 120",
       [](auto r) {
         std::string& d = r[fieldRecordOf(r, 0)];
         d[6] = static_cast<char>(STATUS_OVERRIDE | 120);
         return joinRecords(r);
       }},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The message of the case before would otherwise satisfy the check on the status row.
    clearMessageArea(loaded_.program());
    const LoadFailure failure = loadWithFailure(c.damage(records_));
    EXPECT_EQ(failure.message, MESSAGE_ERROR_LOADING);
    EXPECT_EQ(failure.cause, c.cause);
    EXPECT_FALSE(failure.federalReturn);
    // The screen says no more than its message.
    EXPECT_NE(message().find("Error loading tax return"), std::string::npos);
    const Program& program = loaded_.program();
    EXPECT_LE(program.copies.lastCopyIndex, MAX_COPIES - 1);
    // A refused load still leaves the copies read so far in the program, so their links must stay
    // within those copies. nextCopy has no value for "none", as the last copy of a type links to
    // itself; the other three links use -1 for it.
    for (int i = 0; i <= program.copies.lastCopyIndex; ++i) {
      const FormCopy& copy = program.copies[i];
      EXPECT_TRUE(copy.nextCopy >= 0 && copy.nextCopy <= program.copies.lastCopyIndex) << i;
      for (int link : {copy.firstChild, copy.prevSibling, copy.nextSibling}) {
        EXPECT_TRUE(link >= -1 && link <= program.copies.lastCopyIndex) << i;
      }
    }
  }
}

TEST_F(ReturnLoaderTest, ADamagedRecordStopsTheLoadBeforeTheRecordsAfterIt) {
  std::vector<std::string> records = records_;
  // This is copy 1's first field record, so copy 1 itself has been entered by the time the load
  // stops.
  const size_t bad = fieldRecordOf(records, 1);
  records[bad][5] = static_cast<char>(KIND_TEXT);  // kind mismatch
  ASSERT_EQ(load(joinRecords(records)), 0);
  // Copy 0 and copy 1 were read; the copies after the bad record were not.
  EXPECT_EQ(loaded_.program().copies.lastCopyIndex, 1);
  EXPECT_EQ(loaded_.program().formTypes[SUPPORT_TYPE].copyCount, 1);
  // Copy 0 is back as it was saved, but that its lines lead to no copy that was not read:
  // they keep their override marks.
  const Program& program = loaded_.program();
  std::string expected = saved_.copyBytes(0);
  // copyBytes puts the values first and one status byte for each field after them, so the last
  // lastField + 1 bytes are the statuses.
  const int statusBytes = program.formTypes[program.copies[0].formType].lastField + 1;
  int cut = 0;
  for (size_t at = expected.size() - statusBytes; at < expected.size(); ++at) {
    const uint8_t status = static_cast<uint8_t>(expected[at]);
    // Copy number 0 means no copy is attached, so such lines pass here with their status
    // unchanged.
    if ((status & STATUS_COPY_MASK) <= program.copies.lastCopyIndex) continue;
    expected[at] = static_cast<char>(status & ~STATUS_COPY_MASK);
    ++cut;
  }
  EXPECT_EQ(cut, 2);
  EXPECT_EQ(loaded_.copyBytes(0), expected);
}

}  // namespace
}  // namespace nytax
