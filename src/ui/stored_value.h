#pragma once
// A field's stored bytes, so that a step that may rewrite the value (the editor's store, a
// check that upper-cases what was typed) can tell whether it did.
#include <cstdint>
#include <vector>

namespace nytax {
struct FieldDescriptor;
struct Program;

std::vector<uint8_t> storedBytes(const FieldDescriptor& field);

// Draws the field's value again when its stored bytes are no longer `before`, so that the
// screen shows what is stored at once.
void showIfRewritten(Program& program, int field, const std::vector<uint8_t>& before);

}  // namespace nytax
