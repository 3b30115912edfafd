#pragma once
// The checks a form field's value must pass when the user leaves it, chosen by the
// field's line label, and the checks of the form types that add their own.
namespace nytax {
struct FormStore;

// 1 when field `index` of the current form (type `formType`) is acceptable, 0 when not
// (its message has been shown). May rewrite the stored value: a blank "EE" answer becomes
// "1", "X" and "P4" values are turned to upper case; those rewrites stay even when a later
// check fails.
int validateField(FormStore& forms, int formType, int index);

// The date rule on an 8-character MM-DD-YY text (separators not looked at): "See Stmt"
// and an all-blank text are valid; otherwise month at most 12, day at most 31, year at
// least 10. The calendar is not consulted.
bool dateRuleHolds(const char* text);

}  // namespace nytax
