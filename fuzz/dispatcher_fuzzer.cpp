// A host that sends any opcode with any index, value, pointer and float. Pointers are either
// nil or point at buffers that hold what the opcode needs, filled from the input: a host may
// send nonsense, but not memory that is not there.

#include "fuzz_input.h"
#include "fuzz_target.h"
#include "fuzzed_effect.h"

#include "framework/DVSTOpcodes.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr int kMaxCalls = 64;
constexpr std::size_t kBufferSize = 1024;
constexpr std::size_t kMaxEvents = 8;

struct alignas(16) TBuffer {
  std::array<std::uint8_t, kBufferSize> bytes{};
};

// The record that effProcessEvents points at, with events whose contents come from the input.
struct TEvents {
  TVstEvents header{};
  std::array<TVstEvent*, kMaxEvents> more{}; // the record's array runs on into these
  std::array<TVstEvent, kMaxEvents> events{};

  void* Fill(TFuzzInput& input) {
    const std::size_t count = input.Take<std::uint8_t>() % (kMaxEvents + 1);
    header.numEvents = static_cast<std::int32_t>(count);
    TVstEvent** slots = header.events;
    for (std::size_t i = 0; i < count; ++i) {
      events[i] = input.Take<TVstEvent>();
      slots[i] = &events[i];
    }
    return &header;
  }
};

void* Pointer(TFuzzInput& input, TBuffer& buffer) {
  switch (input.Take<std::uint8_t>() % 3) {
  case 0:
    return nullptr;
  case 1: {
    const auto bytes = input.TakeBytes(input.Take<std::uint16_t>() % kBufferSize);
    std::copy(bytes.begin(), bytes.end(), buffer.bytes.begin());
    buffer.bytes.back() = 0; // texts the host passes end inside the buffer
    return buffer.bytes.data();
  }
  default:
    return buffer.bytes.data();
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TFuzzInput input({data, size});
  TFuzzedEffect effect;
  for (int call = 0; call < kMaxCalls && !input.Empty(); ++call) {
    const auto opcode = static_cast<std::int32_t>(input.Take<std::int8_t>());
    const auto index = input.Take<std::int32_t>();
    intptr_t value = input.Take<std::int32_t>();
    const auto opt = input.Take<float>();
    TBuffer buffer, second;
    TEvents events;
    void* ptr = Pointer(input, buffer);
    switch (opcode) {
    case effClose:    // ends the run: the destructor sends it
    case effEditOpen: // its pointer is a window, not data
      continue;
    case effProcessEvents:
      ptr = events.Fill(input);
      break;
    case effSetSpeakerArrangement:
    case effGetSpeakerArrangement:
      value = reinterpret_cast<intptr_t>(Pointer(input, second));
      break;
    case effSetChunk:
      if (ptr) value = std::clamp<intptr_t>(value, 0, kBufferSize);
      break;
    default:
      break;
    }
    effect.Dispatch(opcode, index, value, ptr, opt);
  }
  effect.ReadEverything();
  return 0;
}
