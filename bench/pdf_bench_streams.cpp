// nytax89-pdf-bench-streams FOLDER: writes the print streams the whole-process PDF
// benchmarks (pdf_processes.sh) render: PAGES300.LDT, 300 pages of which every line is
// printed, and DENSE30M.LDT, the same pages over and over to 30 MB.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "dense_pages.h"

namespace {

constexpr size_t LARGE_STREAM_BYTES = 30u << 20;

bool write(const std::filesystem::path& file, const std::string& bytes, size_t atLeast) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  for (size_t written = 0; written < atLeast || written == 0; written += bytes.size()) out << bytes;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: nytax89-pdf-bench-streams FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::string pages = nytax::bench::denseStream(300);
  if (!write(folder / "PAGES300.LDT", pages, 0) ||
      !write(folder / "DENSE30M.LDT", pages, LARGE_STREAM_BYTES)) {
    std::fprintf(stderr, "nytax89-pdf-bench-streams: %s cannot be written\n", argv[1]);
    return 1;
  }
  return 0;
}
