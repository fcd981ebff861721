#pragma once

// One request to the host callback, as its answers see it.

#include "host/DVSTHostComponent.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

struct THostRequest {
  TVstHost& Host;
  // The slot that drives the asking effect, or nil.
  TVstPlugIn* Slot;
  std::int32_t Opcode;
  std::int32_t Index;
  intptr_t Value;
  void* Ptr;
  float Opt;
};

// Answers the request by its opcode; unknown opcodes get the check warning.
intptr_t AnswerHostRequest(const THostRequest& request);

// The characters of a fixed-size text field up to its first zero; all of them when it has none.
inline std::string FixedText(const char* field, std::size_t size) {
  return {field, strnlen(field, size)};
}
