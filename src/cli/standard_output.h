#pragma once
// Standard output through a large buffer written with write(2): what a command prints
// goes out as it is made, whatever its size, and the first write that fails is kept with
// its errno, so that a full disk or a closed reader is reported rather than passed over.
#include <memory>
#include <streambuf>

namespace nytax::cli {

class StandardOutput : public std::streambuf {
 public:
  StandardOutput();
  ~StandardOutput() override;
  StandardOutput(const StandardOutput&) = delete;
  StandardOutput& operator=(const StandardOutput&) = delete;

  // The errno of the first write that failed; 0 while every write has succeeded. After a
  // failure the stream refuses every later character.
  int error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  // Writes the buffer's bytes out; false (and error() set) when they cannot be.
  bool drain();

  std::unique_ptr<char[]> buffer_;
  int error_ = 0;
};

}  // namespace nytax::cli
