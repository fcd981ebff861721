#pragma once

#include <string>

// A program name as the read-out shows it: a name of 19 characters or more loses everything
// up to the blank after its first colon (its category, "Mix: "), and at most start + 17
// characters are shown from the 1-based start position; a start beyond the end leaves nothing.
std::string ShortenedProgramName(const std::string& name);
