/*
 * Recognizes the program's own files by name alone, without touching the disk, so the answer is
 * the same whether or not the file exists.
 */
#include "platform/program_files.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

namespace nytax::platform {
namespace {

// Entries must be upper case with their dot, because the extension is compared in that form.
constexpr std::array<std::string_view, 6> PROGRAM_EXTENSIONS = {".NY9", ".BAK", ".SAV",
                                                                ".R89", ".S89", ".P89"};
constexpr std::string_view OPTIONS_FILE_NAME = "RO89.OPT";

std::string upperCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

bool isProgramFileName(const std::filesystem::path& name) {
  if (upperCase(name.filename().string()) == OPTIONS_FILE_NAME) return true;
  // Only the last extension counts: "tax.ny9" matches, "tax.ny9.txt" does not.
  const std::string extension = upperCase(name.extension().string());
  return std::find(PROGRAM_EXTENSIONS.begin(), PROGRAM_EXTENSIONS.end(), extension) !=
         PROGRAM_EXTENSIONS.end();
}

}  // namespace nytax::platform
