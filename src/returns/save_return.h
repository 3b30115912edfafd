#pragma once
// Saving the open return as "<name>.NY9" in a folder. The return is written under a fresh
// hidden name beside it, flushed to the disk, and then put in place with one atomic
// rename, so that at every moment the return file is either the previous return or the
// new one. The saves of one name take turns, between processes too.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace nytax {
struct ReturnStore;

// Answers to the question asked when the ".NY9" exists already.
constexpr char REPLACE_KEEP_BACKUP = '1';  // the previous file becomes the ".BAK"
constexpr char REPLACE_OVERWRITE = '2';
constexpr char REPLACE_CANCEL = '3';

// Asks whether to replace the existing return file. Anything but '1' or '2' cancels the
// save; for REPLACE_KEEP_BACKUP the save makes the previous file the backup.
using ReplaceQuestion =
    std::function<char(ReturnStore&, const std::string& returnPath, const std::string& backupPath)>;

// Saves to the returns folder of the options under `returnName`, asking with `ask`.
bool saveReturn(ReturnStore& returns, const ReplaceQuestion& ask);

// Saves to `directory` under `name`; `ask` is asked only when the ".NY9" exists. True when
// the return was written and put in place; false otherwise, after a message (6 for a name DOS
// refuses or one that would leave the folder, 10 for a drive error) or a cancelled
// question. Afterwards the form type and copy that were current are current again.
bool saveReturnAs(ReturnStore& returns, std::string_view directory, std::string_view name,
                  const ReplaceQuestion& ask);

// The saves of a run over many returns are made as a batch of the file layer
// (DosFiles::beginBatch): each save writes its file, leaves it waiting with its name locked,
// and succeeds; finishSaves then flushes them all and puts them in place. For each save
// that waited, in order: 0 when the return is in place, else the message of what left its
// file as it was: 5 when the disk refused its data, 11 when it could not take the name.
// Shows no message.
std::vector<int> finishSaves(ReturnStore& returns);

// The file work of a save, holding the lock of `returnPath`: when `backupPath` is not
// empty the return file is first kept under it (the return file stays where it is), then
// the return is written and put in place. True on success; false after a message: 11 when the
// name is locked by another save for too long or the backup cannot be made, else the
// writer's. A failure leaves the return file as it was.
bool replaceReturnFile(ReturnStore& returns, const std::string& returnPath,
                       const std::string& backupPath);

}  // namespace nytax
