// Federal return files read whole and written whole: the record framing priming reads,
// damaged files refused as priming refuses them, and a write that fails leaving the file
// as it was.
#include "returns/federal_file.h"

#include <gtest/gtest.h>

#include <string>

#include "forms/field_kinds.h"
#include "forms/message_texts.h"
#include "returns/federal_file_reader.h"
#include "returns/federal_file_writer.h"
#include "support/case_name.h"
#include "support/federal_file_builder.h"
#include "support/test_program.h"

namespace nytax {
namespace {

using testing::FederalFileBuilder;

// The letter becomes the kind code that the file stores, and the status is 0. The value is the raw
// bytes of the file, with a text's padding and terminator included.
FederalFieldRecord record(uint16_t number, char kind, std::string value) {
  return {number, static_cast<uint8_t>(kindCodeOfLetter(static_cast<uint8_t>(kind))), 0,
          std::move(value)};
}

// Two W-2 copies after a Form 1040 copy, each kind of value once.
FederalReturn twoFormsReturn() {
  // Numbers are stored low byte first: 10 27 00 00 is 0x2710, or 10000, and four ff bytes are -1.
  // The text is padded to its width of 11 before the NUL. The lengths given to the strings keep
  // their zero bytes.
  FederalReturn federal;
  federal.date = "04/08/90";
  federal.time = "10:15";
  federal.description = "MORGAN 1989 FEDERAL      ";
  federal.copies.push_back({1,
                            {record(0, 'A', std::string("ROBERT J   ") + '\0'),
                             record(16, 'B', "2"), record(60, 'I', std::string("\x02\x00", 2)),
                             record(74, '$', std::string("\x10\x27\x00\x00", 4))}});
  federal.copies.push_back({18, {record(15, '$', std::string("\xff\xff\xff\xff", 4))}});
  federal.copies.push_back({18, {}});
  return federal;
}

// The same return put together record by record, so that the writer is compared with something
// other than itself. The carried record has no counterpart in twoFormsReturn; the writer has to
// add it on its own. The description is given unpadded here and comes out with its 25 characters.
FederalFileBuilder twoFormsBuilt() {
  FederalFileBuilder file;
  file.header("MORGAN 1989 FEDERAL", "04/08/90", "10:15")
      .carry()
      .form(1)
      .text(0, "ROBERT J", 11)
      .character(16, '2')
      .shortValue(60, 2)
      .amount(74, 10000)
      .form(18)
      .amount(15, -1)
      .form(18);
  return file;
}

class FederalFileTest : public ::testing::Test {
 protected:
  Program& program() { return test_.program(); }
  // Looks for the message on screen row 24, leaving out the first character of its text.
  bool showsMessage(int number) {
    return test_.screenRow(24).find(messageText(number) + 1) != std::string::npos;
  }
  // Its folder stands for drive C: a file written here as FED.R89 is opened as C:\FED.R89.
  testing::TestProgram test_;
};

TEST_F(FederalFileTest, BytesAreTheRecordsPrimingReads) {
  EXPECT_EQ(federalFileBytes(twoFormsReturn()), twoFormsBuilt().bytes());
}

TEST_F(FederalFileTest, ReadsEveryRecordBackAsItStands) {
  FederalFileBuilder file = twoFormsBuilt();
  // Kind and status bytes of the companion program's own, and a value of no set size.
  file.form(3).value(9, "ABC", 'N').raw(std::string("\x07\x00X\x05\x00\x0b\x81", 7));
  test_.writeFile("FED.R89", file.bytes());
  FederalReturn federal;
  ASSERT_TRUE(readFederalFile(program(), "C:\\FED.R89", federal));
  EXPECT_EQ(federal.date, "04/08/90");
  EXPECT_EQ(federal.time, "10:15");
  EXPECT_EQ(federal.description, "MORGAN 1989 FEDERAL      ");
  ASSERT_EQ(federal.copies.size(), 4u);
  EXPECT_EQ(federal.copies[0].form, 1);
  ASSERT_EQ(federal.copies[0].fields.size(), 4u);
  EXPECT_EQ(federal.copies[0].fields[0].value, std::string("ROBERT J   ") + '\0');
  EXPECT_EQ(federal.copies[0].fields[3].number, 74);
  EXPECT_EQ(federal.copies[2].fields.size(), 0u);
  const FederalCopy& other = federal.copies[3];
  EXPECT_EQ(other.form, 3);
  ASSERT_EQ(other.fields.size(), 2u);
  EXPECT_EQ(other.fields[0].value, "ABC");
  // This is the raw record: length 7, which counts its own two bytes, a letter, number 5, kind and
  // status, with nothing left for a value. Its letter is X and not D, yet it is read as a field.
  EXPECT_EQ(other.fields[1].number, 5);
  EXPECT_EQ(other.fields[1].kind, 0x0b);
  EXPECT_EQ(other.fields[1].status, 0x81);
  EXPECT_EQ(other.fields[1].value, "");
  // A file the companion writes reads back to its own bytes.
  test_.writeFile("SAMPLE.R89", twoFormsBuilt().bytes());
  // The same object is used again, so the reader must replace what it holds. Copies left from
  // FED.R89 would show up in the bytes below.
  ASSERT_TRUE(readFederalFile(program(), "C:\\SAMPLE.R89", federal));
  EXPECT_EQ(federalFileBytes(federal), twoFormsBuilt().bytes());
}

struct Damage {
  const char* name;
  std::string bytes;
};

class FederalFileDamageTest : public FederalFileTest,
                              public ::testing::WithParamInterface<Damage> {};

TEST_P(FederalFileDamageTest, IsRefusedWithErrorLoading) {
  test_.writeFile("BAD.R89", GetParam().bytes);
  FederalReturn federal;
  EXPECT_FALSE(readFederalFile(program(), "C:\\BAD.R89", federal));
  EXPECT_TRUE(showsMessage(28));
}

// Most cases are this complete file with its end cut off or one bad record added, so the damage
// alone is the reason for the refusal.
const std::string WHOLE = twoFormsBuilt().bytes();

// A record's length is two bytes, low byte first, and counts itself, so a length of 1 is
// impossible. 03 01 is 259, and 257 bytes do follow, so that record is complete and refused for
// its size alone. The header takes 41 bytes: 2 of length, the H, 8 of date, 5 of time and 25 of
// description. The cut at 41 + 3 + 100 therefore falls inside the carried record.
INSTANTIATE_TEST_SUITE_P(
    Cases, FederalFileDamageTest,
    ::testing::Values(Damage{"CutInTheLastRecord", WHOLE.substr(0, WHOLE.size() - 1)},
                      Damage{"CutInTheCarriedBytes", WHOLE.substr(0, 41 + 3 + 100)},
                      Damage{"LengthOfOne", WHOLE + std::string("\x01\x00", 2)},
                      Damage{"LengthBeyondTheLargestRecord",
                             WHOLE + std::string("\x03\x01", 2) + std::string(257, 'D')},
                      Damage{"FieldWithoutKindAndStatus", WHOLE + std::string("\x05\x00"
                                                                              "D\x4b\x00",
                                                                              5)},
                      Damage{"CopyWithoutItsFormType", WHOLE + std::string("\x03\x00"
                                                                           "F",
                                                                           3)},
                      Damage{"HeaderWithoutItsDescription", std::string("\x0d\x00"
                                                                        "H12/31/89 1",
                                                                        13)},
                      // No copy could hold it.
                      Damage{"FieldBeforeTheFirstCopy",
                             FederalFileBuilder().header("X").carry().amount(74, 1).bytes()}),
    testing::CaseName());

// Message 10, not the 28 of a damaged file: there was nothing to read.
TEST_F(FederalFileTest, AMissingFileIsADriveError) {
  FederalReturn federal;
  EXPECT_FALSE(readFederalFile(program(), "C:\\NONE.R89", federal));
  EXPECT_TRUE(showsMessage(10));
}

TEST_F(FederalFileTest, WritesTheFileWholeOverThePreviousOne) {
  test_.writeFile("OUT.R89", "previous");
  ASSERT_TRUE(writeFederalFile(program(), "C:\\OUT.R89", twoFormsReturn()));
  EXPECT_EQ(test_.readFile("OUT.R89"), twoFormsBuilt().bytes());
}

TEST_F(FederalFileTest, AFailedWriteLeavesThePreviousFileAndNoOther) {
  const struct {
    const char* name;
    void (*fault)(platform::DosFiles&);
    int message;
  } cases[] = {
      {"full disk", [](platform::DosFiles& files) { files.writeBudget = 100; }, 5},
      {"failed rename", [](platform::DosFiles& files) { files.renamesBeforeFault = 0; }, 11},
  };
  for (const auto& c : cases) {
    // A new program for each case, so that neither the fault nor the files of one reach the next.
    testing::TestProgram test;
    test.writeFile("OUT.R89", "previous");
    c.fault(test.program().files());
    EXPECT_FALSE(writeFederalFile(test.program(), "C:\\OUT.R89", twoFormsReturn())) << c.name;
    EXPECT_NE(test.screenRow(24).find(messageText(c.message) + 1), std::string::npos) << c.name;
    EXPECT_EQ(test.readFile("OUT.R89"), "previous") << c.name;
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(test.folder())) {
      ++files;
    }
    // The one file is OUT.R89; a partly written or unrenamed file left in the folder would make
    // two.
    EXPECT_EQ(files, 1u) << c.name;
  }
}

// DOS does not allow a vertical bar in a file name. The message differs from those for a full disk
// and a failed rename.
TEST_F(FederalFileTest, ANameDosRefusesIsAnInvalidFilename) {
  EXPECT_FALSE(writeFederalFile(program(), "C:\\BAD|NAME.R89", twoFormsReturn()));
  EXPECT_TRUE(showsMessage(6));
}

}  // namespace
}  // namespace nytax
