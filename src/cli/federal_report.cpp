/*
 * Writes a federal return either as aligned text tables, one for each copy, or as a JSON document.
 * Both forms walk the copies and their fields in stored order and look each field up through
 * viewFederalField, so they show the same values. Forms and fields that the table does not name
 * are written too, marked by a note in the text and by null members in the JSON. Text held in PC
 * characters is converted to UTF-8 on the way out.
 */
#include "cli/federal_report.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "cli/federal_values.h"
#include "platform/cp437_text.h"
#include "returns/federal_fields.h"

namespace nytax::cli {
namespace {

// What the table and the document say of a field that priming does not read.
constexpr const char* NOT_READ = "(priming does not read it)";

// The text up to its first zero byte, as priming takes the description.
std::string untilZero(const std::string& bytes) { return bytes.substr(0, bytes.find('\0')); }

// Takes the text's width from the caller, since its size counts bytes and not columns. With 8
// columns and a width of 5 it adds three spaces; a text already as wide is left alone, and the
// test keeps the unsigned subtraction from wrapping.
std::string padded(const std::string& utf8, size_t columns, size_t width) {
  return utf8 + std::string(columns > width ? columns - width : 0, ' ');
}

// The columns a UTF-8 text takes: one for each character.
size_t columnsOf(const std::string& utf8) {
  // Counts the bytes that do not continue a character, those whose top bits are not 10: "é" is C3
  // A9 in UTF-8, and only C3 counts.
  return static_cast<size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

std::string formHeading(const FederalCopy& copy) {
  const FederalFormEntry* form = findFederalForm(copy.form);
  if (form == nullptr) return "federal form " + std::to_string(copy.form) + "  " + NOT_READ;
  return std::string(form->title) + "  " + form->name;
}

// One row as finished text, held back until the widest name and value of the copy are known.
struct TableLine {
  std::string field;
  std::string name;
  std::string value;
  std::string caption;
};

void writeCopyTable(std::ostream& out, size_t number, const FederalCopy& copy) {
  out << "\nCopy " << number << "  " << formHeading(copy) << "\n";
  // The headings are the first row, so they take part in the widths and are padded like the rest.
  std::vector<TableLine> lines{{"Field", "Name", "Value", "Caption"}};
  for (const FederalFieldRecord& record : copy.fields) {
    const FederalFieldView view = viewFederalField(copy.form, record);
    lines.push_back({std::to_string(record.number), view.entry ? view.entry->name : "",
                     federalValueText(view), view.entry ? view.entry->caption : NOT_READ});
  }
  size_t nameColumns = 0;
  size_t valueColumns = 0;
  for (const TableLine& line : lines) {
    nameColumns = std::max(nameColumns, columnsOf(line.name));
    valueColumns = std::max(valueColumns, columnsOf(line.value));
  }
  for (const TableLine& line : lines) {
    char field[16];
    // Right-aligned in five columns, which hold both the heading "Field" and the largest 16-bit
    // field number, 65535.
    std::snprintf(field, sizeof field, "  %5s  ", line.field.c_str());
    out << field << padded(line.name, nameColumns, columnsOf(line.name)) << "  "
        << padded(line.value, valueColumns, columnsOf(line.value)) << "  " << line.caption << "\n";
  }
}

void writeTextMember(JsonOutput& json, const char* key, const std::string& cp437) {
  json.key(key);
  json.string(platform::utf8FromCp437(cp437));
}

// The key is written even without a text. The import takes a null as left out and falls back on
// the number beside it.
void writeOptionalText(JsonOutput& json, const char* key, const char* text) {
  json.key(key);
  if (text != nullptr) {
    json.string(text);
  } else {
    json.null();
  }
}

void writeFieldJson(JsonOutput& json, int form, const FederalFieldRecord& record) {
  const FederalFieldView view = viewFederalField(form, record);
  json.beginObject();
  json.key("field");
  json.number(record.number);
  writeOptionalText(json, "name", view.entry ? view.entry->name : nullptr);
  writeOptionalText(json, "caption", view.entry ? view.entry->caption : nullptr);
  json.key("kind");
  // The kind is a single character with no zero byte after it, so its length is given explicitly.
  json.string(std::string_view(&view.kind, 1));
  json.key("value");
  const Json value = federalValueJson(view);
  // The value must be a whole number or a text; anything else would fail in the conversion to a
  // string.
  if (value.is_number()) {
    json.number(value.get<int64_t>());
  } else {
    json.string(value.get<std::string>());
  }
  json.endObject();
}

void writeCopyJson(JsonOutput& json, size_t number, const FederalCopy& copy) {
  const FederalFormEntry* form = findFederalForm(copy.form);
  json.beginObject();
  json.key("copy");
  json.number(static_cast<int64_t>(number));
  // Written for every copy, so that a form without a name in the table can still be imported by
  // its number.
  json.key("formType");
  json.number(copy.form);
  writeOptionalText(json, "form", form ? form->name : nullptr);
  writeOptionalText(json, "title", form ? form->title : nullptr);
  json.key("fields");
  json.beginArray();
  for (const FederalFieldRecord& record : copy.fields) writeFieldJson(json, copy.form, record);
  json.endArray();
  json.endObject();
}

}  // namespace

void writeFederalTable(std::ostream& out, const std::string& name, const FederalReturn& federal) {
  out << "Federal return " << name << "  \""
      << platform::utf8FromCp437(untilZero(federal.description)) << "\"  saved "
      << platform::utf8FromCp437(federal.date) << " " << platform::utf8FromCp437(federal.time)
      << "\n";
  for (size_t i = 0; i < federal.copies.size(); ++i) writeCopyTable(out, i + 1, federal.copies[i]);
}

void writeFederalJson(JsonOutput& json, const std::string& name, const FederalReturn& federal) {
  json.startDocument();
  json.beginObject();
  writeTextMember(json, "name", name);
  // Cut at the first zero byte, so that leftover bytes behind it stay out of the document.
  writeTextMember(json, "description", untilZero(federal.description));
  json.key("saved");
  json.beginObject();
  writeTextMember(json, "date", federal.date);
  writeTextMember(json, "time", federal.time);
  json.endObject();
  json.key("copies");
  json.beginArray();
  for (size_t i = 0; i < federal.copies.size(); ++i) writeCopyJson(json, i + 1, federal.copies[i]);
  json.endArray();
  json.endObject();
  json.finishDocument();
}

}  // namespace nytax::cli
