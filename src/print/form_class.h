#pragma once
// Which layout variant a form prints in, and the layout file that holds it.
#include <string>
#include <string_view>

namespace nytax {
struct Options;
struct PrintStore;

// Records the class of the form type about to print; always 1.
int setFormClass(PrintStore& print, int formType);
char formClassOf(int formType);
// The variant the settings choose for a form class.
char layoutVariantOf(const Options& options, char formClass);
// "DOT" for variant 3, "HP" for variant 4, nothing for the line-composed variants.
std::string_view layoutPrefixOf(char variant);
// The layout file of a form type for a variant: prefix, catalogue file name, ".P89".
std::string layoutFileName(const PrintStore& print, int formType, char variant);

}  // namespace nytax
