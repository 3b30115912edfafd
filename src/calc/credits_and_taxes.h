#pragma once
// The credits and other taxes attachment, shared by the resident form (type 2) and its
// nonresident twin (type 12): the same lines, totals carried to different main-form lines.
namespace nytax {
struct FormStore;

struct CreditsAttachment {
  int formType;        // 2 or 12
  int mainForm;        // the main form its totals go to
  int creditsLine;     // main-form line of the credit total (line 6)
  int otherTaxesLine;  // of the other state taxes (line 14)
  int cityTaxesLine;   // of the city taxes (line 18)
  // The nonresident twin takes the minimum tax after its line 9, the resident form before.
  bool minimumTaxAfterLine9;
};

void computeCreditsAndTaxes(FormStore& forms, const CreditsAttachment& attachment);

}  // namespace nytax
