/*
 * Carries the notices of the lower layers to the status row. Numbered messages are passed on to
 * the message functions, while progress and work notices are written here in the bright message
 * colour and flushed at once, so that they are visible while the long step runs. endWork blanks
 * the area that beginWork filled.
 */
#include "ui/screen_notices.h"

#include "forms/message_texts.h"
#include "ui/messages.h"
#include "ui/program.h"
#include "ui/screen.h"

namespace nytax {
namespace {

// The notice stands where the result line stands, which it covers while it shows.
constexpr int NOTICE_LAST_COLUMN = 54;

void clearNoticeArea(Program& program) {
  // Fills with the attribute the caller has just set: the message colour when work begins, the
  // blank one when it ends.
  clearWindow(program, STATUS_ROW, 1, STATUS_ROW, NOTICE_LAST_COLUMN);
}

}  // namespace

void ScreenNotices::showMessage(int number) { nytax::showMessage(program, number); }

void ScreenNotices::showMessage(int number, std::string_view filler) {
  nytax::showMessage(program, number, {filler});
}

void ScreenNotices::showProgress(const char* text) {
  program.screen.currentAttribute = attribute(program, ATTR_MESSAGE) | BRIGHT;
  putText(program, STATUS_ROW, MESSAGE_FIRST_COLUMN, text);
  flushScreen(program);
}

void ScreenNotices::beginWork(const char* text) {
  program.screen.currentAttribute = attribute(program, ATTR_MESSAGE) | BRIGHT;
  clearNoticeArea(program);
  putText(program, STATUS_ROW, 4, text);
  flushScreen(program);
}

void ScreenNotices::endWork() {
  program.screen.currentAttribute = blankAttribute(program);
  clearNoticeArea(program);
}

}  // namespace nytax
