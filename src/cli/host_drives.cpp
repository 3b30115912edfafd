/*
 * Gives host folders drive letters and makes the file layer see them as environment variables. map
 * records a folder under a free letter, and lookup answers for that letter's variable from the
 * record before it asks the real environment. The environment handed out reads the live table, so
 * folders mapped after it was handed out are found too.
 */
#include "cli/host_drives.h"

#include <stdexcept>

namespace nytax::cli {
namespace {

constexpr const char* DRIVE_VARIABLE = "NYTAX89_DRIVE_";
// C is the folder the program was started in; A and B stay for the user's diskettes.
constexpr char LOWEST_FREE_LETTER = 'D';
constexpr char HIGHEST_LETTER = 'Z';

std::string driveVariable(char letter) { return DRIVE_VARIABLE + std::string(1, letter); }

}  // namespace

HostDrives::HostDrives(platform::Environment environment) : environment_(std::move(environment)) {}

char HostDrives::map(const std::filesystem::path& folder) {
  const std::string text = folder.string();
  for (const auto& [letter, mappedFolder] : mapped_) {
    // Folders are compared as text, so two spellings of one folder take two letters.
    if (mappedFolder == text) return letter;
  }
  for (char letter = HIGHEST_LETTER; letter >= LOWEST_FREE_LETTER; --letter) {
    if (mapped_.count(letter) != 0) continue;
    auto taken = environment_ ? environment_(driveVariable(letter)) : std::nullopt;
    // A variable set to nothing leaves its letter free. With only Z's variable filled, the first
    // folder gets Y.
    if (taken && !taken->empty()) continue;
    mapped_[letter] = text;
    return letter;
  }
  throw std::runtime_error("no drive letter is left for " + text);
}

platform::Environment HostDrives::environment() const {
  return [this](const std::string& name) { return lookup(name); };
}

std::optional<std::string> HostDrives::lookup(const std::string& name) const {
  for (const auto& [letter, folder] : mapped_) {
    if (name == driveVariable(letter)) return folder;
  }
  return environment_ ? environment_(name) : std::nullopt;
}

}  // namespace nytax::cli
