#include "print/printer_setup.h"

#include <cstdint>

namespace nytax {

std::string parsePrinterSetup(std::string_view setupText) {
  std::string bytes;
  bool numberMode = false;
  for (char c : setupText) {
    if (c == '\0') break;
    if (c == '\\') {
      bytes += '\0';
      numberMode = true;
    } else if (c == ' ') {
      numberMode = false;
    } else if (numberMode) {
      // Kept to a byte as it grows: a long number wraps rather than overflowing.
      const auto last = static_cast<uint8_t>(bytes.back());
      bytes.back() = static_cast<char>(static_cast<uint8_t>(last * 10 + (c - '0')));
    } else {
      bytes += c;
    }
  }
  if (!bytes.empty()) bytes += '\r';
  bytes = bytes.substr(0, bytes.find('\0'));
  if (bytes.size() > MAX_PRINTER_SETUP_BYTES) bytes.resize(MAX_PRINTER_SETUP_BYTES);
  return bytes;
}

}  // namespace nytax
