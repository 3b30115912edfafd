#pragma once
// The field reference for people who script returns: every form's pages and field rows
// (row, line label, caption, kind, width, computed or not, supporting form) as Markdown,
// written from the screen sources so that it always matches the shipped forms.
#include <string>
#include <string_view>
#include <vector>

#include "screens/screen_source.h"

namespace nytax::screens {

// A form of the catalogue: its type (the catalogue line), base name and title.
struct CatalogueEntry {
  int type = 0;
  std::string baseName;
  std::string title;
};

// The entries of a catalogue text, one per line ("BASE,TITLE,...").
std::vector<CatalogueEntry> parseCatalogueEntries(std::string_view text);

// The caption of a field: the texts left of it on its row back to the field before it,
// without dot leaders, the "C" mark or the field's line label; the caption of the field
// before it on the row when those are only leaders (a description and its amount).
std::string fieldCaption(const SourcePage& page, const SourceField& field);

// The reference of the forms 1 to 13 among `sources`, in form-type order.
std::string writeFieldReference(const std::vector<ScreenSource>& sources,
                                const std::vector<CatalogueEntry>& catalogue);

}  // namespace nytax::screens
