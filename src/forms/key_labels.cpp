/*
 * Turns a key index into its key-bar label or its help line, both read from one constant table.
 * The two lookups apply the same range check, so a label and its help come from the same entry.
 * The pointers they return refer to string literals, which live for the whole run and are not to
 * be freed.
 */
#include "forms/key_labels.h"

namespace nytax {
namespace {

struct KeyEntry {
  const char* label;
  const char* help;
};

// The position is the index: labels::PRIME is 22 and reads the 23rd entry, so an entry inserted
// earlier would shift the labels after it.
constexpr KeyEntry KEYS[KEY_LABEL_COUNT] = {
    {"      ", " "},
    {" Help ", "Display function key HELP screen"},
    {"  Go  ", "Orvale will process screen input"},
    {"NewDir", "Display listing of tax returns on the default disk drive"},
    {"Return", "Return to the previous screen function"},
    {" Save ", "Write the tax return in memory onto a disk"},
    {"Status", "Display all forms used in the current tax return"},
    {" Supp ", "Display the tax form that supports the highlighted line"},
    {"Recalc", "Recalculate the tax return"},
    {"  +/- ", "Activate the calculator function"},
    {"Ovride", "Turn field 'override' feature on / off"},
    {"  Yes ", "Answer 'YES' to the question"},
    {"  No  ", "Answer 'NO' to the question"},
    {"C Ent.", "Clear the entry line of the calculator"},
    {"C Mem ", "Clear the entry in the calculator memory"},
    {"C All ", "Reset the calculator"},
    {"Mem + ", "Add the result to the calculator memory"},
    {"Mem - ", "Subtract the result from the calculator memory"},
    {"R Mem ", "Recall the value in the calculator memory"},
    {"Save R", "Leave calculator and transfer result to tax form"},
    {"NoSave", "Leave calculator but do not change tax form"},
    {"Print ", "Print the tax return currently in memory"},
    {"Prime ", "Prime state forms from a federal tax return"},
    {" ", " "},
};

}  // namespace

const char* keyLabel(int index) {
  // A negative index, or one of 24 and up, gets the blank entry 0.
  if (index < 0 || index >= KEY_LABEL_COUNT) index = 0;
  return KEYS[index].label;
}

const char* keyHelpText(int index) {
  if (index < 0 || index >= KEY_LABEL_COUNT) index = 0;
  return KEYS[index].help;
}

}  // namespace nytax
