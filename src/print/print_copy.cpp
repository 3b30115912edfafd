// Printing a form copy: its layout file read byte by byte, plain bytes as text, bytes from
// 220 up as commands, and only the section of the chosen variant taking effect.
#include "print/print_copy.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "forms/byte_reader.h"
#include "platform/dos_files.h"
#include "platform/regular_file.h"
#include "print/current_copy.h"
#include "print/form_class.h"
#include "print/layout_commands.h"
#include "print/line_buffer.h"
#include "print/print_store.h"
#include "print/section_output.h"

namespace nytax {
namespace {

constexpr uint8_t SLASH = '/';

// No layout comes near this size; a file larger than it is no layout.
constexpr uint64_t LAYOUT_SIZE_LIMIT = uint64_t{1} << 20;

struct Layout {
  ByteReader& reader;
  int formType;
  int copyIndex;
  bool sectionFound = false;
  bool anyByte = false;
  // The layout ended inside a command's arguments or a section marker.
  bool cutShort = false;
};

// Names without a drive or folder are program data files: the current folder first, then
// the installed data folder. Only a regular file is opened, so that a pipe or a device in
// a layout's place cannot hold the run.
int openLayoutFile(platform::DosFiles& files, std::string_view name, int& handle,
                   platform::RegularFileFault& fault) {
  if (name.find_first_of(":\\/") == std::string_view::npos) {
    return files.openRegularDataFile(name, LAYOUT_SIZE_LIMIT, handle, fault);
  }
  return files.openRegular(name, LAYOUT_SIZE_LIMIT, handle, fault);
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
bool readAfterSlash(PrintStore& print, Layout& layout, uint8_t& byte) {
  PrintRun& run = print.run;
  if (!layout.reader.next(byte)) return false;
  if (byte != SLASH) {
    if (run.currentSection == run.layoutVariant) emitByte(print, SLASH);
    return true;
  }
  uint8_t section = 0;
  if (!layout.reader.next(section)) {
    layout.cutShort = true;
    return false;
  }
  run.currentSection = static_cast<char>(section);
  if (run.currentSection == run.layoutVariant) layout.sectionFound = true;
  return layout.reader.next(byte);
}

// Esc is looked for before every byte, so a long layout can be stopped at once.
int interpretLayout(PrintStore& print, Layout& layout) {
  PrintRun& run = print.run;
  uint8_t byte = 0;
  for (;;) {
    if (run.escapeAtPause || run.screen->escapePressed()) return PRINT_ESCAPE;
    if (!layout.reader.next(byte)) return PRINT_DONE;
    layout.anyByte = true;
    if (byte == SLASH && !readAfterSlash(print, layout, byte)) return PRINT_DONE;
    if (run.currentSection != run.layoutVariant) continue;
    if (byte >= FIRST_LAYOUT_COMMAND) {
      if (!runLayoutCommand(print, layout.reader, layout.formType, layout.copyIndex, byte)) {
        layout.cutShort = true;
        return PRINT_DONE;
      }
    } else {
      emitByte(print, byte);
    }
  }
}

std::string titleOf(const PrintStore& print, int formType) {
  const char* title = print.formTypes[formType].title;
  return title ? title : "";
}

// A variant as a message shows it: its character, or its code when it has no character
// to show (a setting that was never made).
std::string variantText(char variant) {
  const auto code = static_cast<unsigned char>(variant);
  if (code > ' ' && code < 127) return std::string(1, variant);
  return "of code " + std::to_string(code);
}

// Tells the screen what kept the copy from printing; the copy counts as left out.
int leaveOut(PrintStore& print, const std::string& message) {
  print.run.screen->report(message);
  ++print.run.copiesLeftOut;
  return PRINT_DONE;
}

std::string openFailure(const std::string& name, const std::string& title, int error,
                        platform::RegularFileFault fault) {
  const std::string layout = "Print layout " + name;
  if (error == platform::DOS_FILE_NOT_FOUND || error == platform::DOS_PATH_NOT_FOUND) {
    return layout + " not found for " + title;
  }
  if (fault == platform::RegularFileFault::NOT_REGULAR) {
    return layout + " for " + title + ": not a regular file";
  }
  if (fault == platform::RegularFileFault::TOO_LARGE) {
    return layout + " for " + title + ": larger than " + std::to_string(LAYOUT_SIZE_LIMIT) +
           " bytes";
  }
  return layout + " for " + title + ": cannot be opened";
}

// What is wrong with a layout read to its end, or nothing.
std::string layoutFault(const PrintRun& run, const Layout& layout, const std::string& name,
                        const std::string& title) {
  const std::string forForm = "Print layout " + name + " for " + title + ": ";
  if (layout.reader.failed()) return forForm + "cannot be read";
  if (!layout.anyByte) return forForm + "empty";
  if (layout.cutShort) return forForm + "damaged, it ends inside a command";
  if (!layout.sectionFound) {
    return "Print layout " + name + " has no section " + variantText(run.layoutVariant) + " for " +
           title;
  }
  return "";
}

int printLayoutFile(PrintStore& print, int copyIndex, const std::string& name) {
  PrintRun& run = print.run;
  platform::DosFiles& files = print.files();
  const int formType = print.copies[copyIndex].formType;
  int handle = -1;
  platform::RegularFileFault fault = platform::RegularFileFault::NONE;
  if (const int error = openLayoutFile(files, name, handle, fault); error != platform::DOS_OK) {
    return leaveOut(print, openFailure(name, titleOf(print, formType), error, fault));
  }
  ByteReader reader(files, handle);
  Layout layout{reader, formType, copyIndex};
  run.currentSection = NO_SECTION;
  run.escapeAtPause = false;
  const int result = interpretLayout(print, layout);
  if (run.sink != nullptr) run.sink->flush();
  files.close(handle);
  if (result != PRINT_DONE) return result;
  if (const std::string fault = layoutFault(run, layout, name, titleOf(print, formType));
      !fault.empty()) {
    return leaveOut(print, fault);
  }
  ++run.copiesPrinted;
  return result;
}

}  // namespace

int printCopy(PrintStore& print, int copyIndex) {
  PrintRun& run = print.run;
  startCopy(run);
  const int formType = print.copies[copyIndex].formType;
  if (!makeCopyCurrent(print, copyIndex)) {
    return leaveOut(print, "The screen definition of " + titleOf(print, formType) +
                               " is missing: the form is not printed");
  }
  run.layoutVariant = layoutVariantOf(print.options, run.formClass);
  return printLayoutFile(print, copyIndex, layoutFileName(print, formType, run.layoutVariant));
}

}  // namespace nytax
