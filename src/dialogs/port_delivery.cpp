/*
 * Hands a finished spool to the configured printer port, offering the same spool again after each
 * key until the port takes it or Esc gives it up.
 */
#include "dialogs/port_delivery.h"

#include "dialogs/printer_ready.h"
#include "forms/message_numbers.h"
#include "program.h"
#include "ui/keyboard.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace nytax {

bool deliverToPrinter(Program& program, platform::PrintSpool& spool, std::string_view runName) {
  const platform::PrinterPorts& ports = program.platform.printerPorts;
  for (;;) {
    // The port number is read from the settings on each attempt, and the spool is passed
    // unchanged.
    if (ports.deliver(printerPortNumber(program), spool, runName).ready) return true;
    showMessage(program, MESSAGE_PRINTER_NOT_READY);
    if (readKey(program) == keys::ESC) return false;
    clearMessageArea(program);
  }
}

}  // namespace nytax
