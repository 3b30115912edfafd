// Printing a form copy: its layout file read byte by byte, plain bytes as text, bytes from
// 220 up as commands, and only the section of the chosen variant taking effect.
#include "print/print_copy.h"

#include <string>
#include <string_view>

#include "forms/byte_reader.h"
#include "platform/dos_files.h"
#include "print/current_copy.h"
#include "print/form_class.h"
#include "print/layout_commands.h"
#include "print/line_buffer.h"
#include "print/print_store.h"
#include "print/section_output.h"

namespace nytax {
namespace {

constexpr uint8_t SLASH = '/';

struct Layout {
  ByteReader& reader;
  int formType;
  int copyIndex;
  bool sectionFound = false;
};

// Names without a drive or folder are program data files: the current folder first, then
// the installed data folder.
int openLayoutFile(platform::DosFiles& files, std::string_view name, int& handle) {
  if (name.find_first_of(":\\/") == std::string_view::npos) {
    return files.openDataFile(name, handle);
  }
  return files.open(name, platform::OpenMode::Read, handle);
}

// Each copy starts on a blank line, whatever the copy before it left.
void startCopy(PrintRun& run) {
  blankLineBuffer(run);
  run.linePosition = 0;
  run.insertedCount = 0;
  run.underlineOn = false;
}

// After a "/": a second "/" makes a section marker, the section character and then the
// byte to handle; any other byte is that byte, after the "/" as a character. False when
// the layout ends first.
bool readAfterSlash(PrintStore& program, Layout& layout, uint8_t& byte) {
  PrintRun& run = program.print;
  if (!layout.reader.next(byte)) return false;
  if (byte != SLASH) {
    if (run.currentSection == run.layoutVariant) emitByte(program, SLASH);
    return true;
  }
  uint8_t section = 0;
  if (!layout.reader.next(section)) return false;
  run.currentSection = static_cast<char>(section);
  if (run.currentSection == run.layoutVariant) layout.sectionFound = true;
  return layout.reader.next(byte);
}

// Esc is looked for before every byte, so a long layout can be stopped at once.
int interpretLayout(PrintStore& program, Layout& layout) {
  PrintRun& run = program.print;
  uint8_t byte = 0;
  for (;;) {
    if (run.escapeAtPause || run.screen->escapePressed()) return PRINT_ESCAPE;
    if (!layout.reader.next(byte)) return PRINT_DONE;
    if (byte == SLASH && !readAfterSlash(program, layout, byte)) return PRINT_DONE;
    if (run.currentSection != run.layoutVariant) continue;
    if (byte >= FIRST_LAYOUT_COMMAND) {
      runLayoutCommand(program, layout.reader, layout.formType, layout.copyIndex, byte);
    } else {
      emitByte(program, byte);
    }
  }
}

std::string titleOf(const PrintStore& program, int formType) {
  const char* title = program.formTypes[formType].title;
  return title ? title : "";
}

int printLayoutFile(PrintStore& program, int copyIndex, const std::string& name) {
  PrintRun& run = program.print;
  platform::DosFiles& files = program.files();
  const int formType = program.copies[copyIndex].formType;
  int handle = -1;
  if (openLayoutFile(files, name, handle) != platform::DOS_OK) {
    run.screen->report("Print layout " + name + " not found for " + titleOf(program, formType));
    return PRINT_DONE;
  }
  ByteReader reader(files, handle);
  Layout layout{reader, formType, copyIndex};
  run.currentSection = NO_SECTION;
  run.escapeAtPause = false;
  const int result = interpretLayout(program, layout);
  if (run.sink != nullptr) run.sink->flush();
  files.close(handle);
  if (result == PRINT_DONE && !layout.sectionFound) {
    run.screen->report("Print layout " + name + " has no section " +
                       std::string(1, run.layoutVariant) + " for " + titleOf(program, formType));
  }
  return result;
}

}  // namespace

int printCopy(PrintStore& program, int copyIndex) {
  PrintRun& run = program.print;
  startCopy(run);
  const int formType = program.copies[copyIndex].formType;
  if (!makeCopyCurrent(program, copyIndex)) {
    run.screen->report("The screen definition of " + titleOf(program, formType) +
                       " is missing: the form is not printed");
    return PRINT_DONE;
  }
  run.layoutVariant = layoutVariantOf(program.options, run.formClass);
  return printLayoutFile(program, copyIndex, layoutFileName(program, formType, run.layoutVariant));
}

}  // namespace nytax
