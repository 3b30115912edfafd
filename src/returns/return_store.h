#pragma once
// The open return with what the return files add to it: the files the list screens show.
#include <optional>
#include <string>

#include "forms/form_store.h"
#include "returns/return_directory.h"

namespace nytax {

// When a return file was saved, as its header record says: "mm/dd/yy" and "hh:mm", each up
// to its first zero byte.
struct SaveStamp {
  std::string date;
  std::string time;
};

struct ReturnStore : FormStore {
  using FormStore::FormStore;

  bool returnListStale = false;
  // The files listed by the return list screens.
  ReturnDirectory returnDirectory;
  // The save stamp of the return file loaded last; none when the file does not start with
  // a header record.
  std::optional<SaveStamp> loadedSaveStamp;
};

}  // namespace nytax
