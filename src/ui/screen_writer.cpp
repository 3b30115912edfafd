/*
 * Writes a text character by character, in the attribute that the caller's function returns for
 * its part.
 */
#include "ui/screen_writer.h"

#include "ui/program.h"
#include "ui/screen.h"

namespace nytax {

void ProgramScreenWriter::write(int row, int column, std::string_view text, ScreenPart part) {
  program_.screen.currentAttribute = attributes_(part);
  for (const char c : text) putChar(program_, row, column++, static_cast<uint8_t>(c));
}

}  // namespace nytax
