#include "dialogs/return_print_run.h"

#include <string>

#include "dialogs/output_guard_screen.h"
#include "dialogs/port_delivery.h"
#include "dialogs/print_selection.h"
#include "dialogs/printer_ready.h"
#include "dialogs/spool_sink.h"
#include "forms/message_numbers.h"
#include "forms/message_texts.h"
#include "forms/screen_definition.h"
#include "platform/dos_files.h"
#include "print/file_sink.h"
#include "print/print_return.h"
#include "ui/messages.h"
#include "ui/program.h"
#include "ui/screen.h"
#include "ui/screen_print_screen.h"

namespace nytax {
namespace {

// Prints the run into `sink`, with the progress on the screen; the run stops at its next
// check for Esc once the sink has failed. The sink is flushed and detached afterwards.
template <typename Sink>
int printInto(Program& program, Sink& sink) {
  ScreenPrintScreen screen(program);
  OutputGuardScreen guard(screen, [&sink] { return sink.failed(); });
  program.run.sink = &sink;
  program.run.screen = &guard;
  clearWorkArea(program);
  const int result = printReturn(program);
  sink.flush();
  program.run.sink = nullptr;
  program.run.screen = &program.run.quietScreen;
  return result;
}

int failed(Program& program, int message) {
  showMessage(program, message);
  return PRINT_FAILED;
}

int printIntoFile(Program& program, std::string_view runName) {
  platform::DosFiles& files = program.files();
  const std::string path = buildPath(program.options.returnsPath.data(), runName, ".LDT");
  files.criticalErrorCode = platform::NO_CRITICAL_ERROR;
  int handle = -1;
  if (files.create(path, handle) != platform::DOS_OK) {
    const bool driveError = files.criticalErrorCode != platform::NO_CRITICAL_ERROR;
    return failed(program, driveError ? MESSAGE_DISK_DRIVE_ERROR : MESSAGE_CANT_WRITE_RETURN);
  }
  bool sinkFailed = false;
  int result = PRINT_DONE;
  {
    FileSink sink(files, handle);
    result = printInto(program, sink);
    sinkFailed = sink.failed();
  }
  files.close(handle);
  if (sinkFailed) return failed(program, MESSAGE_DISK_FULL);
  // Told on the screen the user goes back to.
  if (result == PRINT_DONE) {
    program.ui.messageAfterRedraw = messageText(MESSAGE_PRINTED, {buildPath("", runName, ".LDT")});
  }
  return result;
}

int printToPort(Program& program, std::string_view runName) {
  platform::PrintSpool spool;
  SpoolSink sink(spool);
  const int result = printInto(program, sink);
  // Tested before the Esc result, because the guard reports a failed sink as Esc and the two would
  // otherwise be confused.
  if (sink.failed()) return failed(program, MESSAGE_DISK_FULL);
  // A run the user stopped is not handed to the printer half done.
  if (result == PRINT_ESCAPE) return result;
  // Giving up at the port counts as Esc, which also ends a batch from the menu.
  return deliverToPrinter(program, spool, runName) ? result : PRINT_ESCAPE;
}

}  // namespace

int printOpenReturn(Program& program, std::string_view runName) {
  showMessage(program, MESSAGE_LOADING);
  if (choosePrintedCopies(program) != 1) return PRINT_ESCAPE;
  clearMessageArea(program);
  return printsIntoFile(program) ? printIntoFile(program, runName) : printToPort(program, runName);
}

}  // namespace nytax
