// `federal set`: changes fields of a federal return file, each value checked against its
// field's kind and range, and writes the file back in one step.
#include <algorithm>
#include <vector>

#include "cli/command_failure.h"
#include "cli/federal_commands.h"
#include "cli/federal_host_file.h"
#include "cli/federal_values.h"
#include "cli/headless_session.h"
#include "cli/host_file.h"
#include "cli/new_return.h"
#include "returns/federal_fields.h"

namespace nytax::cli {
namespace {

struct FieldAssignment {
  std::string name;
  std::string value;
};

// The split is at the first equals sign, so "A=b=c" gives the name "A" and the value "b=c". "A="
// is accepted with an empty value, which is left to the field's own check, while "=x" is refused
// because no name precedes the sign.
FieldAssignment parseAssignment(const std::string& text) {
  const size_t equals = text.find('=');
  if (equals == std::string::npos || equals == 0) failOnUsage(text + ": not NAME=VALUE");
  return {text.substr(0, equals), text.substr(equals + 1)};
}

std::string formTitle(int form) {
  const FederalFormEntry* entry = findFederalForm(form);
  return entry != nullptr ? entry->title : "federal form " + std::to_string(form);
}

// The indexes count from zero and are shown from one: 0, 2 and 4 become "1, 3 and 5".
std::string copyList(const std::vector<size_t>& copies) {
  std::string text;
  for (size_t i = 0; i < copies.size(); ++i) {
    text += (i == 0 ? "" : i + 1 == copies.size() ? " and " : ", ") + std::to_string(copies[i] + 1);
  }
  return text;
}

// The copy whose form has the field: the one the request names, or the only one there is.
size_t copyOf(const FederalReturn& federal, const FederalSetRequest& request,
              const std::string& where, const std::string& name) {
  if (request.copy) {
    // runFederalSet has checked the copy number against the file before this runs; without that, 0
    // or a number too high would index outside the copies.
    const size_t index = static_cast<size_t>(*request.copy - 1);
    if (findFederalField(federal.copies[index].form, name) == nullptr) {
      failOnFile(where, formTitle(federal.copies[index].form) + " (copy " +
                            std::to_string(*request.copy) + ") has no field of this name");
    }
    return index;
  }
  std::vector<size_t> holding;
  for (size_t i = 0; i < federal.copies.size(); ++i) {
    if (findFederalField(federal.copies[i].form, name) != nullptr) holding.push_back(i);
  }
  if (holding.empty()) failOnFile(where, "no copy of the file has a field of this name");
  if (holding.size() > 1) {
    failOnFile(where, "copies " + copyList(holding) +
                          " have a field of this name: choose one with --copy");
  }
  return holding[0];
}

// The field's record takes the value; a field the copy has no record of gets one in its
// place by field number.
void store(FederalCopy& copy, const FederalFieldEntry& entry, std::string bytes) {
  // The first record numbered at or above the field's is either its own record or the place to
  // insert one, which holds only while the records stand in ascending order of number. With
  // records 3 and 7, field 5 goes in before 7.
  auto place =
      std::find_if(copy.fields.begin(), copy.fields.end(),
                   [&entry](const FederalFieldRecord& r) { return r.number >= entry.number; });
  if (place == copy.fields.end() || place->number != entry.number) {
    // Inserting can move the records in memory, so the iterator is taken anew from the result.
    place = copy.fields.insert(place, FederalFieldRecord{entry.number, 0, 0, {}});
  }
  // An existing record gets the table's kind byte too, so that its kind agrees with the bytes
  // stored next.
  place->kind = federalKindByte(entry.kind);
  place->value = std::move(bytes);
}

}  // namespace

int runFederalSet(const FederalSetRequest& request, const platform::Environment& environment) {
  std::vector<FieldAssignment> assignments;
  // Every assignment is parsed before the session starts, so a malformed one ends the command
  // before the file is opened.
  for (const std::string& text : request.assignments) assignments.push_back(parseAssignment(text));
  HeadlessSession headless(environment);
  const HostFile file = mapHostFile(headless.drives(), request.file);
  requireExtension(file, ".R89", "federal return");
  FederalReturn federal = loadHostFederal(headless, file);
  if (request.copy &&
      (*request.copy < 1 || static_cast<size_t>(*request.copy) > federal.copies.size())) {
    failOnFile(file.argument, "the file has no copy " + std::to_string(*request.copy));
  }
  // Assignments change only the return in memory, in the order given, so a later one for the same
  // field wins. A fault in one ends the command before the save, and none of them reaches the
  // file.
  for (const FieldAssignment& assignment : assignments) {
    const std::string where = file.argument + ": " + assignment.name;
    FederalCopy& copy = federal.copies[copyOf(federal, request, where, assignment.name)];
    // The lookup cannot give null here, as copyOf only returns a copy whose form has the field.
    const FederalFieldEntry& entry = *findFederalField(copy.form, assignment.name);
    std::string bytes;
    const std::string fault = federalBytesFromTyped(entry, assignment.value, bytes);
    if (!fault.empty()) failOnFile(where, fault);
    store(copy, entry, std::move(bytes));
  }
  saveHostFederal(headless, file, federal);
  return EXIT_SUCCESS_STATUS;
}

}  // namespace nytax::cli
