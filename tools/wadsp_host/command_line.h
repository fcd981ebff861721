#pragma once

#include <string>
#include <vector>

// The program's arguments without its name, as UTF-8: on Windows from the wide command line, so
// that a file name outside the ANSI code page arrives intact.
std::vector<std::string> CommandLineArguments(int argc, char** argv);
