#pragma once
// Loading a saved return into memory: the copy table, every copy's values (through the
// work file), the FieldStatus bytes, the carry block and the description.
#include <string>
#include <string_view>

namespace nytax {
struct ReturnStore;

// Why a load failed, beside the message it showed: what is wrong with the file in words, for
// a reader who cannot see the file ("cut short at byte 700", "record 12: unknown form type
// 40"), and whether it is a federal return file given in place of a return.
struct LoadFailure {
  int message = 0;
  std::string cause;  // empty when the message says all (the file does not open)
  bool federalReturn = false;
};

// Loads the ".NY9" file named by the returns folder option and `returnName`.
bool loadReturn(ReturnStore& returns);

// Loads the return file at a DOS path, and keeps the save stamp of its header record in
// `loadedSaveStamp`. True on success; false after showing message 10 (the file does not
// open), 19 (the work file failed) or 28 (a damaged file). A damaged file stops the loading
// at the faulty record: the copies read before it stay, with every copy link kept inside
// the copies read.
bool loadReturnFile(ReturnStore& returns, std::string_view path);
// The same, with why it failed in `failure`.
bool loadReturnFile(ReturnStore& returns, std::string_view path, LoadFailure& failure);

}  // namespace nytax
