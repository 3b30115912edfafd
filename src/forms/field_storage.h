#pragma once
namespace nytax {
struct Program;
// Points the storage of every row of the form FieldDescriptor table at its place in the
// type's data area. Nothing for types 0 and 14.
void bindFieldStorage(Program& program, int formType);
}  // namespace nytax
