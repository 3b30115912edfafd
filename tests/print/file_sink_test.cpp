// The page file sink: every byte reaches the file, in order, and a full disk stops it.
#include "print/file_sink.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/dos_files.h"
#include "support/test_program.h"

namespace nytax::testing {
namespace {

// The pattern repeats every 251 bytes, a prime, so blocks of 256 or 512 bytes never start alike
// one after the other and a lost or swapped block shows.
std::string numberedBytes(int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i) bytes += static_cast<char>(i % 251);
  return bytes;
}

TEST(FileSinkTest, WritesEveryByteThroughItsBuffer) {
  TestProgram test;
  platform::DosFiles& files = test.program().files();
  int handle = -1;
  ASSERT_EQ(files.create("C:\\TAX89.LDT", handle), platform::DOS_OK);
  const std::string bytes = numberedBytes(1300);
  {
    // The last 600 bytes get no flush, so what is still buffered must be written when the sink
    // goes out of scope, before the handle is closed.
    FileSink sink(files, handle);
    for (char byte : bytes.substr(0, 700)) sink.send(static_cast<uint8_t>(byte));
    sink.flush();
    EXPECT_EQ(test.readFile("TAX89.LDT"), bytes.substr(0, 700));
    for (char byte : bytes.substr(700)) sink.send(static_cast<uint8_t>(byte));
    EXPECT_FALSE(sink.failed());
  }
  files.close(handle);
  EXPECT_EQ(test.readFile("TAX89.LDT"), bytes);
}

TEST(FileSinkTest, AFullDiskStopsTheWriting) {
  TestProgram test;
  platform::DosFiles& files = test.program().files();
  int handle = -1;
  ASSERT_EQ(files.create("C:\\TAX89.LDT", handle), platform::DOS_OK);
  // Room for 600 of the 2000 bytes. The sends go on after the disk is full, and the failure must
  // still be reported at the end.
  files.writeBudget = 600;
  FileSink sink(files, handle);
  for (char byte : numberedBytes(2000)) sink.send(static_cast<uint8_t>(byte));
  sink.flush();
  EXPECT_TRUE(sink.failed());
  files.close(handle);
  EXPECT_LE(test.readFile("TAX89.LDT").size(), 600u);
}

}  // namespace
}  // namespace nytax::testing
