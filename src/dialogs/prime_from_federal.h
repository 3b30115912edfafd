#pragma once
// F3 on the form-entry screen: the list of federal returns to prime the open return from.
namespace nytax {
struct Program;

// Lists the federal returns and primes from the first one marked "Y". 1 when a return was
// primed, 0 when the user left.
int primeFromFederal(Program& program);

}  // namespace nytax
