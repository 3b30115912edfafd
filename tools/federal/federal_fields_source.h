#pragma once
// The federal field table as its source describes it (data/federal/federal.fields): the
// federal forms of the federal return files, and for each the fields priming reads, with
// their kind, the values they may hold, their name and their caption. Every fault names
// the source's line.
#include <string>
#include <string_view>
#include <vector>

#include "screens/screen_source.h"

namespace nytax::federal {

struct FieldSpec {
  int line = 0;
  int number = 0;
  std::string name;
  char kind = 'A';         // 'A' text, 'B' one character, 'I' 16-bit number, '$' amount
  int width = 0;           // A: the text's width
  std::string characters;  // B: the characters it may hold
  int lowest = 0;          // I: the range
  int highest = 0;
  bool signedAmount = false;  // $: may be below zero
  std::string caption;
};

struct FormSpec {
  int line = 0;
  int number = 0;
  std::string name;
  std::string title;
  std::vector<FieldSpec> fields;
};

struct FederalFieldsSource {
  std::string file;
  std::vector<FormSpec> forms;
};

struct ParsedFederalFields {
  FederalFieldsSource source;
  std::vector<screens::Diagnostic> errors;
};

ParsedFederalFields parseFederalFields(std::string_view text, const std::string& file);

}  // namespace nytax::federal
