#pragma once
// "field ROW KIND WIDTH [calc] [skip] [label TEXT] [name NAME] [support TYPE] [at ROW,COLUMN]":
// one input field of the page, in the order of the page's field markers.
#include <string>
#include <vector>

#include "screens/screen_source.h"

namespace nytax::screens {

// `words` starts with "field". A message in `error` when the directive is faulty.
SourceField parseFieldDirective(const std::vector<std::string>& words, int lineNumber,
                                std::string& error);

}  // namespace nytax::screens
