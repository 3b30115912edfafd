#pragma once
// A printer language read from a stream that arrives in blocks: each reader keeps where it
// is inside an escape sequence from one block to the next, so that a sequence split between
// two blocks means what it means in one.
#include <string_view>

namespace nytax::render {

class StreamReader {
 public:
  virtual ~StreamReader() = default;
  virtual void read(std::string_view bytes) = 0;
};

}  // namespace nytax::render
