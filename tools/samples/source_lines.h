#pragma once
// The sample sources are line oriented: words separated by blanks, a text in double quotes
// as one word, and "#" starting a comment outside quotes. Every fault names the source and
// its line.
#include <stdexcept>
#include <string>
#include <vector>

namespace nytax::samples {

// A fault in a sample source, or in turning it into a file, as "file:line: message".
class SampleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SourceWord {
  std::string text;     // without the quotes of a quoted word
  bool quoted = false;  // written in double quotes
};

struct SourceLine {
  int number = 0;  // 1-based
  std::vector<SourceWord> words;
};

// The source's file name (for messages) with its lines that hold words.
struct SourceText {
  std::string file;
  std::vector<SourceLine> lines;

  // A SampleError at the line.
  [[noreturn]] void fail(const SourceLine& line, const std::string& message) const;
};

// Splits the text into lines of words; an unterminated quote fails.
SourceText splitSource(const std::string& file, const std::string& text);

// Reads the whole file; a file that cannot be read fails.
SourceText readSource(const std::string& path);

}  // namespace nytax::samples
