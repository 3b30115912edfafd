#pragma once
// Everything the program reaches outside itself: the console (screen, keyboard, clock),
// the files, memory, the keyboard flags and the printer ports.
#include <cstdint>
#include <memory>

#include "platform/console.h"
#include "platform/dos_files.h"
#include "platform/printer_ports.h"
#include "platform/video.h"

namespace nytax::platform {

struct Platform {
  Platform(Console& console, std::unique_ptr<DosFiles> files)
      : console(console),
        files(std::move(files)),
        printerPorts(this->files->driveMap(), this->files->environment()) {}

  Console& console;
  Video video;
  std::unique_ptr<DosFiles> files;

  // The largest free memory block DOS would report, in 16-byte paragraphs
  // (NYTAX89_MEMORY in the program; tests lower it).
  uint32_t largestFreeParagraphs = 0xFFFF;

  // The BIOS keyboard shift-state word and keyboard flag byte. A terminal cannot report
  // Caps Lock and Num Lock, so the program's own changes (the calculator's Num Lock) are
  // what these show.
  uint16_t shiftState = 0;
  uint8_t keyboardFlags = 0;

  // The parallel printer ports; printerPorts.count() is what the BIOS equipment list
  // reports (0 to 3, LPT1 alone by default).
  PrinterPorts printerPorts;
};

}  // namespace nytax::platform
