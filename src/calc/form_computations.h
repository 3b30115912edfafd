#pragma once
// The computation of each form type. Each works on its type's resident copy.
namespace nytax {
struct FormStore;

void computeForm1(FormStore& forms);                  // resident main form
void computeForm2(FormStore& forms);                  // credits and other taxes
void computeForm3(FormStore& forms);                  // minimum income tax
void computeForm4(FormStore& forms);                  // real property tax credit
void computeForm5(FormStore& forms, int copyNumber);  // city nonresident earnings tax
void computeForm6(FormStore& forms, int copyNumber);  // Yonkers nonresident earnings tax
void computeForm7(FormStore& forms, int copyIndex);   // attaching statement
void computeForm8(FormStore& forms);                  // estimated payments
void computeForm9(FormStore& forms);                  // credit for taxes paid to other states
void computeForm10(FormStore& forms);                 // estimated-tax underpayment penalty
void computeForm11(FormStore& forms);                 // nonresident main form
void computeForm12(FormStore& forms);                 // credits and other taxes, nonresident
void computeForm13(FormStore& forms);                 // wage allocation by days worked

}  // namespace nytax
