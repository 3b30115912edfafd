/*
 * Builds a federal return from a parsed JSON document, checking each part as it is converted. The
 * header is filled first, then the copies in document order, each by settling its form, converting
 * its fields and sorting them. Places in the document are passed down as paths, so that a fault
 * deep in a field can be reported where it stands. The first fault ends the import through
 * Reader::fail, and the caller then gets no partly built return.
 */
#include "cli/federal_document.h"

#include <algorithm>
#include <set>

#include "cli/federal_values.h"
#include "cli/import_failure.h"
#include "platform/cp437_text.h"
#include "returns/federal_fields.h"
#include "returns/return_file.h"

namespace nytax::cli {
namespace {

// Searched as a set of allowed letters; the message in Reader::field spells out the same letters,
// so the two must change together.
constexpr const char* KIND_LETTERS = "ABYIN$%Z@";

// Holds only a reference to the source name, which must outlive the reader.
struct Reader {
  const std::string& source;

  // Does not return, which is why the checks below go on to use a value without an else branch.
  [[noreturn]] void fail(const std::string& where, const std::string& what) const {
    failImport(source, where, what);
  }

  // A member holding a whole number from 0 to `highest`; none when it is left out or null
  // (as `federal show --json` writes what the federal field table does not name).
  std::optional<int> number(const Json& object, const char* key, int highest,
                            const std::string& where) const {
    if (!object.contains(key) || object[key].is_null()) return std::nullopt;
    const Json& value = object[key];
    // The type is tested first, because asking a text or an object for an integer would raise the
    // JSON library's own error instead of one that names the place.
    if (!value.is_number_integer() || value.get<int64_t>() < 0 || value.get<int64_t>() > highest) {
      fail(where + "." + key, "takes a whole number from 0 to " + std::to_string(highest));
    }
    return value.get<int>();
  }

  // A member holding a text; none when it is left out or null.
  std::optional<std::string> text(const Json& object, const char* key,
                                  const std::string& where) const {
    if (!object.contains(key) || object[key].is_null()) return std::nullopt;
    // At the top of the document there is no enclosing place, so the key alone is the path, as in
    // "description".
    if (!object[key].is_string()) fail(where.empty() ? key : where + "." + key, "takes a text");
    return object[key].get<std::string>();
  }

  // A text of the header, as many PC characters as its place holds (`exact`) or up to it.
  std::string headerText(const std::string& utf8, size_t size, bool exact,
                         const std::string& where) const {
    // Converted before it is measured: the limit counts PC characters, and "é" takes two bytes in
    // UTF-8 but one here.
    const auto bytes = platform::cp437FromUtf8(utf8);
    if (!bytes) fail(where, "has a character the program cannot store");
    if (exact ? bytes->size() != size : bytes->size() > size) {
      fail(where, std::string(exact ? "takes a text of " : "holds at most ") +
                      std::to_string(size) + " characters");
    }
    // Filled with spaces to the full size. The check above has refused anything longer, so the
    // subtraction cannot wrap around.
    return *bytes + std::string(size - bytes->size(), ' ');
  }

  int formOf(const Json& copy, const std::string& where) const;
  FederalFieldRecord field(int form, const Json& field, const std::string& where) const;
  FederalCopy copy(const Json& copy, const std::string& where) const;
  void header(const Json& document, const SavedNow& now, FederalReturn& federal) const;
};

// The path of an array element: "copies[1]", "fields" and 0 give "copies[1].fields[0]", and an
// empty place with "copies" and 0 gives "copies[0]".
std::string indexed(const std::string& where, const char* member, size_t index) {
  return (where.empty() ? "" : where + ".") + member + "[" + std::to_string(index) + "]";
}

std::string formName(int form) {
  const FederalFormEntry* entry = findFederalForm(form);
  return entry != nullptr ? entry->name : "federal form " + std::to_string(form);
}

// Settles the form number from the name, the number or both. A name must be in the form table, and
// a number given beside it must agree with it.
int Reader::formOf(const Json& copy, const std::string& where) const {
  const std::optional<std::string> name = text(copy, "form", where);
  // The limit is that of the one byte the copy stores its form in.
  const std::optional<int> type = number(copy, "formType", UINT8_MAX, where);
  if (!name && !type) fail(where, "has neither a form nor a formType");
  // A number alone is not looked up, so a copy of a form the table does not name can still be
  // imported.
  if (!name) return *type;
  const FederalFormEntry* form = findFederalForm(*name);
  if (form == nullptr) fail(where + ".form", "unknown federal form \"" + *name + "\"");
  if (type && *type != form->number) {
    fail(where + ".formType", "form " + *name + " is federal form " + std::to_string(form->number) +
                                  ", not " + std::to_string(*type));
  }
  return form->number;
}

// The field's number, by its "name" or its "field", and what the table says of it.
FederalFieldRecord Reader::field(int form, const Json& field, const std::string& where) const {
  if (!field.is_object()) fail(where, "takes an object");
  const std::optional<std::string> name = text(field, "name", where);
  const std::optional<int> fieldNumber = number(field, "field", UINT16_MAX, where);
  if (!name && !fieldNumber) fail(where, "has neither a name nor a field number");
  // At least one of the two is present by now, so the number can be read when there is no name.
  const FederalFieldEntry* entry =
      name ? findFederalField(form, *name) : findFederalField(form, *fieldNumber);
  // Only an unknown name fails here. An unknown number goes on with a null entry and has to bring
  // its own kind.
  if (name && entry == nullptr) {
    fail(where + ".name", formName(form) + " has no field \"" + *name + "\"");
  }
  if (name && fieldNumber && *fieldNumber != entry->number) {
    fail(where + ".field", *name + " of " + formName(form) + " is field " +
                               std::to_string(entry->number) + ", not " +
                               std::to_string(*fieldNumber));
  }
  const std::optional<std::string> kind = text(field, "kind", where);
  if (kind &&
      (kind->size() != 1 || std::string(KIND_LETTERS).find((*kind)[0]) == std::string::npos)) {
    fail(where + ".kind", "takes a kind letter: one of A B Y I N $ % Z @");
  }
  // The table already settles the kind of a known field; a kind given as well is only checked for
  // agreement.
  if (entry != nullptr && kind && (*kind)[0] != entry->kind) {
    fail(where + ".kind", std::string(entry->name) + " of " + formName(form) + " is of kind " +
                              entry->kind + ", not " + *kind);
  }
  // The number is certain to be set here: a name without an entry has already failed, so the field
  // was given by number alone.
  if (entry == nullptr && !kind) {
    fail(where, formName(form) + " field " + std::to_string(*fieldNumber) +
                    " is not in the federal field table: give its kind");
  }
  // Only a missing member fails here; a null value is passed on to the conversion below.
  if (!field.contains("value")) fail(where, "has no value");
  FederalFieldRecord record;
  record.number = entry != nullptr ? entry->number : static_cast<uint16_t>(*fieldNumber);
  record.kind = federalKindByte(entry != nullptr ? entry->kind : (*kind)[0]);
  // Each conversion fills the record's value and returns the fault as the end of a sentence, or an
  // empty text when the value fits.
  const std::string fault =
      entry != nullptr ? federalBytesFromJson(*entry, field["value"], record.value)
                       : otherFederalBytesFromJson((*kind)[0], field["value"], record.value);
  if (!fault.empty()) {
    const std::string named =
        entry != nullptr ? std::string(entry->name) : "field " + std::to_string(record.number);
    fail(where + ".value", named + " of " + formName(form) + " " + fault);
  }
  return record;
}

// The fields in field-number order, as the federal program writes them, so that an amount
// withheld comes before the state it was withheld for.
FederalCopy Reader::copy(const Json& copy, const std::string& where) const {
  if (!copy.is_object()) fail(where, "takes an object");
  FederalCopy result;
  result.form = static_cast<uint8_t>(formOf(copy, where));
  // A copy without "fields" is kept as an empty one, but "fields" set to null is refused as no
  // array.
  if (!copy.contains("fields")) return result;
  const Json& fields = copy["fields"];
  if (!fields.is_array()) fail(where + ".fields", "takes an array");
  // Checked by the number found, not by the text given, so one field named once by "name" and once
  // by "field" counts as given twice.
  std::set<uint16_t> given;
  for (size_t i = 0; i < fields.size(); ++i) {
    const std::string place = indexed(where, "fields", i);
    FederalFieldRecord record = field(result.form, fields[i], place);
    if (!given.insert(record.number).second) {
      fail(place, "field " + std::to_string(record.number) + " is given twice in the copy");
    }
    result.fields.push_back(std::move(record));
  }
  // The numbers are unique by now, so the result does not depend on the document's order: fields
  // 7, 3, 5 come out as 3, 5, 7.
  std::stable_sort(
      result.fields.begin(), result.fields.end(),
      [](const FederalFieldRecord& a, const FederalFieldRecord& b) { return a.number < b.number; });
  return result;
}

void Reader::header(const Json& document, const SavedNow& now, FederalReturn& federal) const {
  const std::optional<std::string> description = text(document, "description", "");
  federal.description =
      headerText(description.value_or(""), DESCRIPTION_LENGTH, false, "description");
  // The clock's values go in first and stay when the document has no "saved" or a null one. When
  // it has one, date and time must both be there, so the two never come from different sources.
  federal.date = now.date;
  federal.time = now.time;
  if (!document.contains("saved") || document["saved"].is_null()) return;
  const Json& saved = document["saved"];
  if (!saved.is_object()) fail("saved", "takes an object with a date and a time");
  const std::optional<std::string> date = text(saved, "date", "saved");
  const std::optional<std::string> time = text(saved, "time", "saved");
  if (!date || !time) fail("saved", "takes an object with a date and a time");
  federal.date = headerText(*date, DATE_LENGTH, true, "saved.date");
  federal.time = headerText(*time, TIME_LENGTH, true, "saved.time");
}

}  // namespace

FederalReturn federalFromDocument(const Json& document, const std::string& source,
                                  const SavedNow& now) {
  const Reader reader{source};
  if (!document.is_object()) reader.fail("", "the document is no JSON object");
  // The array is required but may be empty, unlike the description and the saved time, which may
  // be left out.
  if (!document.contains("copies")) reader.fail("", "the document has no copies");
  const Json& copies = document["copies"];
  if (!copies.is_array()) reader.fail("copies", "takes an array");
  FederalReturn federal;
  reader.header(document, now, federal);
  for (size_t i = 0; i < copies.size(); ++i) {
    federal.copies.push_back(reader.copy(copies[i], indexed("", "copies", i)));
  }
  return federal;
}

}  // namespace nytax::cli
