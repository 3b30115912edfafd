#pragma once
// One print run on its way to a printer port: the bytes are kept in a private temporary
// file (mode 0600, removed with the spool) until the run ends and is delivered, so a
// delivery that fails can be tried again from the same bytes.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace nytax::platform {

class PrintSpool {
 public:
  // The file is made in `folder`, by default in the host's temporary folder.
  PrintSpool();
  explicit PrintSpool(const std::filesystem::path& folder);
  ~PrintSpool();
  PrintSpool(const PrintSpool&) = delete;
  PrintSpool& operator=(const PrintSpool&) = delete;

  void put(uint8_t byte);
  void put(std::string_view bytes);

  // Writes what is buffered into the file; false once any write of the spool has failed.
  bool flush();

  // Empty when the spool is sound; else why its file could not be made or written (a run
  // with a damaged spool is never delivered).
  const std::string& problem() const { return problem_; }
  uint64_t size() const { return written_ + buffer_.size(); }
  // The file, complete after flush().
  const std::filesystem::path& path() const { return path_; }
  int descriptor() const { return descriptor_; }

 private:
  void fail(const std::string& what);

  std::filesystem::path path_;
  int descriptor_ = -1;
  std::vector<uint8_t> buffer_;
  uint64_t written_ = 0;
  std::string problem_;
};

}  // namespace nytax::platform
