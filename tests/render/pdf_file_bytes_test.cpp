/*
 * Sends pieces of a PDF through the receiver of a PdfFileBytes to an open descriptor. Pieces are
 * gathered before they are written, so a write error may show only at flush(), which must come
 * before the file is read or closed.
 */
#include "render/pdf_file_bytes.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>

#include "support/test_program.h"

namespace nytax::testing {
namespace {

TEST(PdfFileBytesTest, PiecesArriveWholeAndInOrder) {
  const std::filesystem::path folder = makeTempFolder();
  const int descriptor = ::open((folder / "OUT.PDF").c_str(), O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(descriptor, 0);
  render::PdfFileBytes bytes(descriptor);
  const render::PdfBytes out = bytes.receiver();
  std::string expected;
  // The pieces add up to 228,890 bytes, so order is checked over far more than a few small writes.
  for (int i = 0; i < 20000; ++i) {
    const std::string piece = std::to_string(i) + " 0 obj\n";
    ASSERT_TRUE(out(piece));
    expected += piece;
  }
  EXPECT_TRUE(bytes.flush());
  ::close(descriptor);
  std::ifstream in(folder / "OUT.PDF", std::ios::binary);
  EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == expected);
  std::filesystem::remove_all(folder);
}

TEST(PdfFileBytesTest, AFullDiskIsToldAndTakesNothingMore) {
  const int descriptor = ::open("/dev/full", O_WRONLY);
  ASSERT_GE(descriptor, 0);
  render::PdfFileBytes bytes(descriptor);
  const render::PdfBytes out = bytes.receiver();
  ASSERT_TRUE(out("%PDF-1.5\n"));  // gathered, not yet written
  EXPECT_FALSE(bytes.flush());
  EXPECT_EQ(bytes.error(), ENOSPC);
  // Once a write has failed, the receiver refuses further pieces.
  EXPECT_FALSE(out("more"));
  ::close(descriptor);
}

}  // namespace
}  // namespace nytax::testing
