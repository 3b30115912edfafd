#pragma once
// `federal import`: a federal return built from the JSON document `federal show --json`
// writes. Each copy names its form by "form" (the table's name) or "formType", each field
// by "name" or "field" (its number); a field the table does not name gives its "kind".
// Every value is checked against its field's kind and range; a document that does not fit
// fails as `import` fails, naming the place ("copies[1].fields[0].value").
#include <optional>
#include <string>

#include "cli/json_document.h"
#include "returns/federal_file.h"

namespace nytax::cli {

// The date and time the header takes when the document gives none.
struct SavedNow {
  std::string date;  // "mm/dd/yy"
  std::string time;  // "hh:mm"
};

FederalReturn federalFromDocument(const Json& document, const std::string& source,
                                  const SavedNow& now);

}  // namespace nytax::cli
