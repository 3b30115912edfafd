#pragma once
// Writing the open return into a return file.
#include <string_view>

namespace nytax {
struct ReturnStore;

// Writes the header, the carry block and every copy with its field records, making each
// copy current in turn, into a new file that replaces the file at the DOS path once it is
// complete and on the disk. True on success; false after showing the message of the first
// failure (10, 6, 5, 11 or 28), with nothing written after it and the file at the path as
// it was. A folder or file the host refuses to write is message 11.
bool writeReturnFile(ReturnStore& returns, std::string_view path);

}  // namespace nytax
