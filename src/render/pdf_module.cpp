#include "render/pdf_module.h"

#include <dlfcn.h>

#include <system_error>

namespace nytax::render {
namespace {

std::string interfaceMismatch(const std::filesystem::path& file, uint32_t version) {
  return file.string() + ": interface version " + std::to_string(version) + ", the program needs " +
         std::to_string(NYTAX89_PDF_INTERFACE_VERSION);
}

}  // namespace

PdfModuleLoad openPdfModule(const std::filesystem::path& file) {
  PdfModuleLoad load;
  // The module binds its own symbols as it is opened (it is linked with -z now), so that
  // a module that does not fit the program is told here; the libraries it brings bind
  // theirs as they are first called, for most of what they hold is never called.
  void* handle = ::dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* reason = ::dlerror();
    load.failure = reason != nullptr ? reason : file.string() + ": cannot be opened";
    return load;
  }
  const auto entry =
      reinterpret_cast<Nytax89PdfModuleEntry>(::dlsym(handle, NYTAX89_PDF_MODULE_ENTRY));
  const Nytax89PdfModule* table = entry != nullptr ? entry() : nullptr;
  if (table == nullptr) {
    load.failure = file.string() + ": no " + NYTAX89_PDF_MODULE_ENTRY + " in it";
  } else if (table->interfaceVersion != NYTAX89_PDF_INTERFACE_VERSION) {
    load.failure = interfaceMismatch(file, table->interfaceVersion);
  } else {
    load.table = table;
    return load;  // open for the rest of the process
  }
  ::dlclose(handle);
  return load;
}

const PdfModuleLoad& pdfModule() {
  static const PdfModuleLoad load = openPdfModule(pdfModuleFile());
  return load;
}

std::filesystem::path pdfModuleFile() {
  std::filesystem::path configured =
      std::filesystem::path(NYTAX_PDF_MODULE_DIR) / NYTAX_PDF_MODULE_NAME;
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return configured;
  const std::filesystem::path folder = program.parent_path();
  std::filesystem::path installed =
      (folder / NYTAX_PDF_MODULE_FROM_PROGRAM / NYTAX_PDF_MODULE_NAME).lexically_normal();
  for (const std::filesystem::path& candidate :
       {installed, folder / NYTAX_PDF_MODULE_FROM_BUILD_PROGRAM / NYTAX_PDF_MODULE_NAME,
        configured}) {
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return installed;
}

}  // namespace nytax::render
