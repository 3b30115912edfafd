#pragma once
// The list of the federal fields for people who make or read federal return files
// (docs/federal-fields.md): each federal form with its fields, their names, kinds and
// captions.
#include <string>

#include "federal/federal_fields_source.h"

namespace nytax::federal {

std::string federalFieldsReference(const FederalFieldsSource& source);

}  // namespace nytax::federal
