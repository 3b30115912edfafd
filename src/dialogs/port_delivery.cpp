/*
 * Tries to hand a finished spool to the port chosen in the settings, repeating until the port
 * takes it or the user presses Esc. The same spool is used for each attempt, so nothing is printed
 * anew. When the port has a PDF file, its path is worked out once before the loop, and success
 * leaves a message for the next redraw instead of showing it at once.
 */
#include "dialogs/port_delivery.h"

#include <filesystem>
#include <string>

#include "dialogs/printer_ready.h"
#include "forms/message_numbers.h"
#include "forms/message_texts.h"
#include "ui/keyboard.h"
#include "ui/messages.h"
#include "ui/program.h"
#include "ui/screen.h"

namespace nytax {

namespace {

// What a "pdf:" port wrote, for the screen the user goes back to.
void tellPdfWritten(Program& program, const std::filesystem::path& pdf, bool replaced) {
  const std::string name = pdf.filename().string() + (replaced ? " (replaced)" : "");
  program.ui.messageAfterRedraw = messageText(MESSAGE_PRINTED, {name});
}

}  // namespace

bool deliverToPrinter(Program& program, platform::PrintSpool& spool, std::string_view runName) {
  const platform::PrinterPorts& ports = program.platform.printerPorts;
  const int port = printerPortNumber(program);
  const std::filesystem::path pdf = ports.pdfFileOf(port, runName);
  for (;;) {
    std::error_code ignored;
    // Asked before delivery, since afterwards the file would exist in either case. The error code
    // overload reports a failed lookup as false instead of throwing.
    const bool replacing = !pdf.empty() && std::filesystem::exists(pdf, ignored);
    const platform::PortResult result = ports.deliver(port, spool, runName);
    if (result.ready) {
      if (!pdf.empty()) tellPdfWritten(program, pdf, replacing);
      return true;
    }
    showMessage(program, MESSAGE_PRINTER_NOT_READY_BECAUSE, {result.problem});
    if (readKey(program) == keys::ESC) return false;
    clearMessageArea(program);
  }
}

}  // namespace nytax
