/*
 * Gathers printed cells by position until a feed, an overflow, a marker or finish() turns them
 * into a page. A second strike on an occupied position is merged into the cell there. An overflow
 * leaves a flag, so that a form feed arriving before anything new is printed adds no empty page.
 */
#include "print/stream_render_pages.h"

namespace nytax::print {
namespace {

// What overprinting leaves: an underscore and a character make the character underlined,
// the same character struck twice looks bold, otherwise the later character covers.
void overprint(PrintedCell& inked, const PrintedCell& cell) {
  inked.underline = inked.underline || cell.underline;
  if (cell.glyph == U'_' && inked.glyph != U'_') {
    inked.underline = true;
    return;
  }
  // The letter struck after the underscore goes on to replace the glyph below, so '_' then 'A'
  // ends like 'A' then '_'.
  if (inked.glyph == U'_' && cell.glyph != U'_') inked.underline = true;
  if (inked.glyph == cell.glyph) {
    inked.bold = true;
    return;
  }
  if (cell.glyph == U' ') return;
  inked.glyph = cell.glyph;
  inked.bold = inked.bold || cell.bold;
  inked.width = cell.width;
  inked.script = cell.script;
}

}  // namespace

void PageAssembler::place(const PrintedCell& cell) {
  // A plain blank leaves no ink, so it does not end the wait after an overflow either.
  if (cell.glyph == U' ' && !cell.underline) return;
  afterOverflow_ = false;
  const auto [position, inserted] = cells_.try_emplace({cell.y, cell.x}, cell);
  if (!inserted) overprint(position->second, cell);
}

void PageAssembler::feedPage() {
  if (afterOverflow_ && !currentStarted()) {
    afterOverflow_ = false;
    return;
  }
  endCurrent();
}

void PageAssembler::overflowPage() {
  endCurrent();
  // Set after endCurrent(), which clears the flag.
  afterOverflow_ = true;
}

void PageAssembler::ejectPrintedPage() {
  if (currentStarted()) endCurrent();
}

void PageAssembler::startMarkedPage(const std::string& marker) {
  if (currentStarted()) endCurrent();
  afterOverflow_ = false;
  marker_ = marker;
}

std::vector<RenderedPage> PageAssembler::finish() {
  if (currentStarted()) endCurrent();
  return std::move(pages_);
}

void PageAssembler::endCurrent() {
  RenderedPage page;
  page.marker = std::move(marker_);
  page.cells.reserve(cells_.size());
  for (const auto& entry : cells_) page.cells.push_back(entry.second);
  pages_.push_back(std::move(page));
  cells_.clear();
  // A moved-from string has no promised content, so it is emptied for the next page.
  marker_.clear();
  afterOverflow_ = false;
}

}  // namespace nytax::print
