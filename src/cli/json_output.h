#pragma once
// JSON text written as it is made, into a buffer that reaches the stream in large pieces:
// objects, arrays, keys and values in document order. Indented, a member or element is on
// a line of its own, two blanks deeper than its container, keys written `"key": value`; on
// one line there are no blanks and no line breaks. An empty object or array is `{}` or `[]`.
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace nytax::cli {

class JsonOutput {
 public:
  JsonOutput(std::ostream& out, bool oneLine);
  // What is still buffered reaches the stream, the part of an unfinished document too.
  ~JsonOutput();
  JsonOutput(const JsonOutput&) = delete;
  JsonOutput& operator=(const JsonOutput&) = delete;

  // A new document at the top level.
  void startDocument();
  // Ends the document with a line break and writes out the buffer.
  void finishDocument();
  // Ends a document that cannot be finished with a line break, as far as it was written
  // and left unclosed, so that it is not taken for a whole one and the next document
  // stands on a line of its own.
  void abandonDocument();

  void beginObject();
  void endObject();
  void beginArray();
  void endArray();
  // The key of the next member of the innermost object; its value follows.
  void key(std::string_view name);

  // UTF-8 text, written through as it is but for the quote, the backslash and the control
  // characters, which are escaped.
  void string(std::string_view text);
  void number(int64_t value);
  void boolean(bool value);
  void null();

 private:
  void beforeValue();
  void nextItem();
  void open(char bracket);
  void close(char bracket);
  void lineBreak(size_t depth);
  void append(std::string_view text);
  void appendQuoted(std::string_view text);
  // Where the next `bytes` bytes go; the buffer is written out first when they do not fit.
  char* room(size_t bytes) {
    if (used_ + bytes > buffer_.size()) makeRoom(bytes);
    return buffer_.data() + used_;
  }
  void makeRoom(size_t bytes);
  void flush();

  std::ostream& out_;
  bool oneLine_;
  std::string buffer_;
  size_t used_ = 0;                // the bytes of the buffer that wait to be written
  std::vector<char> emptyLevels_;  // for each open container: nothing in it yet
  bool afterKey_ = false;
};

}  // namespace nytax::cli
