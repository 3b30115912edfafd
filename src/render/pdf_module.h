#pragma once
// The PDF writer module (pdf_module_interface.h): found from the running program's own
// folder, as the forms are, opened when the first PDF document is made and kept open for
// the rest of the process.
#include <filesystem>
#include <string>

#include "render/pdf_module_interface.h"

namespace nytax::render {

struct PdfModuleLoad {
  const Nytax89PdfModule* table = nullptr;
  std::string failure;  // why there is no table: the system's words for the file
};

// The module of pdfModuleFile(), opened on the first call.
const PdfModuleLoad& pdfModule();

// The module in `file`, opened now.
PdfModuleLoad openPdfModule(const std::filesystem::path& file);

// lib/nytax89/nytax89-pdf.so of the installation the program runs from (bin/ and lib/
// under one prefix), or of the build folder it was built in (the program in the folder
// itself); the configured installation's when the program was moved away from both.
std::filesystem::path pdfModuleFile();

}  // namespace nytax::render
