#pragma once
// Making a form type current and its screen tables resident.
#include <string>
#include <string_view>

namespace nytax {
struct Program;

void selectFormType(Program& program, int formType);
int loadScreenDefinition(Program& program, int formType);
int parseScreenFile(Program& program, int formType, std::string_view path);
void saveScreenToCache(Program& program, int formType);
void restoreScreenFromCache(Program& program, int formType);
std::string buildPath(std::string_view directory, std::string_view name,
                      std::string_view extension);

}  // namespace nytax
