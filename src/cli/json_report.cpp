#include "cli/json_report.h"

#include "cli/utf8_text.h"
#include "forms/form_type.h"
#include "forms/screen_tables.h"

namespace nytax::cli {
namespace {

// A one-character code: an unset (zero) byte is the empty string.
Json codeJson(char code) {
  if (code == '\0') return "";
  return utf8FromCp437(std::string_view(&code, 1));
}

Json resultJson(const ResultTotals& result) {
  Json json;
  json["tax"] = result.tax;
  json["refund"] = result.refund ? Json(*result.refund) : Json(nullptr);
  json["balanceDue"] = result.balanceDue ? Json(*result.balanceDue) : Json(nullptr);
  return json;
}

Json savedJson(const std::optional<SaveStamp>& saved) {
  if (!saved) return nullptr;
  return {{"date", utf8FromCp437(saved->date)}, {"time", utf8FromCp437(saved->time)}};
}

}  // namespace

Json carryJson(const CarryBlock& carry) {
  Json form8 = Json::array();
  for (int line = 0; line < CARRIED_ESTIMATED_PAYMENTS; ++line)
    form8.push_back(carry.estimatedPayment(line));
  Json cityCodes = Json::array(), yonkersCodes = Json::array();
  Json cityTax = Json::array(), yonkersTax = Json::array();
  for (int copy = 0; copy < EARNINGS_COPY_SLOTS; ++copy) {
    cityCodes.push_back(codeJson(carry.cityEarningsCode(copy)));
    yonkersCodes.push_back(codeJson(carry.yonkersEarningsCode(copy)));
    cityTax.push_back(carry.cityEarningsTax(copy));
    yonkersTax.push_back(carry.yonkersEarningsTax(copy));
  }
  Json json;
  json["minimumTaxState"] = carry.minimumTaxState();
  json["minimumTaxCity"] = carry.minimumTaxCity();
  json["form2Line0"] = carry.attachedOtherStateCredit();
  json["form2Line1"] = carry.attachedAccumulationCredit();
  json["form2Line2"] = carry.attachedInvestmentCredit();
  json["form2Line3"] = carry.attachedMortgageRecordingCredit();
  json["form2Line5"] = carry.attachedOtherCredits();
  json["otherStateCredit"] = carry.otherStateCredit();
  json["otherStateExcess"] = carry.otherStateExcess();
  json["form8Lines"] = form8;
  json["reserved"] = carry.moneyAt(CARRY_RESERVED);
  json["cityEarningsCode"] = cityCodes;
  json["yonkersEarningsCode"] = yonkersCodes;
  json["cityEarningsTax"] = cityTax;
  json["yonkersEarningsTax"] = yonkersTax;
  return json;
}

Json fieldJson(const FieldReport& field) {
  Json json;
  json["row"] = field.row;
  json["label"] = field.label ? Json(utf8FromCp437(*field.label)) : Json(nullptr);
  json["name"] = field.name ? Json(*field.name) : Json(nullptr);
  json["caption"] = utf8FromCp437(field.caption);
  json["kind"] = std::string(1, field.kind);
  json["value"] = field.numeric ? Json(field.number) : Json(utf8FromCp437(field.text));
  json["status"] = field.status;
  json["override"] = (field.status & STATUS_OVERRIDE) != 0;
  const int support = field.status & STATUS_COPY_MASK;
  json["supportCopy"] = support != 0 ? Json(support) : Json(nullptr);
  return json;
}

Json copyJson(const CopyReport& report) {
  const FormCopy& copy = report.copy;
  Json fields = Json::array();
  for (const FieldReport& field : report.fields) fields.push_back(fieldJson(field));
  Json json;
  json["index"] = report.index;
  json["formType"] = copy.formType;
  json["form"] = utf8FromCp437(report.form);
  json["title"] = utf8FromCp437(report.title);
  json["copyNumber"] = copy.copyNumber;
  json["parentType"] = copy.parentType;
  json["parentCopyNumber"] = copy.parentCopyNumber;
  json["parentField"] = copy.parentField;
  json["secondParentField"] = copy.secondParentField;
  json["lineLabel"] = utf8FromCp437(storedText(copy.lineLabel));
  json["copyName"] = utf8FromCp437(storedText(copy.copyName));
  json["depth"] = copy.depth;
  json["fields"] = fields;
  return json;
}

void JsonReportWriter::key(const std::string& name) {
  out_ << (firstMember_ ? "{" : ",");
  firstMember_ = false;
  if (!oneLine_) out_ << "\n  ";
  out_ << Json(name).dump() << (oneLine_ ? ":" : ": ");
}

std::string JsonReportWriter::nested(const Json& value, int depth) const {
  if (oneLine_) return value.dump(-1, ' ', false, Json::error_handler_t::replace);
  const std::string text = value.dump(2, ' ', false, Json::error_handler_t::replace);
  const std::string indent(static_cast<size_t>(2 * depth), ' ');
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    out += c;
    if (c == '\n') out += indent;
  }
  return out;
}

void JsonReportWriter::member(const std::string& name, const Json& value) {
  key(name);
  out_ << nested(value, 1);
}

void JsonReportWriter::begin(const ReturnHeading& heading) {
  firstMember_ = true;
  copiesWritten_ = 0;
  member("name", utf8FromCp437(heading.name));
  member("description", utf8FromCp437(heading.description));
  member("saved", savedJson(heading.saved));
  member("carry", carryJson(heading.carry));
  key("copies");
  out_ << "[";
}

void JsonReportWriter::copy(const CopyReport& report) {
  if (copiesWritten_++ > 0) out_ << ",";
  if (!oneLine_) out_ << "\n    ";
  out_ << nested(copyJson(report), 2);
}

void JsonReportWriter::end(const ResultTotals& result) {
  if (copiesWritten_ > 0 && !oneLine_) out_ << "\n  ";
  out_ << "]";
  member("result", resultJson(result));
  out_ << (oneLine_ ? "}\n" : "\n}\n");
}

}  // namespace nytax::cli
