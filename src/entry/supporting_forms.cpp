/*
 * Decides from the field's support type and status byte whether F6 refuses, creates a copy, opens
 * the attached one or shows the list.
 */
#include "entry/supporting_forms.h"

#include "forms/message_numbers.h"
#include "session/supporting_copy.h"
#include "ui/messages.h"
#include "ui/program.h"

namespace nytax {

int openSupportingForm(Program& program, int parentCopy, int fieldRow) {
  const int formType = program.screens.currentFields[fieldRow].supportType;
  if (formType == 0 || formType >= FORM_TYPE_COUNT) {
    showMessage(program, MESSAGE_NO_SUPPORTING_DETAIL);
    return -1;
  }
  const int attached = program.screens.currentFieldStatus[fieldRow] & STATUS_COPY_MASK;
  if (attached == 0) return createSupportingCopy(program, formType, parentCopy, fieldRow);
  // For these types the copy index held in the status byte is the answer, and no list is shown.
  if (program.formTypes[formType].maxCopies == 1 || formType == FORM_STATEMENT) return attached;
  return chooseSupportingCopy(program, formType, parentCopy, fieldRow);
}

}  // namespace nytax
