#pragma once
// The program started with arguments: subcommands that work on return files without the
// terminal, for shells, batch jobs and pipes.
namespace nytax::cli {

// Parses the arguments and runs the subcommand; the exit status.
int runCommandLine(int argc, char** argv);

}  // namespace nytax::cli
