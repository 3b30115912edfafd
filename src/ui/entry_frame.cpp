/*
 * Redraws the form-entry surroundings, putting the key set in force first because the bar is drawn
 * from it.
 */
#include "ui/entry_frame.h"

#include "forms/main_screen_pages.h"
#include "forms/screen_definition.h"
#include "ui/function_key_sets.h"
#include "ui/key_bar.h"
#include "ui/page_display.h"
#include "ui/program.h"

namespace nytax {

void showEntryFrame(Program& program) {
  useKeySet(program, FORM_ENTRY_KEYS);
  drawKeyBar(program);
  selectFormType(program, FORM_MAIN_SCREEN);
  drawPage(program, FORM_MAIN_SCREEN, MAIN_FRAME_PAGE, true);
}

}  // namespace nytax
