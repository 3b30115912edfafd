#pragma once
namespace nytax {
struct FormStore;
// Points the storage of every row of the form FieldDescriptor table at its place in the
// type's data area. Nothing for types 0 and 14.
void bindFieldStorage(FormStore& forms, int formType);
}  // namespace nytax
