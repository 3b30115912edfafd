/*
 * Reads a source file and cuts it into numbered lines of words for the parsers. Lines that are
 * blank or hold only a comment are dropped, so a parser can read the first word of any line it
 * gets without a test.
 */
#include "samples/source_lines.h"

#include <fstream>
#include <sstream>

namespace nytax::samples {
namespace {

// Files are read in binary, so a carriage return before the line feed reaches this code and is
// treated as a blank.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

SourceLine splitLine(const SourceText& source, int number, const std::string& text) {
  SourceLine line;
  // Set before the words are read, since a fault in the middle of the line is reported with it.
  line.number = number;
  size_t at = 0;
  while (at < text.size()) {
    if (isBlank(text[at])) {
      ++at;
    } else if (text[at] == '#') {
      break;
    } else if (text[at] == '"') {
      const size_t end = text.find('"', at + 1);
      if (end == std::string::npos) source.fail(line, "a text in quotes is not closed");
      line.words.push_back({text.substr(at + 1, end - at - 1), true});
      at = end + 1;
    } else {
      // Only a blank or # ends a bare word: ab"c" stays one unquoted word, quotes included.
      size_t end = at;
      while (end < text.size() && !isBlank(text[end]) && text[end] != '#') ++end;
      line.words.push_back({text.substr(at, end - at), false});
      at = end;
    }
  }
  return line;
}

}  // namespace

void SourceText::fail(const SourceLine& line, const std::string& message) const {
  throw SampleError(file + ":" + std::to_string(line.number) + ": " + message);
}

SourceText splitSource(const std::string& file, const std::string& text) {
  SourceText source;
  source.file = file;
  std::istringstream in(text);
  std::string lineText;
  for (int number = 1; std::getline(in, lineText); ++number) {
    SourceLine line = splitLine(source, number, lineText);
    if (!line.words.empty()) source.lines.push_back(std::move(line));
  }
  return source;
}

SourceText readSource(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SampleError(path + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  return splitSource(path, text.str());
}

}  // namespace nytax::samples
