/*
 * Builds the bank in memory: a bank header, then for each program, in the vector's order, a header
 * and its values as 4-byte big-endian floats. The sizes are added up first, because the bank
 * header that leads the file holds the total. ProgramRecordSize serves both that total and each
 * record's own size field, which keeps the two in step.
 */
#include "bank_file.h"

#include "framework/DVSTFxFiles.h"

#include <algorithm>

namespace {

constexpr std::int32_t kFormatVersion = 1;
constexpr std::size_t kValueSize = 4;
// A program header's byteSize leaves out its chunkMagic and byteSize fields.
constexpr std::size_t kUncountedProgramBytes = 8;

std::size_t ProgramRecordSize(const TFactoryProgram& program) {
  return kProgramFileHeaderSize + kValueSize * program.values.size();
}

void AppendProgram(const TFactoryProgram& program, const TBankIdentity& identity,
                   std::vector<std::byte>& file) {
  // With 17 values the record is the program header plus 68 bytes, and byteSize is that sum less
  // 8.
  const TProgramFileHeader header{
      kChunkMagic,
      static_cast<std::int32_t>(ProgramRecordSize(program) - kUncountedProgramBytes),
      kFxProgramMagic,
      kFormatVersion,
      identity.fxID,
      identity.fxVersion,
      static_cast<std::int32_t>(program.values.size()),
      ProgramNameField(program.name, kProgramNameSize - 1)};
  const auto headerBytes = WriteProgramFileHeader(header);
  file.insert(file.end(), headerBytes.begin(), headerBytes.end());
  for (const float value : program.values) {
    std::byte valueBytes[kValueSize];
    WriteBigEndianFloat(value, valueBytes);
    file.insert(file.end(), std::begin(valueBytes), std::end(valueBytes));
  }
}

} // namespace

std::vector<std::byte> BankFileBytes(const std::vector<TFactoryProgram>& programs,
                                     const TBankIdentity& identity) {
  std::size_t size = kBankFileHeaderSize;
  for (const auto& program : programs) size += ProgramRecordSize(program);

  // The factory bank's byteSize counts the whole file, unlike the program records'.
  TBankFileHeader header{kChunkMagic,
                         static_cast<std::int32_t>(size),
                         kFxBankMagic,
                         kFormatVersion,
                         identity.fxID,
                         identity.fxVersion,
                         static_cast<std::int32_t>(programs.size()),
                         {}};
  const auto headerBytes = WriteBankFileHeader(header);
  std::vector<std::byte> file(headerBytes.begin(), headerBytes.end());
  // Reserves the total that the header states, so that appending the programs need not reallocate
  // the buffer again and again.
  file.reserve(size);
  for (const auto& program : programs) AppendProgram(program, identity, file);
  return file;
}
