#pragma once
// A finished file put in place in one step: written beside its final name, flushed to the
// disk and renamed over it, so that the name never holds half a document.
#include <filesystem>
#include <string>
#include <string_view>

namespace nytax::print {

// "PATH: what the system says" when the file cannot be written, empty when it was.
std::string writeFileInOneStep(const std::filesystem::path& path, std::string_view bytes);

}  // namespace nytax::print
