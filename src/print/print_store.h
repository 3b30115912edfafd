#pragma once
// The open return with the state of its print run.
#include "print/print_run.h"
#include "returns/return_store.h"

namespace nytax {

struct PrintStore : ReturnStore {
  using ReturnStore::ReturnStore;

  PrintRun run;
};

}  // namespace nytax
