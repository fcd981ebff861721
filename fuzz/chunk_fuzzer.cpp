// Program and bank chunks, as a host restores them from a saved project: into the effect,
// which keeps none, and into a module in chunk mode with three programs.

#include "fuzz_input.h"
#include "fuzz_target.h"
#include "fuzzed_effect.h"

#include "fixtures/BareModule.h"
#include "framework/DVSTOpcodes.h"

#include <vector>

namespace {

intptr_t Dispatch(AEffect* record, std::int32_t opcode, std::int32_t index, intptr_t value,
                  void* ptr) {
  return record->dispatcher(record, opcode, index, value, ptr, 0);
}

void ThroughChunkModule(bool isPreset, std::vector<std::uint8_t>& chunk, std::int32_t program) {
  const TModulePtr module = NewModule(3, 2, {TEffFlag::effFlagsProgramChunks});
  AEffect* record = module->GetEffect();
  Dispatch(record, effSetProgram, 0, program, nullptr);
  Dispatch(record, effSetChunk, isPreset ? 1 : 0, static_cast<intptr_t>(chunk.size()),
           chunk.data());
  for (std::int32_t i = 0; i < 3; ++i) {
    Dispatch(record, effSetProgram, 0, i, nullptr);
    for (const std::int32_t preset : {0, 1}) {
      void* data = nullptr;
      Dispatch(record, effGetChunk, preset, 0, &data);
    }
  }
}

} // namespace

// The first byte chooses a program (bit 0) or a bank chunk, the module (bit 1) or the effect,
// and the module's current program (bits 2 and 3); the rest is the chunk.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TFuzzInput input({data, size});
  const auto mode = input.Take<std::uint8_t>();
  const bool isPreset = (mode & 1) != 0;
  // A copy of exactly the chunk's size, so that reading past it is caught.
  const auto rest = input.Rest();
  std::vector<std::uint8_t> chunk(rest.begin(), rest.end());
  if (mode & 2) {
    ThroughChunkModule(isPreset, chunk, (mode >> 2) & 3);
    return 0;
  }
  TFuzzedEffect effect;
  effect.Dispatch(effSetChunk, isPreset ? 1 : 0, static_cast<intptr_t>(chunk.size()), chunk.data());
  effect.ReadEverything();
  return 0;
}
