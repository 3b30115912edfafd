#pragma once
// Reading and writing the federal return file of a host file, with the program's message
// (and what the host says) as the failure.
#include "returns/federal_file.h"

namespace nytax::cli {
class HeadlessSession;
struct HostFile;

FederalReturn loadHostFederal(HeadlessSession& headless, const HostFile& file);

// Writes the file in one step over what stood there (see federal_file_writer.h).
void saveHostFederal(HeadlessSession& headless, const HostFile& file, const FederalReturn& federal);

}  // namespace nytax::cli
