/*
 * Runs the screens' own validation on a stored value: the bytes are copied, validated in place and
 * put back, and a failure is returned as message text.
 */
#include "cli/check_field.h"

#include <cstring>
#include <vector>

#include "forms/field_kinds.h"
#include "forms/message_numbers.h"
#include "forms/message_texts.h"
#include "session/session.h"
#include "session/validation.h"

namespace nytax::cli {

std::optional<std::string> failedFieldCheck(Session& session, int formType, int row) {
  const FieldDescriptor& field = session.screens.currentFields[row];
  // A field without storage has no bytes to validate or restore, so it counts as passing.
  if (field.storage == nullptr) return std::nullopt;
  const size_t size = static_cast<size_t>(kindValueSize(field.kind, field.width));
  const std::vector<uint8_t> stored(field.storage, field.storage + size);
  const bool passes = validateField(session, formType, row) != 0;
  std::memcpy(field.storage, stored.data(), size);
  if (passes) return std::nullopt;
  return shownMessage(session, messageText(MESSAGE_INVALID_VALUE) + 1);
}

}  // namespace nytax::cli
