/*
 * Turns a return into one JSON document through begin, copy and end, which must come in that
 * order. begin leaves the top object and its "copies" array open, each call of copy adds one
 * object to that array, and end closes it and adds the totals. The nesting between calls is held
 * only in json_, so an unbalanced begin or end call in one method misplaces what the next one
 * writes. The helpers write a key and its value together, because JsonOutput sets commas and line
 * breaks by the order of calls.
 */
#include "cli/json_report.h"

#include <algorithm>

#include "forms/form_type.h"
#include "forms/screen_tables.h"
#include "platform/cp437_text.h"

namespace nytax::cli {
namespace {

// Printable ASCII, what most texts are, is its own UTF-8; other texts are converted.
void writeText(JsonOutput& json, std::string_view cp437) {
  // Bytes from 0x80 up fail this test whether char is signed (they are negative) or unsigned (they
  // exceed 0x7E). An empty text passes and is written as it is.
  const bool printable =
      std::all_of(cp437.begin(), cp437.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
  if (printable) {
    json.string(cp437);
  } else {
    json.string(platform::utf8FromCp437(cp437));
  }
}

void writeNumber(JsonOutput& json, const char* key, int64_t value) {
  json.key(key);
  json.number(value);
}

void writeTextMember(JsonOutput& json, const char* key, std::string_view cp437) {
  json.key(key);
  writeText(json, cp437);
}

// The key is written even without a value, so a reader finds the same members each time and null
// marks the absent one.
void writeOptionalNumber(JsonOutput& json, const char* key, std::optional<int64_t> value) {
  json.key(key);
  if (value) {
    json.number(*value);
  } else {
    json.null();
  }
}

// A one-character code: an unset (zero) byte is the empty string.
void writeCode(JsonOutput& json, char code) {
  // Without this case the zero byte would go out as a text of one character. importedCode turns
  // the empty string back into the zero byte.
  if (code == '\0') {
    json.string("");
  } else {
    writeText(json, std::string_view(&code, 1));
  }
}

// The array under `key` of `count` items, each written by `writeItem(i)`.
template <typename WriteItem>
void writeArray(JsonOutput& json, const char* key, int count, WriteItem writeItem) {
  // writeItem must write exactly one value and no key; its place in the array is the index i. A
  // count of zero gives an empty array.
  json.key(key);
  json.beginArray();
  for (int i = 0; i < count; ++i) writeItem(i);
  json.endArray();
}

void writeSaved(JsonOutput& json, const std::optional<SaveStamp>& saved) {
  json.key("saved");
  if (!saved) {
    json.null();
    return;
  }
  json.beginObject();
  writeTextMember(json, "date", saved->date);
  writeTextMember(json, "time", saved->time);
  json.endObject();
}

void writeCarry(JsonOutput& json, const CarryBlock& carry) {
  json.key("carry");
  json.beginObject();
  writeNumber(json, "minimumTaxState", carry.minimumTaxState());
  writeNumber(json, "minimumTaxCity", carry.minimumTaxCity());
  writeNumber(json, "form2Line0", carry.attachedOtherStateCredit());
  writeNumber(json, "form2Line1", carry.attachedAccumulationCredit());
  writeNumber(json, "form2Line2", carry.attachedInvestmentCredit());
  writeNumber(json, "form2Line3", carry.attachedMortgageRecordingCredit());
  // The key numbers are not consecutive: form2Line3 is followed by form2Line5.
  writeNumber(json, "form2Line5", carry.attachedOtherCredits());
  writeNumber(json, "otherStateCredit", carry.otherStateCredit());
  writeNumber(json, "otherStateExcess", carry.otherStateExcess());
  writeArray(json, "form8Lines", CARRIED_ESTIMATED_PAYMENTS,
             [&](int line) { json.number(carry.estimatedPayment(line)); });
  writeNumber(json, "reserved", carry.moneyAt(CARRY_RESERVED));
  // This array and the three after it run in parallel: the same position in each belongs to the
  // same copy slot. Every slot is written, so the arrays keep a fixed length.
  writeArray(json, "cityEarningsCode", EARNINGS_COPY_SLOTS,
             [&](int copy) { writeCode(json, carry.cityEarningsCode(copy)); });
  writeArray(json, "yonkersEarningsCode", EARNINGS_COPY_SLOTS,
             [&](int copy) { writeCode(json, carry.yonkersEarningsCode(copy)); });
  writeArray(json, "cityEarningsTax", EARNINGS_COPY_SLOTS,
             [&](int copy) { json.number(carry.cityEarningsTax(copy)); });
  writeArray(json, "yonkersEarningsTax", EARNINGS_COPY_SLOTS,
             [&](int copy) { json.number(carry.yonkersEarningsTax(copy)); });
  json.endObject();
}

void writeField(JsonOutput& json, const FieldReport& field) {
  json.beginObject();
  writeNumber(json, "row", field.row);
  json.key("label");
  // A missing label becomes null, which keeps it apart from a label that is empty.
  if (field.label) {
    writeText(json, *field.label);
  } else {
    json.null();
  }
  json.key("name");
  if (field.name) {
    // Written without conversion, unlike the label and caption, so the name must already be UTF-8.
    json.string(*field.name);
  } else {
    json.null();
  }
  writeTextMember(json, "caption", field.caption);
  json.key("kind");
  json.string(std::string_view(&field.kind, 1));
  json.key("value");
  // The type of the JSON value follows the field: a number goes out unscaled, so 12.34 held as
  // 1234 is written as 1234, and anything else goes out as a text.
  if (field.numeric) {
    json.number(field.number);
  } else {
    writeText(json, field.text);
  }
  // The status is written whole, then its override flag and its copy bits are written again as
  // members of their own, so a reader needs no masks.
  writeNumber(json, "status", field.status);
  json.key("override");
  json.boolean((field.status & STATUS_OVERRIDE) != 0);
  const int support = field.status & STATUS_COPY_MASK;
  // Copy bits of 3 give 3, and 0 gives null. The optional is spelled out because a plain int and
  // nullopt have no common type for the conditional.
  writeOptionalNumber(json, "supportCopy",
                      support != 0 ? std::optional<int64_t>(support) : std::nullopt);
  json.endObject();
}

}  // namespace

void JsonReportWriter::begin(const ReturnHeading& heading) {
  // This also drops any levels an abandoned document left open, so the same writer can go on with
  // another return.
  json_.startDocument();
  json_.beginObject();
  writeTextMember(json_, "name", heading.name);
  writeTextMember(json_, "description", heading.description);
  writeSaved(json_, heading.saved);
  writeCarry(json_, heading.carry);
  json_.key("copies");
  json_.beginArray();
}

void JsonReportWriter::copy(const CopyReport& report) {
  const FormCopy& copy = report.copy;
  json_.beginObject();
  writeNumber(json_, "index", report.index);
  writeNumber(json_, "formType", copy.formType);
  writeTextMember(json_, "form", report.form);
  writeTextMember(json_, "title", report.title);
  writeNumber(json_, "copyNumber", copy.copyNumber);
  writeNumber(json_, "parentType", copy.parentType);
  writeNumber(json_, "parentCopyNumber", copy.parentCopyNumber);
  writeNumber(json_, "parentField", copy.parentField);
  writeNumber(json_, "secondParentField", copy.secondParentField);
  writeTextMember(json_, "lineLabel", storedText(copy.lineLabel));
  writeTextMember(json_, "copyName", storedText(copy.copyName));
  writeNumber(json_, "depth", copy.depth);
  json_.key("fields");
  json_.beginArray();
  for (const FieldReport& field : report.fields) writeField(json_, field);
  json_.endArray();
  json_.endObject();
}

void JsonReportWriter::end(const ResultTotals& result) {
  // Closes the "copies" array from begin; "result" must come after this, as a key has no place
  // inside an array.
  json_.endArray();
  json_.key("result");
  json_.beginObject();
  writeNumber(json_, "tax", result.tax);
  writeOptionalNumber(json_, "refund", result.refund);
  writeOptionalNumber(json_, "balanceDue", result.balanceDue);
  json_.endObject();
  // Closes the top object from begin. finishDocument then ends the line and flushes, so the
  // document reaches the stream now and not when the writer is destroyed.
  json_.endObject();
  json_.finishDocument();
}

}  // namespace nytax::cli
