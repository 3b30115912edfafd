#include "cli/json_output.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace nytax::cli {
namespace {

// The buffer is written out when the next piece does not fit in it.
constexpr size_t BUFFER_BYTES = 64 * 1024;
constexpr size_t INDENT = 2;
// The longest a byte becomes in a string: `\u00xx`.
constexpr size_t LONGEST_ESCAPE = 6;

bool needsEscape(unsigned char byte) { return byte < 0x20 || byte == '"' || byte == '\\'; }

// Whether any of the eight bytes of `word` needs an escape, tested on all eight at once: a
// byte below 0x20, or one that equals the quote or the backslash. A byte that passes sets
// no high bit; one that fails may set a false one only in the bytes after it.
bool anyNeedsEscape(uint64_t word) {
  constexpr uint64_t ONES = 0x0101010101010101;
  constexpr uint64_t HIGH_BITS = 0x8080808080808080;
  const auto below = [](uint64_t bytes, uint64_t limit) {
    return (bytes - ONES * limit) & ~bytes & HIGH_BITS;
  };
  return (below(word, 0x20) | below(word ^ (ONES * '"'), 1) | below(word ^ (ONES * '\\'), 1)) != 0;
}

// The escape of a quote, a backslash or a control character, written at `out`; returns
// where it ends.
char* writeEscape(char* out, unsigned char byte) {
  *out++ = '\\';
  switch (byte) {
    case '"':
    case '\\':
      *out++ = static_cast<char>(byte);
      return out;
    case '\b':
      *out++ = 'b';
      return out;
    case '\f':
      *out++ = 'f';
      return out;
    case '\n':
      *out++ = 'n';
      return out;
    case '\r':
      *out++ = 'r';
      return out;
    case '\t':
      *out++ = 't';
      return out;
    default: {
      constexpr char HEX[] = "0123456789abcdef";
      out = std::copy_n("u00", 3, out);
      *out++ = HEX[byte >> 4];
      *out++ = HEX[byte & 0xF];
      return out;
    }
  }
}

// Up to eight bytes at `out`, tested together and copied as one word when none needs an
// escape (blanks stand in for the bytes past the end of a shorter piece); returns where
// the piece ends. Eight bytes are always stored.
char* writePiece(char* out, std::string_view piece) {
  uint64_t word = 0x2020202020202020;
  std::memcpy(&word, piece.data(), piece.size());
  if (!anyNeedsEscape(word)) {
    std::memcpy(out, &word, sizeof word);
    return out + piece.size();
  }
  for (const char c : piece) {
    const auto byte = static_cast<unsigned char>(c);
    if (needsEscape(byte)) {
      out = writeEscape(out, byte);
    } else {
      *out++ = c;
    }
  }
  return out;
}

}  // namespace

JsonOutput::JsonOutput(std::ostream& out, bool oneLine) : out_(out), oneLine_(oneLine) {}

JsonOutput::~JsonOutput() { flush(); }

void JsonOutput::startDocument() {
  emptyLevels_.clear();
  afterKey_ = false;
}

void JsonOutput::finishDocument() {
  append("\n");
  flush();
}

void JsonOutput::abandonDocument() { finishDocument(); }

void JsonOutput::beginObject() { open('{'); }
void JsonOutput::endObject() { close('}'); }
void JsonOutput::beginArray() { open('['); }
void JsonOutput::endArray() { close(']'); }

void JsonOutput::key(std::string_view name) {
  nextItem();
  appendQuoted(name);
  append(oneLine_ ? ":" : ": ");
  afterKey_ = true;
}

void JsonOutput::string(std::string_view text) {
  beforeValue();
  appendQuoted(text);
}

void JsonOutput::number(int64_t value) {
  beforeValue();
  constexpr size_t LONGEST_NUMBER = 20;  // "-9223372036854775808"
  char* out = room(LONGEST_NUMBER);
  used_ = static_cast<size_t>(std::to_chars(out, out + LONGEST_NUMBER, value).ptr - buffer_.data());
}

void JsonOutput::boolean(bool value) {
  beforeValue();
  append(value ? "true" : "false");
}

void JsonOutput::null() {
  beforeValue();
  append("null");
}

// A value is a member's when a key came just before it, else the next item of its array
// (or the document itself).
void JsonOutput::beforeValue() {
  if (afterKey_) {
    afterKey_ = false;
  } else {
    nextItem();
  }
}

void JsonOutput::nextItem() {
  if (emptyLevels_.empty()) return;
  if (!emptyLevels_.back()) append(",");
  emptyLevels_.back() = false;
  if (!oneLine_) lineBreak(emptyLevels_.size());
}

void JsonOutput::open(char bracket) {
  beforeValue();
  append(std::string_view(&bracket, 1));
  emptyLevels_.push_back(true);
}

void JsonOutput::close(char bracket) {
  const bool empty = emptyLevels_.back();
  emptyLevels_.pop_back();
  if (!empty && !oneLine_) lineBreak(emptyLevels_.size());
  append(std::string_view(&bracket, 1));
}

void JsonOutput::lineBreak(size_t depth) {
  char* out = room(1 + INDENT * depth);
  *out = '\n';
  std::memset(out + 1, ' ', INDENT * depth);
  used_ += 1 + INDENT * depth;
}

void JsonOutput::append(std::string_view text) {
  std::memcpy(room(text.size()), text.data(), text.size());
  used_ += text.size();
}

void JsonOutput::appendQuoted(std::string_view text) {
  // A piece of eight is stored whole even when fewer bytes are left, hence the room after.
  char* out = room(2 + LONGEST_ESCAPE * text.size() + sizeof(uint64_t));
  *out++ = '"';
  for (size_t i = 0; i < text.size(); i += sizeof(uint64_t)) {
    out = writePiece(out, text.substr(i, sizeof(uint64_t)));
  }
  *out++ = '"';
  used_ = static_cast<size_t>(out - buffer_.data());
}

void JsonOutput::makeRoom(size_t bytes) {
  flush();
  // The buffer is made when the first document is written: a run that writes none (a table)
  // never pays for it.
  if (bytes > buffer_.size()) buffer_.resize(std::max(bytes, BUFFER_BYTES));
}

void JsonOutput::flush() {
  if (used_ == 0) return;
  out_.write(buffer_.data(), static_cast<std::streamsize>(used_));
  used_ = 0;
}

}  // namespace nytax::cli
