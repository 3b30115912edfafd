#pragma once
// Making a form type current and its screen tables resident.
#include <cstdint>
#include <string>
#include <string_view>

namespace nytax {
struct FormStore;

void selectFormType(FormStore& forms, int formType);
bool loadScreenDefinition(FormStore& forms, int formType);
bool parseScreenFile(FormStore& forms, int formType, std::string_view path);
void saveScreenToCache(FormStore& forms, int formType);
void restoreScreenFromCache(FormStore& forms, int formType);
// The storage that field row `row` of form type `formType` is bound to: from the resident
// tables when they are the type's, else from the type's place in the screen cache, so that
// a line of a form is reached without making the form's tables resident (a paged type's
// storage holds its values once selectFormType has made it current). Null when the row has
// no storage, or when the type's tables are neither resident nor cached: only its file then
// tells.
uint8_t* fieldStorageOf(FormStore& forms, int formType, int row);
std::string buildPath(std::string_view directory, std::string_view name,
                      std::string_view extension);

}  // namespace nytax
