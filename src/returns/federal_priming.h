#pragma once
// Priming the open return from a federal return file (".R89", the record framing of the
// return file): the values the state forms share with the federal return are copied or
// added into them, the supporting state forms they need are created, and the return is
// recalculated.
namespace nytax {
struct ReturnStore;

// Primes from the federal file named by the federal folder option and `returnName`.
// True on success, false after message 10 (the file does not open), 28 (a damaged record) or
// 45 (an amount that would take its line past the range of an amount); the values stored
// before a damaged record or a refused amount stay.
bool primeReturn(ReturnStore& returns);

// Creates a copy of state form type `formType` on its line of the parent form (creating
// the parent first when it is missing); the new copy is blank, resident and selected.
// False when the type has no parent, or after message 16 when the copy table has no room
// for the copy and the missing forms above it (nothing is created then).
bool primeCreateCopy(ReturnStore& returns, int formType);

}  // namespace nytax
