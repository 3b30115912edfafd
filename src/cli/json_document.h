#pragma once
// A JSON document held whole, as `import` reads one and `diff --json` writes one; members
// keep the order they were added or read in.
#include <nlohmann/json.hpp>

namespace nytax::cli {

using Json = nlohmann::ordered_json;

}  // namespace nytax::cli
