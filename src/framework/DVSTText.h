#pragma once

// Texts written into a host's buffer.

#include <cstddef>
#include <string_view>

// Copies at most size - 1 characters and a terminating zero into the host's buffer of size bytes;
// nothing for a nil buffer or a size of 0.
void CopyVstText(std::string_view text, char* destination, std::size_t size);
