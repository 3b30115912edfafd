#pragma once
// The computation of each form type. Each works on its type's resident copy.
namespace nytax {
struct Program;

void computeForm1(Program& program);                  // resident main form
void computeForm2(Program& program);                  // credits and other taxes
void computeForm3(Program& program);                  // minimum income tax
void computeForm4(Program& program);                  // real property tax credit
void computeForm5(Program& program, int copyNumber);  // city nonresident earnings tax
void computeForm6(Program& program, int copyNumber);  // Yonkers nonresident earnings tax
void computeForm7(Program& program, int copyIndex);   // attaching statement
void computeForm8(Program& program);                  // estimated payments
void computeForm9(Program& program);                  // credit for taxes paid to other states
void computeForm10(Program& program);                 // estimated-tax underpayment penalty
void computeForm11(Program& program);                 // nonresident main form
void computeForm12(Program& program);                 // credits and other taxes, nonresident
void computeForm13(Program& program);                 // wage allocation by days worked

}  // namespace nytax
