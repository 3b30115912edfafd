#pragma once
// Writing the open return into a return file.
#include <string_view>

namespace nytax {
struct ReturnStore;

// Creates (or truncates) the file at the DOS path and writes the header, the carry block
// and every copy with its field records, making each copy current in turn. The file is
// flushed to the disk before it is closed. 1 on success; 0 after showing the message of
// the first failure (10, 6, 5, 11 or 28), with nothing written after it.
int writeReturnFile(ReturnStore& program, std::string_view path);

}  // namespace nytax
