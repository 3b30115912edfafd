/*
 * Answers where a run's output goes and whether its port can take it. The port is tested once
 * before printing; a user who goes on regardless meets the port's state again at delivery.
 */
#include "dialogs/printer_ready.h"

#include "forms/message_numbers.h"
#include "forms/options.h"
#include "print/print_return.h"
#include "ui/keyboard.h"
#include "ui/messages.h"
#include "ui/program.h"

namespace nytax {

bool printsIntoFile(const Program& program) { return printRunWritesFile(program.options); }

int printerPortNumber(const Program& program) {
  // The setting is a digit character: '2' gives 2.
  return program.options.printFlags[PRINTER_PORT] - '0';
}

int checkPrinterReady(Program& program) {
  if (printsIntoFile(program)) return 1;
  const platform::PortResult status =
      program.platform.printerPorts.status(printerPortNumber(program));
  if (status.ready) return 1;
  showMessage(program, MESSAGE_PRINTER_NOT_READY_BECAUSE, {status.problem});
  return readKey(program) == keys::ESC ? 0 : 1;
}

}  // namespace nytax
