/*
 * Saves small returns and compares the files byte for byte with records put together by hand, then
 * makes the save fail in different ways and checks the message on the status row. A file holds the
 * header, the carry record with its block, and then each copy record followed by records for those
 * of its fields that differ from their initial state. The writer makes one copy after another
 * current as it goes, so a save can fail on the disk, on a screen or on the work file. A failed
 * save must leave an earlier file at the path as it was.
 */
#include "returns/return_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "forms/data_areas.h"
#include "return_fixture.h"
#include "returns/return_file.h"
#include "ui/screen.h"

namespace nytax {
namespace {

class ReturnWriterTest : public ::testing::Test {
 protected:
  ReturnWriterTest() {
    std::memcpy(program().returnDescription.data(), "Test return              ", 25);
  }
  Program& program() { return fixture_.program(); }
  std::string row24() { return fixture_.test().screenRow(STATUS_ROW); }

  std::string copyRecord(int index) {
    // The literal is split because F is a hex digit and would otherwise be read as part of the
    // \x00 escape. 0x2F is 47: 3 bytes before the payload and 44 for the copy.
    std::string record(
        "\x2F\x00"
        "F",
        3);
    uint8_t bytes[FORM_COPY_BYTES];
    encodeFormCopy(program().copies[index], bytes);
    return record + std::string(reinterpret_cast<char*>(bytes), FORM_COPY_BYTES);
  }
  // The header and carry records of a file saved at `savedAt`'s date and time.
  std::string headAndCarry(const std::string& savedAt) {
    const auto header = buildHeaderRecord(program());
    std::string record(header.begin(), header.end());
    // The clock may have moved since the save, so the date and time come from the file itself and
    // the rest from the program.
    record.replace(HEADER_DATE, DATE_LENGTH + TIME_LENGTH,
                   savedAt.substr(HEADER_DATE, DATE_LENGTH + TIME_LENGTH));
    return record +
           std::string(
               "\x03\x00"
               "S",
               3) +
           std::string(program().carry.bytes.begin(), program().carry.bytes.end());
  }

  testing::ReturnFixture fixture_;
};

TEST_F(ReturnWriterTest, ACopyAtItsInitialValuesGivesTheSmallestFile) {
  // A new main form starts with filing status '1', which would add a field record; a blank is the
  // field's initial value and adds none.
  program().data.resident[FILING_STATUS_OFFSET] = ' ';
  // The carry block is written whole whatever it holds, so this changes its bytes but not the file
  // size.
  program().carry.setMinimumTaxState(12345);
  ASSERT_TRUE(writeReturnFile(program(), "C:\\BLANK.NY9"));
  const std::string file = fixture_.test().readFile("BLANK.NY9");
  EXPECT_EQ(file.size(), 185u);
  EXPECT_EQ(file, headAndCarry(file) + copyRecord(0));
  EXPECT_NE(row24().find("Saving tax return..."), std::string::npos);
}

TEST_F(ReturnWriterTest, ANewReturnAlsoHoldsItsFilingStatus) {
  ASSERT_TRUE(writeReturnFile(program(), "C:\\NEW.NY9"));
  const std::string file = fixture_.test().readFile("NEW.NY9");
  // The 185 bytes of the smallest file and one 8-byte field record: length, type, field number,
  // kind, status and the single character.
  ASSERT_EQ(file.size(), 193u);
  const uint8_t kind = program().screens.formFields[18].kind;
  EXPECT_EQ(file.substr(185), std::string("\x08\x00"
                                          "D\x12\x00",
                                          5) +
                                  static_cast<char>(kind) + '\0' + '1');
}

TEST_F(ReturnWriterTest, EachCopyIsFollowedByItsFieldRecordsInFieldOrder) {
  constexpr int LINE = 25;
  const int copy = fixture_.addCopy(testing::STATEMENT_TYPE, 0, LINE, "25");
  const int textRow = fixture_.rowOfKind(copy, 'A');
  const int amountRow = fixture_.rowOfKind(copy, 'N');
  ASSERT_LT(textRow, amountRow);
  // The later field is filled first, so the order of the records can come only from the field
  // order and not from the order of setting.
  fixture_.setAmount(copy, amountRow, 700);
  fixture_.setText(copy, textRow, "X");
  // The descriptor is copied, as the calls that follow load other tables over the current ones.
  const FieldDescriptor text = fixture_.field(copy, textRow);
  const uint8_t amountKind = fixture_.field(copy, amountRow).kind;
  const uint8_t lineKind = fixture_.field(0, LINE).kind;
  ASSERT_EQ(kindValueSize(lineKind, 0), 4);
  program().data.resident[FILING_STATUS_OFFSET] = ' ';
  ASSERT_TRUE(writeReturnFile(program(), "C:\\TWO.NY9"));

  // The amount on this line is zero; the record is written because its status byte holds 1, the
  // index of the attached copy. 0x0B is 11: 7 bytes before the value and 4 of amount.
  const std::string mainRecords = std::string(
                                      "\x0B\x00"
                                      "D",
                                      3) +
                                  static_cast<char>(LINE) + '\0' + static_cast<char>(lineKind) +
                                  '\x01' + std::string(4, '\0');
  // The 8 is the 7 bytes before the value plus the terminator, which is stored after the padded
  // text.
  const std::string textRecord = std::string(1, static_cast<char>(8 + text.width)) +
                                 std::string(
                                     "\x00"
                                     "D",
                                     2) +
                                 static_cast<char>(textRow) + '\0' + static_cast<char>(text.kind) +
                                 '\0' + "X" + std::string(text.width - 1, ' ') + '\0';
  // 700 is 0x02BC, stored low byte first as BC 02 00 00.
  const std::string amountRecord = std::string(
                                       "\x0B\x00"
                                       "D",
                                       3) +
                                   static_cast<char>(amountRow) + '\0' +
                                   static_cast<char>(amountKind) + '\0' +
                                   std::string("\xBC\x02\x00\x00", 4);
  const std::string file = fixture_.test().readFile("TWO.NY9");
  EXPECT_EQ(file, headAndCarry(file) + copyRecord(0) + mainRecords + copyRecord(copy) + textRecord +
                      amountRecord);
}

TEST_F(ReturnWriterTest, ANameDosRefusesIsAnInvalidFilename) {
  for (const char* path : {"C:\\.NY9", "C:\\A*B.$$$", "C:\\A?.$$$", "C:\\A:B.$$$"}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(writeReturnFile(program(), path));
    EXPECT_NE(row24().find("Invalid filename"), std::string::npos);
  }
  // The folder holds only the screen files and the work file, which share one extension, so
  // anything a refused save had created would stand out.
  for (const auto& entry : std::filesystem::directory_iterator(fixture_.test().folder())) {
    EXPECT_EQ(entry.path().extension(), ".S89") << entry.path();
  }
}

TEST(ReturnWriter, ADriveThatIsNotReadyIsADiskDriveError) {
  // Drive A is mapped to a folder that does not exist, while Q is not mapped at all; the two give
  // different messages.
  testing::ReturnFixture fixture(
      std::map<std::string, std::string>{{"NYTAX89_DRIVE_A", "/nonexistent/nytax-drive"}});
  EXPECT_FALSE(writeReturnFile(fixture.program(), "A:\\X.NY9"));
  EXPECT_NE(fixture.test().screenRow(STATUS_ROW).find("Disk drive error"), std::string::npos);
  EXPECT_FALSE(writeReturnFile(fixture.program(), "Q:\\X.NY9"));
  EXPECT_NE(fixture.test().screenRow(STATUS_ROW).find("Invalid filename"), std::string::npos);
}

TEST_F(ReturnWriterTest, AShortWriteStopsTheSaveWithTheFullDiskMessage) {
  fixture_.addCopy(testing::SUPPORT_TYPE, 0, 20, "20");
  // The budgets stop the save at different records: at once, one byte short of the 41-byte header,
  // inside the carry block, one byte short of the first copy record at 185, and inside the filing
  // status record after it.
  for (uint64_t budget : {0u, 40u, 100u, 184u, 190u}) {
    SCOPED_TRACE(budget);
    fixture_.test().writeFile("FULL.NY9", "previous");
    program().files().writeBudget = budget;
    EXPECT_FALSE(writeReturnFile(program(), "C:\\FULL.NY9"));
    EXPECT_NE(row24().find("Diskette error (probably full)"), std::string::npos);
    // The file at the path is the previous one, and the new one is gone.
    EXPECT_EQ(fixture_.test().readFile("FULL.NY9"), "previous");
    for (const auto& entry : std::filesystem::directory_iterator(fixture_.test().folder())) {
      EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
    }
  }
}

// The records before a copy are written before the copy is made current: a full disk
// among them is the failure reported, not the copy that cannot be made current after them.
TEST_F(ReturnWriterTest, AFullDiskBeforeACopyThatCannotBeMadeCurrentIsReportedFirst) {
  struct Case {
    bool screenMissing;  // else the copy's values cannot be read back
    uint64_t budget;
    const char* message;
  };
  // This is 1 MiB, far more than the file needs, so the save gets as far as the copy that cannot
  // be made current.
  constexpr uint64_t ROOM = 1 << 20;
  const Case cases[] = {
      {true, 184, "Diskette error (probably full)"},
      {true, 190, "Diskette error (probably full)"},
      {true, ROOM, "Can't write tax return to disk"},
      {false, 184, "Diskette error (probably full)"},
      {false, 190, "Diskette error (probably full)"},
      {false, ROOM, "Error loading tax return"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.budget) + (c.screenMissing ? " screen" : " values"));
    // Each case spoils the program's tables or its work file, so it gets a fixture of its own.
    testing::ReturnFixture fixture;
    Program& program = fixture.program();
    const int copy = fixture.addCopy(testing::SUPPORT_TYPE, 0, 20, "20");
    fixture.addCopy(testing::SUPPORT_TYPE, 0, 21, "21");  // resident: the first is swapped in
    if (c.screenMissing) {
      program.copies[copy].formType = 4;  // no screen file for type 4
    } else {
      // The first supporting copy has its values only in the work file, so without a valid handle
      // they cannot be read back.
      program.workFile = WORK_FILE_INVALID;
    }
    program.files().writeBudget = c.budget;
    EXPECT_FALSE(writeReturnFile(program, "C:\\BOTH.NY9"));
    EXPECT_NE(fixture.test().screenRow(STATUS_ROW).find(c.message), std::string::npos);
  }
}

TEST_F(ReturnWriterTest, ACopyWhoseScreenIsMissingCannotBeWritten) {
  const int copy = fixture_.addCopy(testing::SUPPORT_TYPE, 0, 20, "20");
  program().copies[copy].formType = 4;  // no screen file for type 4
  EXPECT_FALSE(writeReturnFile(program(), "C:\\MISSING.NY9"));
  EXPECT_NE(row24().find("Can't write tax return to disk"), std::string::npos);
}

TEST_F(ReturnWriterTest, ACopyThatCannotBeBroughtInIsALoadingError) {
  fixture_.addCopy(testing::SUPPORT_TYPE, 0, 20, "20");
  // The second copy of the same type pushes the first out to the work file; with a single copy the
  // save would not need to read that file.
  fixture_.addCopy(testing::SUPPORT_TYPE, 0, 21, "21");
  program().workFile = WORK_FILE_INVALID;
  EXPECT_FALSE(writeReturnFile(program(), "C:\\SWAP.NY9"));
  EXPECT_NE(row24().find("Error loading tax return"), std::string::npos);
}

}  // namespace
}  // namespace nytax
