#pragma once
// A new, empty return of a main form.
namespace nytax {
struct FormStore;

// Builds copy 0 of a new return of form type 1 or 11 with blank values; 0 when the form's
// screen file cannot be loaded.
int startNewReturn(FormStore& forms, int formType);

}  // namespace nytax
