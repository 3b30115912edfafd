/*
 * Has the renderer fill a partial file and renames it over the final PDF once it succeeds. The
 * target name is worked out before rendering, so a bad run name costs no rendering. The renderer's
 * result and the placing result share one variable, so a failure of either ends in the same
 * cleanup.
 */
#include "platform/pdf_delivery.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "platform/dos_files.h"
#include "platform/dos_names.h"

namespace nytax::platform {
namespace {

// Blanks and NULs go wherever they stand, not only at the end: "TAX 89" becomes "TAX89".
std::string withoutBlanks(std::string_view text) {
  std::string kept;
  for (char c : text) {
    if (c != ' ' && c != '\0') kept += c;
  }
  return kept;
}

// A rename is durable only once the folder that holds the new name is on the disk.
void syncFolder(const std::filesystem::path& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The rename has already happened here, so a folder that cannot be opened does not turn the
  // delivery into a failure.
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

PortResult placeRendered(const std::filesystem::path& partial, const std::filesystem::path& pdf) {
  std::error_code error;
  // A renderer that reports success without leaving a file is caught here, before the rename can
  // touch an earlier PDF.
  if (!std::filesystem::is_regular_file(partial, error)) {
    return PortResult::notReady(pdf.string() + ": the renderer wrote no file");
  }
  std::filesystem::rename(partial, pdf, error);
  if (error) return PortResult::notReady(pdf.string() + ": " + error.message());
  syncFolder(pdf.parent_path());
  return PortResult::success();
}

}  // namespace

std::filesystem::path pdfFileFor(const std::filesystem::path& folder, std::string_view runName) {
  std::string dosName;
  if (normalizeDosName(withoutBlanks(runName), false, dosName) != DOS_OK) return {};
  // Without a dot, find gives npos and substr keeps the whole name; a normalized "TAX89.PRN" is
  // cut to "TAX89" and gives "TAX89.PDF".
  return folder / (dosName.substr(0, dosName.find('.')) + ".PDF");
}

PortResult deliverToPdf(const PrintSpool& spool, const std::filesystem::path& folder,
                        std::string_view runName, const PdfRenderer& renderer) {
  if (!renderer) return PortResult::notReady("pdf:" + folder.string() + ": no PDF renderer");
  const std::filesystem::path pdf = pdfFileFor(folder, runName);
  if (pdf.empty()) {
    return PortResult::notReady("pdf:" + folder.string() + ": invalid name \"" +
                                std::string(runName) + "\"");
  }
  // "TAX89.PDF" is rendered as ".TAX89.PDF.partial". Sharing the folder keeps both names on one
  // file system, which a rename needs.
  const std::filesystem::path partial = folder / ("." + pdf.filename().string() + ".partial");
  PortResult result = renderer(spool.path(), partial, pdf);
  if (result.ready) result = placeRendered(partial, pdf);
  std::error_code ignored;
  if (!result.ready) std::filesystem::remove(partial, ignored);
  return result;
}

}  // namespace nytax::platform
