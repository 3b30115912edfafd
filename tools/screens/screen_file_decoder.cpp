/*
 * Reads a compiled screen file from front to back and rebuilds its pages, texts and fields. run()
 * calls record() until the bytes are used up; record() recognises a page marker, a text or a
 * field, and the handler moves the shared position at_ past it only once the record is known to be
 * complete. The first incomplete record ends the reading, and what was read before it is still
 * returned.
 */
#include "forms/field_kinds.h"
#include "screens/screen_file_codec.h"
#include "screens/screen_text_codes.h"

namespace nytax::screens {
namespace {

constexpr uint8_t PAGE_MARKER = '-';
constexpr uint8_t TEXT_RECORD = 'T';
constexpr uint8_t END_OF_RECORD = 0xFF;
constexpr size_t FIELD_HEAD = 6;
constexpr size_t TEXT_HEAD = 4;

class Decoder {
 public:
  Decoder(std::string_view bytes, const std::string& fileName, int formType,
          std::vector<Diagnostic>& errors)
      : bytes_(bytes), errors_(errors) {
    source_.file = fileName;
    source_.formType = formType;
  }

  ScreenSource run() {
    while (at_ < bytes_.size()) {
      const size_t start = at_;
      if (!record()) {
        errors_.push_back({source_.file, static_cast<int>(start),
                           "the file ends inside a record at byte " + std::to_string(start)});
        break;
      }
    }
    // The file has no display flag, so it is derived: a page with no fields, or only skipped ones,
    // counts as display.
    for (SourcePage& page : source_.pages) page.display = !hasEnterableField(page);
    return std::move(source_);
  }

 private:
  // Counts from the start of the current record; callers must have checked that the byte exists.
  uint8_t byte(size_t offset) const { return static_cast<uint8_t>(bytes_[at_ + offset]); }

  // Makes the unmarked page only when a record needs one, so a file that begins with a marker gets
  // no empty page in front.
  SourcePage& page() {
    if (source_.pages.empty()) {
      SourcePage unmarked;
      unmarked.marked = false;
      source_.pages.push_back(unmarked);
    }
    return source_.pages.back();
  }

  // Bytes from `start` up to the next 0xFF, which is passed; false when the file ends first.
  bool readUntilEnd(size_t start, std::string& out) {
    const size_t end = bytes_.find(static_cast<char>(END_OF_RECORD), start);
    if (end == std::string_view::npos) return false;
    out = std::string(bytes_.substr(start, end - start));
    at_ = end + 1;
    return true;
  }

  bool record() {
    // Tested first, so a record cannot start with row 45, the code of "-"; screen rows end at 25.
    if (byte(0) == PAGE_MARKER) {
      if (at_ + 2 > bytes_.size()) return false;
      SourcePage next;
      next.number = byte(1);
      source_.pages.push_back(next);
      at_ += 2;
      return true;
    }
    // A field has its kind letter at this offset. Fewer than four remaining bytes go on to
    // field(), which reports them as cut short.
    if (at_ + TEXT_HEAD <= bytes_.size() && byte(3) == TEXT_RECORD) return text();
    return field();
  }

  bool text() {
    SourceText text{0, byte(0), byte(1), byte(2), {}};
    std::string coded;
    if (!readUntilEnd(at_ + TEXT_HEAD, coded)) return false;
    text.text = decodeScreenText(coded);
    page().texts.push_back(text);
    return true;
  }

  bool field() {
    // Six head bytes and at least one more: the end byte or the supporting form.
    if (at_ + FIELD_HEAD + 1 > bytes_.size()) return false;
    SourceField field;
    field.index = fieldCount_;
    field.row = byte(0);
    field.column = byte(1);
    field.calculated = byte(2) == '1';
    field.kind = kindLetterOf(kindCodeOfLetter(byte(3)));
    field.skip = byte(4) == 'Y';
    field.width = byte(5);
    const uint8_t support = byte(FIELD_HEAD);
    // After the head, FF alone means neither support nor label, while 02 4C 31 FF means support 2
    // and label "L1".
    if (support == END_OF_RECORD) {
      at_ += FIELD_HEAD + 1;
    } else {
      std::string label;
      if (!readUntilEnd(at_ + FIELD_HEAD + 1, label)) return false;
      field.support = support;
      if (!label.empty()) field.label = label;
    }
    page().fields.push_back(field);
    // Field rows are not stored: the position in the file, counted across all pages, gives the
    // index.
    ++fieldCount_;
    return true;
  }

  static bool hasEnterableField(const SourcePage& page) {
    for (const SourceField& field : page.fields) {
      if (!field.skip) return true;
    }
    return false;
  }

  std::string_view bytes_;
  std::vector<Diagnostic>& errors_;
  ScreenSource source_;
  size_t at_ = 0;
  int fieldCount_ = 0;
};

}  // namespace

ScreenSource decodeScreenFile(std::string_view bytes, const std::string& fileName, int formType,
                              std::vector<Diagnostic>& errors) {
  return Decoder(bytes, fileName, formType, errors).run();
}

}  // namespace nytax::screens
