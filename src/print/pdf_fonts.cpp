/*
 * Names the two font files and checks them before the PDF library sees them. pdfFontFiles only
 * puts paths together; fontFileProblem reads each file whole and tests its table directory. The
 * test covers the structure, not the glyphs or checksums.
 */
#include "print/pdf_fonts.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace nytax::print {
namespace {

constexpr size_t TABLE_DIRECTORY = 12;
constexpr size_t TABLE_RECORD = 16;

uint32_t bigEndian(const std::string& bytes, size_t at, size_t length) {
  uint32_t value = 0;
  // The cast keeps bytes from 0x80 up from being sign-extended into the higher bits. The bytes 01
  // 02 give 0x0102; more than 4 would overflow the value.
  for (size_t i = 0; i < length; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

// The sfnt header of a TrueType font, and every table it lists inside the file.
bool isTrueTypeFont(const std::string& bytes) {
  if (bytes.size() < TABLE_DIRECTORY) return false;
  const uint32_t version = bigEndian(bytes, 0, 4);
  if (version != 0x00010000 && version != 0x74727565) return false;  // 1.0 or "true"
  const size_t tables = bigEndian(bytes, 4, 2);
  // The whole directory must fit before its records are read: 10 tables need 12 + 10 * 16 = 172
  // bytes.
  if (tables == 0 || TABLE_DIRECTORY + tables * TABLE_RECORD > bytes.size()) return false;
  for (size_t table = 0; table < tables; ++table) {
    const size_t record = TABLE_DIRECTORY + table * TABLE_RECORD;
    // Offset and length are 32-bit fields; adding them in 64 bits keeps a huge pair from wrapping
    // round to a small sum that would pass.
    const uint64_t offset = bigEndian(bytes, record + 8, 4);
    const uint64_t length = bigEndian(bytes, record + 12, 4);
    if (offset + length > bytes.size()) return false;
  }
  return true;
}

std::string fileProblem(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return file.string() + ": " + std::strerror(errno);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return file.string() + ": " + std::strerror(errno);
  if (!isTrueTypeFont(bytes)) return file.string() + ": not a TrueType font";
  return "";
}

}  // namespace

PdfFontFiles pdfFontFiles(const platform::Environment& environment) {
  const std::optional<std::string> chosen = environment("NYTAX89_FONT_DIR");
  // An empty variable counts as unset.
  const std::filesystem::path folder =
      chosen && !chosen->empty() ? std::filesystem::path(*chosen) : NYTAX_FONT_DIR;
  return {folder / "DejaVuSansMono.ttf", folder / "DejaVuSansMono-Bold.ttf"};
}

std::string fontFileProblem(const PdfFontFiles& fonts) {
  std::string problem = fileProblem(fonts.regular);
  // The bold file is read only when the regular one has no problem.
  return problem.empty() ? fileProblem(fonts.bold) : problem;
}

}  // namespace nytax::print
