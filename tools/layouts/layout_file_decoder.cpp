/*
 * Rebuilds a layout source from the bytes of a compiled print layout. A loop handles one marker,
 * command or text byte at a time at the current offset and adds the result to the section, page
 * and line being read, until the bytes end or a fault stops it. Lines are found in two ways: in
 * ordinary sections by counting end-of-line commands, in PCL sections from the cursor sequences
 * that name them. Bytes that do not fit this structure are reported with their offset rather than
 * skipped.
 */
#include <cctype>

#include "layouts/layout_commands.h"
#include "layouts/layout_file_codec.h"

namespace nytax::layouts {
namespace {

class Decoder {
 public:
  Decoder(std::string_view bytes, const std::string& fileName, const std::string& form,
          std::vector<Diagnostic>& errors)
      : bytes_(bytes), errors_(errors) {
    source_.file = fileName;
    source_.form = form;
  }

  LayoutSource run() {
    while (at_ < bytes_.size() && step()) {
    }
    // Reported only without another fault, since a fault that stops the loop usually leaves a page
    // open as well.
    if (errors_.empty() && page_ != nullptr) fail(at_, "the file ends inside a page");
    return std::move(source_);
  }

 private:
  // Gives 0 past the end, so looking ahead for a marker or sequence needs no length test. Commands
  // whose arguments may really be 0 call arguments() first.
  uint8_t byte(size_t offset) const {
    return at_ + offset < bytes_.size() ? static_cast<uint8_t>(bytes_[at_ + offset]) : 0;
  }

  // Always false, so that a caller can record the fault and stop the loop in one return.
  bool fail(size_t offset, const std::string& message) {
    errors_.push_back({source_.file, static_cast<int>(offset),
                       "byte " + std::to_string(offset) + ": " + message});
    return false;
  }

  // Handles the bytes at `at_`; false after a fault.
  bool step() {
    const uint8_t b = byte(0);
    // Comes first because two adjacent slashes are a section marker wherever they stand.
    if (b == SLASH && byte(1) == SLASH) return marker();
    if (source_.sections.empty()) return fail(at_, "the file does not open with a section marker");
    // A do-nothing command that only keeps slashes apart is dropped: "/", 255, "/" becomes the
    // text "//" again. Anywhere else in a page, 255 is a fault.
    const bool separator =
        b == COMMAND_NOTHING && byte(1) == SLASH &&
        (afterMarker_ || (at_ > 0 && static_cast<uint8_t>(bytes_[at_ - 1]) == SLASH));
    afterMarker_ = false;
    if (separator) {
      ++at_;
      return true;
    }
    if (b == COMMAND_START_OF_PAGE) return startPage();
    if (page_ == nullptr) return fail(at_, "byte " + std::to_string(b) + " outside a page");
    if (b == COMMAND_END_OF_PAGE) return endPage();
    // A sequence that is no recognised position falls through, and its ESC is kept as text.
    if (pcl() && b == ESCAPE && pclCursorAt()) return true;
    if (b == COMMAND_END_OF_LINE && !pcl()) {
      ++lineNumber_;
      ++at_;
      return true;
    }
    // From here on, items go to the last line of the page, which does not exist before the first
    // position.
    if (pcl() && !positioned_) return fail(at_, "a PCL page prints before its first line position");
    return b >= FIRST_COMMAND ? command(b) : text(b);
  }

  // Needs at least one section; step() has checked that before any call.
  bool pcl() const { return positionsWithPcl(source_.sections.back().variant); }

  bool marker() {
    if (page_ != nullptr) return fail(at_, "a section marker inside a page");
    const uint8_t variant = byte(2);
    if (variant < '1' || variant > '4') return fail(at_, "a section marker of no variant 1 to 4");
    LayoutSection section;
    section.line = static_cast<int>(at_);
    section.variant = static_cast<char>(variant);
    source_.sections.push_back(section);
    at_ += 3;
    afterMarker_ = true;
    return true;
  }

  bool startPage() {
    if (page_ != nullptr) return fail(at_, "a page starts before the last one ended");
    const uint8_t character = byte(1);
    if (at_ + 1 >= bytes_.size() || !std::isalnum(character)) {
      return fail(at_, "a page character that is no letter or digit");
    }
    LayoutPage page;
    page.line = static_cast<int>(at_);
    page.character = static_cast<char>(character);
    source_.sections.back().pages.push_back(page);
    // The pointer into the vector stays valid while the page is open, because both startPage() and
    // marker() refuse to add an element until endPage() has cleared it.
    page_ = &source_.sections.back().pages.back();
    lineNumber_ = 1;
    positioned_ = false;
    at_ += 2;
    return true;
  }

  bool endPage() {
    // Lines ended after the last printed item are an empty last line.
    if (lineNumber_ > 1 && (page_->lines.empty() || page_->lines.back().number < lineNumber_)) {
      page_->lines.push_back({static_cast<int>(at_), lineNumber_, {}});
    }
    page_ = nullptr;
    ++at_;
    return true;
  }

  // ESC "&a" digits and "R" or "C": a line or column position of a PCL section.
  bool pclCursorAt() {
    if (byte(1) != '&' || byte(2) != 'a' || !std::isdigit(byte(3))) return false;
    size_t end = 3;
    // The bound of 1000 stops a long run of digits before the value can overflow; the digit left
    // over is then no valid axis.
    int value = 0;
    while (std::isdigit(byte(end)) && value < 1000) value = value * 10 + (byte(end++) - '0');
    const uint8_t axis = byte(end);
    if (axis != 'R' && axis != 'C') return false;
    // Accepts only the exact spelling pclCursor produces, so encoding the position gives the same
    // bytes again. A value of 4 means line or column 5.
    if (pclCursor(value + 1, static_cast<char>(axis)) != bytes_.substr(at_, end + 1)) return false;
    if (axis == 'R') {
      // Lines of a page must ascend; a move back or to the same line is not taken as a new line.
      if (!page_->lines.empty() && page_->lines.back().number >= value + 1) return false;
      page_->lines.push_back({static_cast<int>(at_), value + 1, {}});
      positioned_ = true;
    } else {
      if (!positioned_) return false;
      add({static_cast<int>(at_), ItemKind::COLUMN, "", value + 1, ""});
    }
    at_ += end + 1;
    return true;
  }

  LayoutLine& line() {
    if (page_->lines.empty() || page_->lines.back().number != lineNumber_) {
      page_->lines.push_back({static_cast<int>(at_), lineNumber_, {}});
    }
    return page_->lines.back();
  }

  void add(LayoutItem item) {
    LayoutLine& current = pcl() ? page_->lines.back() : line();
    current.items.push_back(std::move(item));
  }

  bool text(uint8_t b) {
    LayoutLine& current = pcl() ? page_->lines.back() : line();
    // Neighbouring text bytes join into one item, which keeps the offset of its first byte.
    if (current.items.empty() || current.items.back().kind != ItemKind::TEXT) {
      current.items.push_back({static_cast<int>(at_), ItemKind::TEXT, "", 0, ""});
    }
    current.items.back().text += static_cast<char>(b);
    ++at_;
    return true;
  }

  // A command with `count` argument bytes; false when the file ends before them.
  bool arguments(size_t count) {
    // Tests the index of the last argument: at offset 10 with 3 arguments, byte 13 must exist.
    if (at_ + count >= bytes_.size()) return fail(at_, "the file ends inside a command");
    return true;
  }

  bool command(uint8_t b) {
    const int offset = static_cast<int>(at_);
    // Tested before the switch, since named codes and raw codes lie in the same byte range as the
    // commands with arguments.
    if (const auto name = printerCodeName(b); name || isRawCode(b)) {
      add({offset, name ? ItemKind::CODE : ItemKind::RAW, "", b, ""});
      ++at_;
      return true;
    }
    switch (b) {
      case COMMAND_COLUMN:
      case COMMAND_FIELD:
        if (!arguments(1)) return false;
        add({offset, b == COMMAND_COLUMN ? ItemKind::COLUMN : ItemKind::FIELD, "", byte(1),
             std::to_string(byte(1))});
        at_ += 2;
        return true;
      case COMMAND_BOX:
        if (!arguments(3)) return false;
        // After the command come the field row, a blank and the mark, four bytes in all.
        if (byte(2) != BOX_SEPARATOR) return fail(at_, "a box whose second byte is no blank");
        add({offset, ItemKind::BOX, std::string(1, static_cast<char>(byte(3))), byte(1),
             std::to_string(byte(1))});
        at_ += 4;
        return true;
      case COMMAND_KEYWORD:
        return keyword(offset);
      case COMMAND_REPEAT:
        if (!arguments(2)) return false;
        // The file holds the count less one, so the bytes 0 to 255 stand for 1 to 256 repeats.
        add({offset, ItemKind::REPEAT, std::string(1, static_cast<char>(byte(1))), byte(2) + 1,
             ""});
        at_ += 3;
        return true;
      default:
        return fail(at_, "command " + std::to_string(b) + " is not written by the layout sources");
    }
  }

  bool keyword(int offset) {
    const size_t end = bytes_.find(static_cast<char>(KEYWORD_END), at_ + 1);
    // The length excludes the command byte and the star: with the command at 10 and the star at
    // 15, the keyword has 4 characters and reading goes on at 16.
    if (end == std::string_view::npos || end - at_ - 1 > static_cast<size_t>(KEYWORD_MAX_LENGTH)) {
      return fail(at_, "a keyword without its \"*\" within 5 characters");
    }
    add({offset, ItemKind::KEYWORD, std::string(bytes_.substr(at_ + 1, end - at_ - 1)), 0, ""});
    at_ = end + 1;
    return true;
  }

  std::string_view bytes_;
  std::vector<Diagnostic>& errors_;
  LayoutSource source_;
  size_t at_ = 0;
  // Set only between a page's start and its end; null means that just a marker or a page start may
  // follow.
  LayoutPage* page_ = nullptr;
  int lineNumber_ = 1;
  bool positioned_ = false;   // a PCL page has had its first line position
  bool afterMarker_ = false;  // the byte before is a section marker's variant
};

}  // namespace

LayoutSource decodeLayoutFile(std::string_view bytes, const std::string& fileName,
                              const std::string& form, std::vector<Diagnostic>& errors) {
  return Decoder(bytes, fileName, form, errors).run();
}

}  // namespace nytax::layouts
