/*
 * Rebuilds a return in the session from a parsed JSON document. buildMainCopy takes the first copy
 * and buildSupportingCopy the later ones in document order, since a copy hangs on a line of a
 * parent already built. ImportContext carries the session and the table of built copies between
 * them. The field functions work on the current form's tables in the session, so a copy has to be
 * entered before its fields are stored. Once the copies stand, they are paged in recalculation
 * order, and the carry block and the description are stored last.
 */
#include "cli/imported_return.h"

#include <algorithm>
#include <map>
#include <utility>

#include "cli/headless_session.h"
#include "cli/import_failure.h"
#include "cli/imported_carry.h"
#include "cli/imported_value.h"
#include "cli/new_return.h"
#include "forms/form_copies.h"
#include "forms/form_lines.h"
#include "forms/form_type.h"
#include "forms/screen_definition.h"
#include "platform/cp437_text.h"
#include "session/session.h"
#include "session/supporting_copy.h"

namespace nytax::cli {
namespace {

// A copy already built: its form type and copy number as the document gives them.
using CopyKey = std::pair<int, int>;

// Holds references only, so the session and the source name must outlive it. The map is what lets
// a later copy find its parent.
struct ImportContext {
  Session& session;
  const std::string& source;
  std::map<CopyKey, int> built;  // copy index of each built copy
};

std::string indexed(const std::string& where, const char* member, size_t index) {
  return where + "." + member + "[" + std::to_string(index) + "]";
}

std::string formName(const Session& session, int formType) {
  const char* name = session.formTypes[formType].fileName;
  // A type without a catalogue name is still named in a message, by its number, as "form 12".
  return name != nullptr ? name : "form " + std::to_string(formType);
}

// A member holding a whole number; fails when it is left out or is something else.
int requiredNumber(const ImportContext& context, const Json& object, const char* key,
                   const std::string& where) {
  if (!object.contains(key)) failImport(context.source, where, std::string("has no ") + key);
  const Json& value = object[key];
  // The value is compared as a 64-bit number before it is read as an int, so 300 or 5000000000 is
  // refused and not narrowed.
  if (!value.is_number_integer() || value.get<int64_t>() < 0 || value.get<int64_t>() > 255) {
    failImport(context.source, where + "." + key, "takes a whole number from 0 to 255");
  }
  return value.get<int>();
}

// The form type of the copy's "form", the catalogue name `show --json` writes.
int formTypeOf(const ImportContext& context, const Json& copy, const std::string& where) {
  if (!copy.contains("form")) failImport(context.source, where, "has no form");
  if (!copy["form"].is_string()) failImport(context.source, where + ".form", "takes a text");
  const std::string name = copy["form"].get<std::string>();
  // The search starts at 1, so type 0 is never found, and the main screen is passed over because
  // it is no form a copy can have.
  for (int type = 1; type < FORM_TYPE_COUNT; ++type) {
    const char* fileName = context.session.formTypes[type].fileName;
    if (type != FORM_MAIN_SCREEN && fileName != nullptr && name == fileName) return type;
  }
  failImport(context.source, where + ".form", "unknown form \"" + name + "\"");
}

// The current form's field at `row`; a row outside its table is an unknown line.
const FieldDescriptor& lineAt(const ImportContext& context, int formType, int64_t row,
                              const std::string& where) {
  // lastField is itself a valid row, hence the comparison with ">". The row is returned from the
  // current form's table, so formType must be the form that was entered last, or the limit and the
  // table would belong to different forms.
  if (row < 0 || row > context.session.formTypes[formType].lastField) {
    failImport(context.source, where,
               formName(context.session, formType) + " has no line at row " + std::to_string(row));
  }
  return context.session.screens.currentFields[row];
}

// The field's row: its "row", or the row of the line its "name" names.
int rowOf(const ImportContext& context, int formType, const Json& field, const std::string& where) {
  const bool named = field.contains("name") && field["name"].is_string();
  // The row decides when both are given, and the name then only confirms it: row 7 with the name
  // of another line is refused, so that a value cannot slip onto the wrong line. A name given for
  // a row that has no line name is ignored.
  if (field.contains("row")) {
    if (!field["row"].is_number_integer()) {
      failImport(context.source, where + ".row", "takes a row number");
    }
    const int64_t row = field["row"].get<int64_t>();
    lineAt(context, formType, row, where + ".row");
    const char* name = lineName(formType, static_cast<int>(row));
    if (named && name != nullptr && field["name"].get<std::string>() != name) {
      failImport(context.source, where + ".name",
                 "row " + std::to_string(row) + " of " + formName(context.session, formType) +
                     " is line \"" + name + "\", not \"" + field["name"].get<std::string>() + "\"");
    }
    return static_cast<int>(row);
  }
  if (!named) failImport(context.source, where, "has neither a row nor a line name");
  const std::string wanted = field["name"].get<std::string>();
  // Names are compared exactly, case included, and the first row that matches is taken.
  for (int row = 0; row <= context.session.formTypes[formType].lastField; ++row) {
    const char* name = lineName(formType, row);
    if (name != nullptr && wanted == name) return row;
  }
  failImport(context.source, where + ".name",
             formName(context.session, formType) + " has no line \"" + wanted + "\"");
}

// A row without a place for a value (no width) takes only the empty value it shows as.
bool isEmptyValue(const Json& value) {
  // Null, the whole number 0 and "" count as empty.
  return value.is_null() || (value.is_number_integer() && value.get<int64_t>() == 0) ||
         (value.is_string() && value.get<std::string>().empty());
}

void storeOverride(const ImportContext& context, const Json& field, int row,
                   const std::string& where) {
  if (!field.contains("override")) return;
  if (!field["override"].is_boolean()) {
    failImport(context.source, where + ".override", "takes true or false");
  }
  uint8_t& status = context.session.screens.currentFieldStatus[row];
  // Only the override bit changes and the other status bits stay. A field without the member never
  // gets here, so its status stays as the form set it.
  status = field["override"].get<bool>() ? status | STATUS_OVERRIDE : status & ~STATUS_OVERRIDE;
}

void storeField(const ImportContext& context, int formType, const Json& field,
                const std::string& where) {
  if (!field.is_object()) failImport(context.source, where, "takes an object");
  const int row = rowOf(context, formType, field, where);
  const FieldDescriptor& descriptor = context.session.screens.currentFields[row];
  if (!field.contains("value")) failImport(context.source, where, "has no value");
  const Json& value = field["value"];
  // Checked before anything is stored, because such a row has no memory to write to. An empty
  // value for it is accepted and dropped, so a document that lists these rows can still be read
  // back.
  if (descriptor.storage == nullptr || descriptor.width == 0) {
    if (!isEmptyValue(value)) {
      failImport(context.source, where + ".value",
                 "row " + std::to_string(row) + " of " + formName(context.session, formType) +
                     " holds no value");
    }
    return;
  }
  // An empty text means the value was stored; otherwise the text says what is wrong and completes
  // the message that begins with row and form.
  const std::string fault = storeImportedValue(descriptor, value);
  if (!fault.empty()) {
    failImport(
        context.source, where + ".value",
        "row " + std::to_string(row) + " of " + formName(context.session, formType) + " " + fault);
  }
  storeOverride(context, field, row, where);
}

void storeFields(const ImportContext& context, int formType, const Json& copy,
                 const std::string& where) {
  if (!copy.contains("fields")) return;
  const Json& fields = copy["fields"];
  if (!fields.is_array()) failImport(context.source, where + ".fields", "takes an array");
  for (size_t i = 0; i < fields.size(); ++i) {
    storeField(context, formType, fields[i], indexed(where, "fields", i));
  }
}

// Copy `index` resident with its form current, as form entry opens it.
void enterCopy(const ImportContext& context, int index, const std::string& where) {
  Session& session = context.session;
  const int formType = session.copies[index].formType;
  // The definition has to be loaded first, since the steps after it and the field functions work
  // on the current form.
  if (!loadScreenDefinition(session, formType)) {
    failImport(context.source, where,
               shownMessage(session, "the form's screen file cannot be loaded"));
  }
  // Index 0 belongs to the main copy, so for any other form a resident copy of 0 means that none
  // is in memory yet; its data is then set up before the switch.
  if (session.formTypes[formType].residentCopy == 0 && !isMainForm(formType)) {
    initCopyData(session, formType);
  }
  if (!switchResidentCopy(session, formType, index)) {
    failImport(context.source, where, shownMessage(session, "the work file failed"));
  }
  onEnterCopy(session, formType, index);
}

// A text member stored into a fixed array as the program keeps it: blanks after it, the
// terminator last.
template <size_t N>
void storePadded(const ImportContext& context, const Json& object, const char* key,
                 const std::string& where, std::array<char, N>& stored) {
  // A member that is left out keeps what the array already holds; an empty text, in contrast,
  // blanks it.
  if (!object.contains(key)) return;
  // Members at the top of the document have no enclosing place, so the key stands alone without a
  // leading dot.
  const std::string place = where.empty() ? key : where + "." + key;
  if (!object[key].is_string()) failImport(context.source, place, "takes a text");
  // Converted before the length is measured, because the limit counts stored bytes: "é" takes two
  // bytes in UTF-8 but one in code page 437.
  const auto bytes = platform::cp437FromUtf8(object[key].get<std::string>());
  if (!bytes) failImport(context.source, place, "has a character the program cannot store");
  if (bytes->size() > N - 1) {
    failImport(context.source, place, "holds at most " + std::to_string(N - 1) + " characters");
  }
  // In an array of 6, "AB" becomes A, B, three blanks and the terminator.
  stored.fill(' ');
  std::copy(bytes->begin(), bytes->end(), stored.begin());
  stored.back() = '\0';
}

// The copy the document names as the parent, made current, its line ("parentField")
// checked to take a copy of `formType`; its index.
int parentOf(ImportContext& context, int formType, const Json& copy, const std::string& where) {
  const int parentType = requiredNumber(context, copy, "parentType", where);
  const int parentCopy = requiredNumber(context, copy, "parentCopyNumber", where);
  const int row = requiredNumber(context, copy, "parentField", where);
  // Looked up under the numbers the document uses. Only copies already built are in the map, so a
  // copy cannot name itself or a later one as its parent, and the parents cannot form a loop.
  const auto parent = context.built.find({parentType, parentCopy});
  if (parent == context.built.end()) {
    failImport(context.source, where,
               "its parent, copy " + std::to_string(parentCopy) + " of form type " +
                   std::to_string(parentType) + ", does not come before it");
  }
  // The parent must be current before its line is looked up, since lineAt reads the current form's
  // table. It is still current when the function returns.
  enterCopy(context, parent->second, where);
  const FieldDescriptor& line = lineAt(context, parentType, row, where + ".parentField");
  // A line takes copies of one form type only, and a line without a width takes none.
  if (line.width == 0 || line.supportType != formType) {
    const std::string named = line.lineLabel != nullptr ? std::string("line ") + line.lineLabel
                                                        : "row " + std::to_string(row);
    failImport(context.source, where + ".parentField",
               named + " of " + formName(context.session, parentType) + " takes no copy of " +
                   formName(context.session, formType));
  }
  return parent->second;
}

// The copy number the document gives the copy, or the one it was given here.
int documentCopyNumber(const Json& copy, int built) {
  // Children name their parent by the document's number, which can differ from the one the session
  // gave the copy, so the document's number is preferred as the key.
  if (copy.contains("copyNumber") && copy["copyNumber"].is_number_integer()) {
    return copy["copyNumber"].get<int>();
  }
  return built;
}

void buildSupportingCopy(ImportContext& context, const Json& copy, const std::string& where) {
  Session& session = context.session;
  const int formType = formTypeOf(context, copy, where);
  if (isMainForm(formType)) {
    failImport(context.source, where + ".form", "a main form can only be the first copy");
  }
  const int parent = parentOf(context, formType, copy, where);
  // parentOf has already checked that parentField is a number from 0 to 255 and names a line that
  // takes this form, so it can be read here without another test.
  const int index = createSupportingCopy(session, formType, parent, copy["parentField"].get<int>());
  if (index < 0) failImport(context.source, where, shownMessage(session, "no copy was made"));
  storePadded(context, copy, "copyName", where, session.copies[index].copyName);
  // parentOf left the parent current, so the new copy must be entered before its fields are
  // stored, or they would go to the parent's form.
  enterCopy(context, index, where);
  storeFields(context, formType, copy, where);
  onLeaveCopy(session, formType, index);
  // Recorded once the copy is complete. If two copies give the same form and number, the later one
  // replaces the earlier as the parent that following copies find.
  context.built[{formType, documentCopyNumber(copy, session.copies[index].copyNumber)}] = index;
}

const Json& copiesOf(const ImportContext& context, const Json& document) {
  if (!document.is_object()) failImport(context.source, "", "the document is no JSON object");
  if (!document.contains("copies")) failImport(context.source, "", "the document has no copies");
  const Json& copies = document["copies"];
  // An empty array is refused here because the caller reads copies[0] without a test.
  if (!copies.is_array() || copies.empty()) {
    failImport(context.source, "copies", "takes an array of at least one copy");
  }
  return copies;
}

void buildMainCopy(ImportContext& context, HeadlessSession& headless, const Json& copy) {
  const std::string where = "copies[0]";
  if (!copy.is_object()) failImport(context.source, where, "takes an object");
  const int formType = formTypeOf(context, copy, where);
  if (!isMainForm(formType)) {
    failImport(context.source, where + ".form", "the first copy must be of a main form");
  }
  // Starts the return with its main form as copy 0 and current, so the fields can be stored
  // without a call to enterCopy.
  startReturn(headless, formType);
  storeFields(context, formType, copy, where);
  context.built[{formType, documentCopyNumber(copy, context.session.copies[0].copyNumber)}] = 0;
}

// Every copy made resident in the order of a full recalculation, computing nothing. A
// saved copy records its place in the work file, which the order copies were first paged
// out in decides; a return is saved after a full recalculation, so its copies stand where
// that pass put them.
void placeCopiesAsRecalculated(Session& session) {
  const int last = session.copies.lastCopyIndex;
  auto place = [&session](int index) {
    const int formType = session.copies[index].formType;
    // The type is selected first so that the form and the copy switched to belong together.
    selectFormType(session, formType);
    switchResidentCopy(session, formType, index);
  };
  // Down to the main copy, then up again without it: with a last index of 3 the order is 3, 2, 1,
  // 0, 1, 2, 3. Changing this order can change the places the saved copies record.
  for (int index = last; index >= 0; --index) place(index);
  for (int index = 1; index <= last; ++index) place(index);
}

}  // namespace

void buildImportedReturn(HeadlessSession& headless, const Json& document,
                         const std::string& source) {
  ImportContext context{headless.session(), source, {}};
  const Json& copies = copiesOf(context, document);
  buildMainCopy(context, headless, copies[0]);
  for (size_t i = 1; i < copies.size(); ++i) {
    // With no enclosing place, indexed gives ".copies[1]"; substr drops the leading dot.
    const std::string where = indexed("", "copies", i).substr(1);
    if (!copies[i].is_object()) failImport(source, where, "takes an object");
    buildSupportingCopy(context, copies[i], where);
  }
  // Needs the complete set of copies, so it runs after the loop.
  placeCopiesAsRecalculated(context.session);
  // Set after the copies have been entered, left and placed, so nothing those steps do to the
  // session's carry block can replace the imported values.
  context.session.carry =
      importedCarry(document.contains("carry") ? document["carry"] : Json(nullptr), source);
  storePadded(context, document, "description", "", context.session.returnDescription);
}

}  // namespace nytax::cli
