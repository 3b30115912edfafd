#pragma once
// `check`: each whole return, recalculated, checked before it is filed; one finding a line.
#include <ostream>
#include <string>
#include <vector>

#include "platform/drive_map.h"

namespace nytax::cli {

struct CheckRequest {
  std::vector<std::string> files;
  bool json = false;
};

// 0 when no return has a problem (notes alone do not count), 1 when one has, or when a
// file cannot be read; CommandFailure when the run cannot go on.
int runCheck(const CheckRequest& request, const platform::Environment& environment,
             std::ostream& out);

}  // namespace nytax::cli
