#pragma once
// The federal forms and the fields of theirs that priming reads, as the federal field
// table describes them (data/federal/federal.fields, written into the build's
// returns/federal_field_table.h): each field's kind, the values it may hold, its name and
// its caption, the 1989 form line or box it holds.
#include <cstdint>
#include <string_view>

namespace nytax {

struct FederalFormEntry {
  int16_t number;     // the federal form type of the file's copy records
  const char* name;   // "f1040"
  const char* title;  // "Form 1040"
};

struct FederalFieldEntry {
  int16_t form;
  uint16_t number;         // the field number of its records
  char kind;               // 'A' text, 'B' one character, 'I' 16-bit number, '$' amount
  uint8_t width;           // A: the text's width, without its terminator
  const char* characters;  // B: the characters it may hold
  int16_t lowest;          // I: the numbers it may hold
  int16_t highest;
  bool signedAmount;  // $: may be below zero
  const char* name;
  const char* caption;
};

// The form of the number, or of the name; null when the table has none.
const FederalFormEntry* findFederalForm(int number);
const FederalFormEntry* findFederalForm(std::string_view name);

// The field of the form by number, or by name; null when the table has none.
const FederalFieldEntry* findFederalField(int form, int number);
const FederalFieldEntry* findFederalField(int form, std::string_view name);

}  // namespace nytax
