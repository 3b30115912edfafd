#pragma once
// The generated header of the federal field table (returns/federal_field_table.h): the
// federal forms and fields as constant tables for the program, and for each form a
// namespace `federal::<form>` with its number and one constant per field name.
#include <string>

#include "federal/federal_fields_source.h"

namespace nytax::federal {

std::string federalFieldsHeader(const FederalFieldsSource& source);

}  // namespace nytax::federal
