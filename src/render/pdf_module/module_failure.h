#pragma once
// Filling in the failure a call of the module's table reports.
#include <string_view>

#include "render/pdf_module_interface.h"

namespace nytax::render::module {

void fail(Nytax89PdfFailure* failure, int kind, std::string_view subject, std::string_view reason);

}  // namespace nytax::render::module
