/*
 * Reads and writes files whole as raw bytes and prints diagnostics, with each function returning
 * whether the caller may go on.
 */
#include "screens/tool_files.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

namespace nytax::screens {

// contents is left as it was when the file cannot be opened.
bool readWholeFile(const std::string& path, std::string& contents) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << path << ": cannot be read\n";
    return false;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  contents = buffer.str();
  return true;
}

bool writeWholeFile(const std::string& path, const std::string& bytes) {
  // Being in the same directory as the target, the temporary file can be renamed without crossing
  // file systems.
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();  // what is still buffered is written here, and may fail here
    // The stream keeps its failed state, so this one test covers the open, the write and the
    // close.
    if (!out) {
      std::cerr << path << ": cannot be written\n";
      std::remove(temporary.c_str());
      return false;
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::cerr << path << ": cannot be written\n";
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

bool reportDiagnostics(const std::vector<Diagnostic>& errors) {
  for (const Diagnostic& d : errors) std::cerr << formatDiagnostic(d) << "\n";
  return errors.empty();
}

}  // namespace nytax::screens
