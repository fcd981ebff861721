// Program and bank chunks. A bank chunk holds every program's chunk in index order, each
// after its length as a 32-bit little-endian integer; the reader takes the number of
// programs from its own count.

#include "framework/DVSTModuleBase.h"

namespace {

void WriteLength(vcl::TMemoryStream& stream, std::int64_t length) {
  const auto value = static_cast<std::uint32_t>(length);
  const std::uint8_t bytes[4] = {
      static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
      static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
  stream.WriteBuffer(bytes, sizeof bytes);
}

std::int32_t ReadLength(const std::byte* bytes) {
  return static_cast<std::int32_t>(std::to_integer<std::uint32_t>(bytes[0]) |
                                   std::to_integer<std::uint32_t>(bytes[1]) << 8 |
                                   std::to_integer<std::uint32_t>(bytes[2]) << 16 |
                                   std::to_integer<std::uint32_t>(bytes[3]) << 24);
}

void Replace(vcl::TMemoryStream& chunk, const std::byte* data, std::int32_t length) {
  chunk.Clear();
  chunk.WriteBuffer(data, length);
  chunk.SetPosition(0);
}

} // namespace

std::int32_t TCustomVSTModule::GetChunk(void*& Data, bool isPreset) {
  if (numPrograms() == 0 || !IsInChunkMode()) return 0;
  if (isPreset) {
    TCustomVstProgram* program = CurrentProgramItem();
    if (!program || !program->Chunk()) return 0;
    // The handler overwrites the stream from its start; what it leaves stays.
    program->Chunk()->SetPosition(0);
    if (program->OnStoreChunk) program->OnStoreChunk(program, FCurrentProgram, true);
    Data = program->Chunk()->Memory();
    return static_cast<std::int32_t>(program->Chunk()->Size());
  }
  FChunkBuffer->Clear();
  for (std::int32_t i = 0; i < numPrograms(); ++i) {
    TCustomVstProgram* program = ProgramAt(i);
    if (!program) break;
    vcl::TMemoryStream* chunk = program->Chunk();
    if (chunk) chunk->SetPosition(0);
    if (program->OnStoreChunk) program->OnStoreChunk(program, i, false);
    const std::int64_t size = chunk ? chunk->Size() : 0;
    WriteLength(*FChunkBuffer, size);
    if (chunk) FChunkBuffer->WriteBuffer(chunk->Memory(), size);
  }
  Data = FChunkBuffer->Memory();
  return static_cast<std::int32_t>(FChunkBuffer->Size());
}

std::int32_t TCustomVSTModule::SetChunk(const void* Data, std::int32_t ByteSize, bool isPreset) {
  if (numPrograms() == 0 || !IsInChunkMode()) return 0;
  if (ByteSize < 0 || (!Data && ByteSize > 0)) return 0;
  const auto* bytes = static_cast<const std::byte*>(Data);
  if (isPreset) {
    TCustomVstProgram* program = CurrentProgramItem();
    if (!program || !program->Chunk()) return 0;
    Replace(*program->Chunk(), bytes, ByteSize);
    if (program->OnLoadChunk) program->OnLoadChunk(program, FCurrentProgram, true);
  } else {
    LoadBankChunk(bytes, ByteSize);
  }
  FEditorNeedsUpdate.store(true, std::memory_order_relaxed);
  return ByteSize;
}

// A length that is negative or runs past the host's data ends the bank there; the programs
// it does not reach keep their chunks.
void TCustomVSTModule::LoadBankChunk(const std::byte* data, std::int32_t byteSize) {
  std::int32_t offset = 0;
  for (std::int32_t i = 0; i < numPrograms(); ++i) {
    TCustomVstProgram* program = ProgramAt(i);
    if (!program || byteSize - offset < 4) break;
    const std::int32_t length = ReadLength(data + offset);
    if (length < 0 || length > byteSize - offset - 4) break;
    offset += 4;
    if (program->Chunk()) Replace(*program->Chunk(), data + offset, length);
    offset += length;
    if (program->OnLoadChunk) program->OnLoadChunk(program, i, false);
  }
  // The owner applies the current program once the bank is in.
  if (TCustomVstProgram* current = CurrentProgramItem(); current && current->OnLoadChunk)
    current->OnLoadChunk(current, FCurrentProgram, false);
}
