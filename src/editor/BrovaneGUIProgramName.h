#pragma once

#include <string>

// What the read-out shows of a program's name: a name of 19 characters or more loses its
// category prefix up to the first colon and the blank after it, and at most start + 17
// characters are shown from the start position on (counting from 1).
std::string ShortProgramName(const std::string& name);
