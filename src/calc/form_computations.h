#pragma once
// The computation of each form type. Each works on its type's resident copy.
namespace nytax {
struct FormStore;

void computeForm1(FormStore& program);                  // resident main form
void computeForm2(FormStore& program);                  // credits and other taxes
void computeForm3(FormStore& program);                  // minimum income tax
void computeForm4(FormStore& program);                  // real property tax credit
void computeForm5(FormStore& program, int copyNumber);  // city nonresident earnings tax
void computeForm6(FormStore& program, int copyNumber);  // Yonkers nonresident earnings tax
void computeForm7(FormStore& program, int copyIndex);   // attaching statement
void computeForm8(FormStore& program);                  // estimated payments
void computeForm9(FormStore& program);                  // credit for taxes paid to other states
void computeForm10(FormStore& program);                 // estimated-tax underpayment penalty
void computeForm11(FormStore& program);                 // nonresident main form
void computeForm12(FormStore& program);                 // credits and other taxes, nonresident
void computeForm13(FormStore& program);                 // wage allocation by days worked

}  // namespace nytax
