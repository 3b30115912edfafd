/*
 * Names the first line on the too-large list in a message, and shows nothing when the list is
 * empty.
 */
#include "ui/too_large_message.h"

#include "forms/message_numbers.h"
#include "ui/messages.h"
#include "ui/program.h"

namespace nytax {

void showTooLargeMessage(Program& program, int shownCopy) {
  const std::vector<TooLargeLine>& lines = program.tooLargeLines.lines();
  if (lines.empty()) return;
  showMessage(program, MESSAGE_TOO_LARGE_TO_COMPUTE,
              {lineScreenName(program, lines.front(), shownCopy)});
}

}  // namespace nytax
