#pragma once
// When a PDF says it was made: now, or the moment SOURCE_DATE_EPOCH gives (seconds since
// 1970, UTC), so that the same stream always makes the same file.
#include <ctime>
#include <string>

#include "platform/drive_map.h"

namespace nytax::render {

struct PdfCreationTime {
  std::time_t seconds = 0;
  std::string failure;  // why SOURCE_DATE_EPOCH is no number of seconds
};

PdfCreationTime pdfCreationTime(const platform::Environment& environment);

}  // namespace nytax::render
