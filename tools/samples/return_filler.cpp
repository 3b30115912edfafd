#include "samples/return_filler.h"

#include <string>
#include <vector>

#include "cli/shown_message.h"
#include "entry/supporting_forms.h"
#include "forms/form_copies.h"
#include "forms/form_type.h"
#include "forms/screen_definition.h"
#include "program.h"
#include "startup/main_menu.h"
#include "ui/field_value.h"

namespace nytax::samples {
namespace {

std::string fieldName(int formType, int row) {
  return std::to_string(formType) + ":" + std::to_string(row);
}

// The field row of the current form, or a fault when the form has no such row.
const FieldDescriptor& fieldOf(Program& program, const ReturnSource& source,
                               const SourceLine& line, int formType, int row) {
  const FieldDescriptor& field = program.screens.currentFields[row];
  if (row > program.formTypes[formType].lastField || field.width == 0) {
    source.source.fail(line, "form " + std::to_string(formType) + " has no field row " +
                                 std::to_string(row));
  }
  return field;
}

void storeValue(Program& program, const ReturnSource& source, int formType,
                const SampleValue& value) {
  const SourceText& text = source.source;
  const FieldDescriptor& field = fieldOf(program, source, value.line, formType, value.row);
  const std::string name = fieldName(formType, value.row);
  if (field.kind & FIELD_CALCULATED) text.fail(value.line, name + " is computed");
  const std::string& word = value.value.text;
  const uint8_t kind = field.kind & KIND_MASK;
  const bool quoted = value.value.quoted;
  if (kind == KIND_TEXT) {
    if (!quoted) text.fail(value.line, name + " is a text: write it in quotes");
    if (word.size() > field.width) {
      text.fail(value.line, name + " holds " + std::to_string(field.width) + " characters");
    }
    writeFieldText(field, word.c_str());
  } else if (kind == KIND_CHARACTER || kind == KIND_YES_NO) {
    const bool yesNo = kind == KIND_YES_NO;
    if (!quoted || word.size() != 1 || (yesNo && word != "Y" && word != "N")) {
      text.fail(value.line, name + (yesNo ? " takes \"Y\" or \"N\"" : " takes one character in quotes"));
    }
    field.storage[0] = static_cast<uint8_t>(word[0]);
  } else if (kind == KIND_SHORT) {
    const auto number = quoted ? std::nullopt : wholeNumber(word, INT16_MIN, INT16_MAX);
    if (!number) text.fail(value.line, name + " takes a whole number from -32768 to 32767");
    writeFieldShort(field, static_cast<int16_t>(*number));
  } else if (kind == KIND_NUMBER) {
    const auto number = quoted ? std::nullopt : wholeNumber(word, INT32_MIN, INT32_MAX);
    if (!number) text.fail(value.line, name + " takes a whole number");
    writeFieldLong(field, *number);
  } else {
    const auto cents = quoted ? std::nullopt : hundredths(word);
    if (!cents) text.fail(value.line, name + " takes an amount with up to two decimals");
    writeFieldLong(field, *cents);
  }
}

void storeValues(Program& program, const ReturnSource& source, const SampleCopy& copy) {
  for (const SampleValue& value : copy.values) storeValue(program, source, copy.formType, value);
}

// Makes the copy resident with its form current, as form entry does on opening a copy.
void enterCopy(Program& program, const ReturnSource& source, const SourceLine& line, int index) {
  const int formType = program.copies[index].formType;
  if (!loadScreenDefinition(program, formType)) {
    source.source.fail(line, cli::shownMessage(program, "the form's screen file cannot be loaded"));
  }
  if (program.formTypes[formType].residentCopy == 0 && formType != FORM_RESIDENT &&
      formType != FORM_NONRESIDENT) {
    initCopyData(program, formType);
  }
  if (!switchResidentCopy(program, formType, index)) {
    source.source.fail(line, cli::shownMessage(program, "the work file failed"));
  }
}

// The latest copy of the parent's form type, its line checked to take the copy's form.
int parentOf(Program& program, const ReturnSource& source, const SampleCopy& copy,
             const std::vector<int>& built) {
  const FieldReference& parent = *copy.attachedTo;
  for (auto index = built.rbegin(); index != built.rend(); ++index) {
    if (program.copies[*index].formType != parent.formType) continue;
    enterCopy(program, source, copy.line, *index);
    const FieldDescriptor& line = fieldOf(program, source, copy.line, parent.formType, parent.row);
    if (line.supportType != copy.formType) {
      source.source.fail(copy.line, "line " + fieldName(parent.formType, parent.row) +
                                        " takes no copy of form " + std::to_string(copy.formType));
    }
    return *index;
  }
  source.source.fail(copy.line, "no copy of form " + std::to_string(parent.formType) +
                                    " comes before this line");
}

}  // namespace

void fillReturn(Program& program, const ReturnSource& source) {
  const SampleCopy& main = source.copies.front();
  if (!startNewReturn(program, main.formType)) {
    source.source.fail(main.line, cli::shownMessage(program, "the main form cannot be loaded"));
  }
  storeValues(program, source, main);
  std::vector<int> built{0};
  for (size_t i = 1; i < source.copies.size(); ++i) {
    const SampleCopy& copy = source.copies[i];
    const int parent = parentOf(program, source, copy, built);
    const int index =
        createSupportingCopy(program, copy.formType, parent, copy.attachedTo->row);
    if (index < 0) source.source.fail(copy.line, cli::shownMessage(program, "no copy was made"));
    enterCopy(program, source, copy.line, index);
    storeValues(program, source, copy);
    built.push_back(index);
  }
}

}  // namespace nytax::samples
