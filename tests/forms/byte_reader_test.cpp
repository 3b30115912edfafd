// Reading a file up to a marker byte, across the edges of the reader's block: each piece
// whole and in order, bytes after the last marker refused as a record cut short.
#include "forms/byte_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dos_files.h"
#include "support/test_program.h"

namespace nytax::testing {
namespace {

constexpr char MARK = '\xFF';

TEST(ByteReaderTest, PiecesUpToTheMarkerAreReadWholeAcrossTheBlocks) {
  // Pieces ending just before, at and just after the edges of 512-byte blocks, one longer
  // than a block, an empty one, and single bytes read between them.
  const std::vector<std::string> pieces = {
      std::string(510, 'a'), std::string(1, 'b'),   "",
      std::string(700, 'c'), std::string(336, 'd'), std::string(1500, 'e')};
  std::string bytes;
  for (const std::string& piece : pieces) bytes += piece + MARK + 'x';
  const std::string tail(600, 'f');
  bytes += tail;

  TestProgram test;
  test.writeFile("DATA.BIN", bytes);
  platform::DosFiles& files = test.program().files();
  int handle = -1;
  ASSERT_EQ(files.open("C:DATA.BIN", platform::OpenMode::Read, handle), platform::DOS_OK);
  ByteReader reader(files, handle);
  for (const std::string& piece : pieces) {
    std::string read = "kept";
    ASSERT_TRUE(reader.appendUntil(static_cast<uint8_t>(MARK), read)) << piece.size();
    EXPECT_EQ(read, "kept" + piece);
    uint8_t next = 0;
    ASSERT_TRUE(reader.next(next));
    EXPECT_EQ(next, 'x');
  }
  std::string rest;
  EXPECT_FALSE(reader.appendUntil(static_cast<uint8_t>(MARK), rest));
  EXPECT_EQ(rest, tail);
  EXPECT_FALSE(reader.failed());
  uint8_t none = 0;
  EXPECT_FALSE(reader.next(none));
  files.close(handle);
}

}  // namespace
}  // namespace nytax::testing
