/*
 * Turns the parsed federal field table into a Markdown document: a fixed introduction, then a
 * heading and a table for each form, in the order of the source. kindText words a field's kind and
 * limits, and cell keeps free text from breaking a table row. Nothing is checked here, so the
 * source should have parsed without errors.
 */
#include "federal/federal_fields_reference.h"

#include <sstream>

namespace nytax::federal {
namespace {

std::string kindText(const FieldSpec& field) {
  switch (field.kind) {
    case 'A':
      return "text of " + std::to_string(field.width);
    case 'B': {
      std::string text = "one of";
      // The set " X" reads "one of blank" and then X in backquotes; a space in backquotes would be
      // hard to see.
      for (char c : field.characters)
        text += c == ' ' ? std::string(" blank") : " `" + std::string(1, c) + "`";
      return text;
    }
    case 'I':
      return "number " + std::to_string(field.lowest) + " to " + std::to_string(field.highest);
    // Reached by '$', the remaining kind of the four the parser sets.
    default:
      return field.signedAmount ? "amount, may be below zero" : "amount";
  }
}

// A table cell: a "|" would end it.
std::string cell(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '|' ? std::string("\\|") : std::string(1, c);
  return out;
}

}  // namespace

std::string federalFieldsReference(const FederalFieldsSource& source) {
  std::ostringstream out;
  out << "# Fields of the federal return files\n"
         "\n"
         "<!-- Written by nytax89-federal-fields from data/federal/federal.fields: edit that\n"
         "     file and run `nytax89-federal-fields reference data/federal/federal.fields\n"
         "     -o docs/federal-fields.md`. -->\n"
         "\n"
         "The fields of a federal return file (`.R89`) that priming reads into the state "
         "return, by federal form. `nytax89 federal show` prints them with these names and "
         "captions, and `federal import` and `federal set` take the names. A field is named by "
         "its form's name and its own (`f1040` and `wages`); the field number is its place "
         "in the file's records. Amounts are in dollars and cents (`federal show --json` and "
         "`federal import` write them as whole cents).\n";
  for (const FormSpec& form : source.forms) {
    // The title stands outside the table, so it does not go through cell.
    out << "\n## " << form.title << " (`" << form.name << "`, federal form " << form.number
        << ")\n\n"
        << "| Field | Name | Kind | Caption |\n"
        << "|---:|---|---|---|\n";
    for (const FieldSpec& field : form.fields) {
      // The kind is escaped too, because a char field may list "|" among its characters.
      out << "| " << field.number << " | `" << field.name << "` | " << cell(kindText(field))
          << " | " << cell(field.caption) << " |\n";
    }
  }
  return out.str();
}

}  // namespace nytax::federal
