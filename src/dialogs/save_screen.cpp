#include "dialogs/save_screen.h"

#include <array>
#include <string>
#include <string_view>

#include "dialogs/ask_replace.h"
#include "forms/main_screen_pages.h"
#include "forms/message_numbers.h"
#include "forms/message_texts.h"
#include "forms/screen_definition.h"
#include "platform/dos_names.h"
#include "returns/return_directory.h"
#include "returns/save_return.h"
#include "ui/entry_frame.h"
#include "ui/function_key_sets.h"
#include "ui/key_bar.h"
#include "ui/key_help.h"
#include "ui/menu_page.h"
#include "ui/page_binding.h"
#include "ui/page_display.h"
#include "ui/program.h"

namespace nytax {
namespace {

void drawSavePage(Program& program) {
  selectFormType(program, FORM_MAIN_SCREEN);
  drawKeyBar(program);
  drawPage(program, FORM_MAIN_SCREEN, MAIN_FRAME_PAGE, true);
  drawPage(program, FORM_MAIN_SCREEN, SAVE_PAGE, true);
}

// The return's file as the folder shows it, with the extension.
std::string savedFileName(const Program& program, std::string_view extension) {
  return platform::upperAscii(buildPath("", program.returnName.data(), extension));
}

// What the save wrote, for the form-entry screen to show once it is drawn again.
std::string savedMessage(const Program& program, bool keptBackup) {
  const std::string saved = savedFileName(program, ".NY9");
  if (!keptBackup) return messageText(MESSAGE_SAVED, {saved});
  return messageText(MESSAGE_SAVED_WITH_BACKUP, {saved, savedFileName(program, ".BAK")});
}

}  // namespace

int showSaveScreen(Program& program) {
  const std::array<char, 9> previousName = program.returnName;
  const std::array<char, 26> previousDescription = program.returnDescription;
  bindPageField(program, SAVE_PAGE, 0, program.returnName.data(), sizeof(program.returnName));
  bindPageField(program, SAVE_PAGE, 1, program.returnDescription.data(),
                sizeof(program.returnDescription));
  useKeySet(program, SAVE_RETURN_KEYS);
  for (;;) {
    drawSavePage(program);
    const KeyCode key = runMenuPage(program, FORM_MAIN_SCREEN, SAVE_PAGE);
    if (key == keys::F2 || key == '+') {
      char answer = 0;
      const ReplaceQuestion ask = [&program, &answer](ReturnStore&, const std::string& returnPath,
                                                      const std::string& backupPath) {
        answer = askReplace(program, returnPath, backupPath);
        return answer;
      };
      if (!saveReturn(program, ask)) {
        useKeySet(program, SAVE_RETURN_KEYS);
        continue;
      }
      showEntryFrame(program);
      program.ui.messageAfterRedraw = savedMessage(program, answer == REPLACE_KEEP_BACKUP);
      // A file the list does not show yet makes the list stale, whatever its name was.
      const std::string_view name(program.returnName.data(), program.returnName.size());
      if (program.returnName != previousName || !listHoldsName(program.returnDirectory, name)) {
        program.returnListStale = true;
      }
      return 1;
    }
    if (key == keys::ESC || key == keys::F10) {
      // Nothing was saved under what was typed: the return keeps its name and description.
      program.returnName = previousName;
      program.returnDescription = previousDescription;
      showEntryFrame(program);
      return 0;
    }
    if (key == keys::F1) showKeyHelp(program);
  }
}

}  // namespace nytax
