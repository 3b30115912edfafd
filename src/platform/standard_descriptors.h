#pragma once
// Standard input, output and error as the program found them. A descriptor that was closed
// would be the number the next opened file gets, and what is meant for the terminal or a
// pipe would then be written into that file (the work file, a saved return). Each closed one
// is held open on /dev/null before anything else is opened.
namespace nytax::platform {

struct StandardDescriptors {
  bool inputClosed = false;
  bool outputClosed = false;
  bool errorClosed = false;
};

// Opens /dev/null on each of descriptors 0 to 2 that is closed; which ones were.
StandardDescriptors holdStandardDescriptors();

}  // namespace nytax::platform
