/*
 * Builds the session's return from a parsed source: the main form is copy 0, and each supporting
 * copy is then created under a copy built earlier, entered, filled and left. Values are written
 * through the field descriptors of the current form, so a copy has to be entered before its rows
 * are looked up. Anything refused ends the run through the source's fail, which names the source
 * line and does not return. The store helpers instead hand back a sentence fragment, which
 * storeValue turns into such a failure.
 */
#include "samples/return_filler.h"

#include <optional>
#include <string>
#include <vector>

#include "forms/field_kinds.h"
#include "forms/field_value.h"
#include "forms/form_copies.h"
#include "forms/form_type.h"
#include "forms/screen_definition.h"
#include "forms/typed_text.h"
#include "session/new_return.h"
#include "session/session.h"
#include "session/supporting_copy.h"

namespace nytax::samples {
namespace {

std::string fieldName(int formType, int row) {
  return std::to_string(formType) + ":" + std::to_string(row);
}

// The field row of the current form, or a fault when the form has no such row.
const FieldDescriptor& fieldOf(Session& session, const ReturnSource& source, const SourceLine& line,
                               int formType, int row) {
  // The table check comes first because the row is used as an index. A row inside the table can
  // still be a gap, recognised by its zero width. The descriptors are those of the current form,
  // so formType has to be that form.
  const bool inTable = row <= session.formTypes[formType].lastField;
  if (!inTable || session.screens.currentFields[row].width == 0) {
    source.source.fail(
        line, "form " + std::to_string(formType) + " has no field row " + std::to_string(row));
  }
  return session.screens.currentFields[row];
}

// Each stores the value when it fits the field and returns what is wrong with it otherwise
// (empty when nothing is).
std::string storeText(const FieldDescriptor& field, const SourceWord& value) {
  // The fragments begin with a blank because storeValue puts the field's name in front: "1:0 is a
  // text: write it in quotes".
  if (!value.quoted) return " is a text: write it in quotes";
  if (value.text.size() > field.width) {
    return " holds " + std::to_string(field.width) + " characters";
  }
  // A copy is passed, so the source's word stays unchanged whatever the call does to the buffer.
  std::string text = value.text;
  storeTypedText(field, text.data(), false);
  return "";
}

std::string storeCharacter(const FieldDescriptor& field, const SourceWord& value) {
  const bool yesNo = (field.kind & KIND_MASK) == KIND_YES_NO;
  const std::string& c = value.text;
  // Only the capitals pass for a yes/no field; "y" in quotes is refused, and so is a Y without
  // quotes.
  if (!value.quoted || c.size() != 1 || (yesNo && c != "Y" && c != "N")) {
    return yesNo ? " takes \"Y\" or \"N\"" : " takes one character in quotes";
  }
  std::string text = c;
  storeTypedText(field, text.data(), false);
  return "";
}

std::string storeShort(const FieldDescriptor& field, const SourceWord& value) {
  // A number in quotes counts as text and is refused. The range given here is what lets the cast
  // below narrow to 16 bits without loss.
  const auto number = value.quoted ? std::nullopt : wholeNumber(value.text, INT16_MIN, INT16_MAX);
  if (!number) return " takes a whole number from -32768 to 32767";
  writeFieldShort(field, static_cast<int16_t>(*number));
  return "";
}

// N holds whole numbers; the other 32-bit kinds hold hundredths.
std::string storeLong(const FieldDescriptor& field, const SourceWord& value) {
  const bool whole = (field.kind & KIND_MASK) == KIND_NUMBER;
  std::optional<int32_t> number;
  if (!value.quoted) {
    // For kind N, 150 is stored as 150; for an amount, 150.00 is stored as 15000.
    number = whole ? wholeNumber(value.text, INT32_MIN, INT32_MAX) : hundredths(value.text);
  }
  if (!number) return whole ? " takes a whole number" : " takes an amount with up to two decimals";
  writeFieldLong(field, *number);
  return "";
}

void storeValue(Session& session, const ReturnSource& source, int formType,
                const SampleValue& value) {
  // The order of the checks decides the message: a missing row is reported before a computed one,
  // and both before a value that does not fit.
  const FieldDescriptor& field = fieldOf(session, source, value.line, formType, value.row);
  const std::string name = fieldName(formType, value.row);
  if (field.kind & FIELD_CALCULATED) source.source.fail(value.line, name + " is computed");
  const std::string fault = storeFieldValue(field, value.value);
  if (!fault.empty()) source.source.fail(value.line, name + fault);
}

void storeValues(Session& session, const ReturnSource& source, const SampleCopy& copy) {
  for (const SampleValue& value : copy.values) storeValue(session, source, copy.formType, value);
}

// The latest copy of the parent's form type, its line checked to take the copy's form.
int parentOf(Session& session, const ReturnSource& source, const SampleCopy& copy,
             const std::vector<int>& built) {
  const FieldReference& parent = *copy.attachedTo;
  // Searching backwards finds the copy built last: after copies 0 (form 1), 1 (form 8) and 2 (form
  // 8), a reference to form 8 means copy 2.
  for (auto index = built.rbegin(); index != built.rend(); ++index) {
    if (session.copies[*index].formType != parent.formType) continue;
    // fieldOf reads the current form, which need not be the parent's after another copy was
    // filled, so the parent is entered first.
    enterCopy(session, source, copy.line, *index);
    const FieldDescriptor& line = fieldOf(session, source, copy.line, parent.formType, parent.row);
    if (line.supportType != copy.formType) {
      source.source.fail(copy.line, "line " + fieldName(parent.formType, parent.row) +
                                        " takes no copy of form " + std::to_string(copy.formType));
    }
    return *index;
  }
  source.source.fail(
      copy.line, "no copy of form " + std::to_string(parent.formType) + " comes before this line");
}

}  // namespace

std::string storeFieldValue(const FieldDescriptor& field, const SourceWord& value) {
  switch (valueFormOf(field.kind)) {
    case ValueForm::TEXT:
      return storeText(field, value);
    case ValueForm::CHARACTER:
      return storeCharacter(field, value);
    case ValueForm::SHORT:
      return storeShort(field, value);
    case ValueForm::LONG:
      break;
  }
  return storeLong(field, value);
}

void enterCopy(Session& session, const ReturnSource& source, const SourceLine& line, int index) {
  const int formType = session.copies[index].formType;
  if (!loadScreenDefinition(session, formType)) {
    source.source.fail(line, shownMessage(session, "the form's screen file cannot be loaded"));
  }
  // For a supporting form, 0 means that no copy is resident yet, and its data is initialised
  // before the switch. Copy 0 is the main form's own number, so the test cannot be used for the
  // two main forms.
  if (session.formTypes[formType].residentCopy == 0 && formType != FORM_RESIDENT &&
      formType != FORM_NONRESIDENT) {
    initCopyData(session, formType);
  }
  if (!switchResidentCopy(session, formType, index)) {
    source.source.fail(line, shownMessage(session, "the work file failed"));
  }
  onEnterCopy(session, formType, index);
}

void fillReturn(Session& session, const ReturnSource& source) {
  const SampleCopy& main = source.copies.front();
  if (!startNewReturn(session, main.formType)) {
    source.source.fail(main.line, shownMessage(session, "the main form cannot be loaded"));
  }
  storeValues(session, source, main);
  // Session copy numbers in source order, beginning with the main form. A copy is added only once
  // it is filled, so parentOf can find earlier copies but not the one being attached.
  std::vector<int> built{0};
  for (size_t i = 1; i < source.copies.size(); ++i) {
    const SampleCopy& copy = source.copies[i];
    const int parent = parentOf(session, source, copy, built);
    // Each copy after the first must have attachedTo set, because its row names the parent's line
    // here. A negative result means that no copy was made.
    const int index = createSupportingCopy(session, copy.formType, parent, copy.attachedTo->row);
    if (index < 0) source.source.fail(copy.line, shownMessage(session, "no copy was made"));
    enterCopy(session, source, copy.line, index);
    storeValues(session, source, copy);
    onLeaveCopy(session, copy.formType, index);
    built.push_back(index);
  }
}

}  // namespace nytax::samples
