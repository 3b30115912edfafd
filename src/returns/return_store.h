#pragma once
// The open return with what the return files add to it: the files the list screens show.
#include "forms/form_store.h"
#include "returns/return_directory.h"

namespace nytax {

struct ReturnStore : FormStore {
  using FormStore::FormStore;

  bool returnListStale = false;
  // The files listed by the return list screens.
  ReturnDirectory returnDirectory;
};

}  // namespace nytax
