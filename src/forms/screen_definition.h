#pragma once
// Making a form type current and its screen tables resident.
#include <string>
#include <string_view>

namespace nytax {
struct FormStore;

void selectFormType(FormStore& program, int formType);
bool loadScreenDefinition(FormStore& program, int formType);
bool parseScreenFile(FormStore& program, int formType, std::string_view path);
void saveScreenToCache(FormStore& program, int formType);
void restoreScreenFromCache(FormStore& program, int formType);
std::string buildPath(std::string_view directory, std::string_view name,
                      std::string_view extension);

}  // namespace nytax
