/*
 * Gathers printed cells into lines kept by y, each sorted by x, and hands them on as one page, top
 * line first. place() fills lines_, while the other public calls decide by currentStarted() and
 * afterOverflow_ whether endCurrent() runs. endCurrent() passes the page to onPage_ and leaves the
 * assembler empty for the next one.
 */
#include "render/stream_render_pages.h"

#include <algorithm>

namespace nytax::render {
namespace {

// What overprinting leaves: an underscore and a character make the character underlined,
// the same character struck twice looks bold, otherwise the later character covers.
void overprint(PrintedCell& inked, const PrintedCell& cell) {
  inked.underline = inked.underline || cell.underline;
  if (cell.glyph == U'_' && inked.glyph != U'_') {
    inked.underline = true;
    return;
  }
  // Tested before the glyph is replaced below: "_" then "A" ends as an underlined "A", the same as
  // "A" then "_".
  if (inked.glyph == U'_' && cell.glyph != U'_') inked.underline = true;
  if (inked.glyph == cell.glyph) {
    inked.bold = true;
    return;
  }
  // A blank's underline was already merged at the top, so the character under it stays.
  if (cell.glyph == U' ') return;
  inked.glyph = cell.glyph;
  inked.bold = inked.bold || cell.bold;
  inked.width = cell.width;
  inked.script = cell.script;
}

}  // namespace

void PageAssembler::place(const PrintedCell& cell) {
  afterOverflow_ = false;
  if (lastLine_ == nullptr || lastY_ != cell.y) {
    const auto [line, added] = lines_.try_emplace(cell.y);
    // Only a line new to the map takes a spare vector; an existing one would lose its cells.
    if (added && !spareLines_.empty()) {
      line->second = std::move(spareLines_.back());
      spareLines_.pop_back();
    }
    lastLine_ = &line->second;
    lastY_ = cell.y;
  }
  std::vector<PrintedCell>& line = *lastLine_;
  // Strictly less, so a cell at the last x goes on to the search and is overprinted, not added
  // twice.
  if (line.empty() || line.back().x < cell.x) {
    line.push_back(cell);
    return;
  }
  const auto position =
      std::lower_bound(line.begin(), line.end(), cell.x,
                       [](const PrintedCell& inked, int32_t x) { return inked.x < x; });
  if (position != line.end() && position->x == cell.x) {
    overprint(*position, cell);
  } else {
    line.insert(position, cell);
  }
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

void PageAssembler::finish() {
  if (currentStarted()) endCurrent();
}

void PageAssembler::endCurrent() {
  RenderedPage page;
  page.marker = std::move(marker_);
  size_t cells = 0;
  for (const auto& [y, line] : lines_) cells += line.size();
  page.cells.reserve(cells);
  for (auto& [y, line] : lines_) {
    page.cells.insert(page.cells.end(), line.begin(), line.end());
    line.clear();
    spareLines_.push_back(std::move(line));
  }
  lines_.clear();
  // Clearing the map destroyed the vector this pointed to; kept, it would be written to by a next
  // cell at the same y.
  lastLine_ = nullptr;
  marker_.clear();
  afterOverflow_ = false;
  onPage_(std::move(page));
}

}  // namespace nytax::render
