#pragma once
// The pages of a stream being rendered: cells as the print head leaves them, with the
// marks of overprinting kept (an underscore printed over a character underlines it, the
// same character printed twice is bold), and the rules of when a page counts as printed.
// Each page is handed on as it ends; only the page being printed is kept.
#include <map>
#include <string>
#include <vector>

#include "render/stream_render.h"

namespace nytax::render {

class PageAssembler {
 public:
  explicit PageAssembler(PageHandler onPage) : onPage_(std::move(onPage)) {}

  // Ink at the cell's position: a character, or an underlined blank (a blank that is not
  // underlined leaves none, and is not placed).
  void place(const PrintedCell& cell);

  // A form feed: the page ends even when it is blank, as the paper is ejected; but one
  // that follows a page ended by running past its foot adds no blank page.
  void feedPage();
  // The print head ran past the foot of the page.
  void overflowPage();
  // A printer reset ejects the page only when something was printed on it.
  void ejectPrintedPage();
  // A page-file marker starts a page; one already started (printed or marked) ends first.
  void startMarkedPage(const std::string& marker);

  // The end of the stream: the page in progress is handed on when anything was printed or
  // marked on it, so that a stream that fed or printed anything has at least one page.
  void finish();

 private:
  bool currentStarted() const { return !lines_.empty() || !marker_.empty(); }
  void endCurrent();

  // Each line's cells by x. A line is mostly printed from left to right, so a cell mostly
  // goes at the end of its line.
  std::map<int32_t, std::vector<PrintedCell>> lines_;
  // The emptied lines of the pages before, whose room the next lines take.
  std::vector<std::vector<PrintedCell>> spareLines_;
  // The line printed last, which the next cell mostly goes on.
  int32_t lastY_ = 0;
  std::vector<PrintedCell>* lastLine_ = nullptr;
  std::string marker_;
  bool afterOverflow_ = false;
  PageHandler onPage_;
};

}  // namespace nytax::render
