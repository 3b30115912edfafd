#pragma once
// What the computation of a supporting form leaves outside its own copy: lines of the main
// form or of its parent and values carried in the carry block. They are recomputed only while
// the return has a copy of the form, so when its last copy goes they must go with it, and
// the return then computes as one built without the form.
namespace nytax {
struct FormStore;

// The lines of the parent copy that the form fills; the parent copy must be current.
void forgetResultsInParent(FormStore& forms, int formType, int parentType);

// The main form's lines and the carried values that the form fills.
void forgetReturnResults(FormStore& forms, int formType);

// The carried results of one copy number of the city or Yonkers earnings tax forms.
void forgetCopyResults(FormStore& forms, int formType, int copyNumber);

}  // namespace nytax
