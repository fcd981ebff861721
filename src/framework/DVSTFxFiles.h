#pragma once

// Headers of the published VST program (fxp) and bank (fxb) files. Every 32-bit field is
// big-endian in a file; the records hold them in host order, the Read and Write functions convert.

#include "framework/DVSTEffect.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

inline constexpr std::int32_t kChunkMagic = PackFourChars('C', 'c', 'n', 'K');
// A program stored as its parameter values.
inline constexpr std::int32_t kFxProgramMagic = PackFourChars('F', 'x', 'C', 'k');
// A program stored as an opaque chunk.
inline constexpr std::int32_t kFxChunkProgramMagic = PackFourChars('F', 'P', 'C', 'h');
// A bank of programs stored as their parameter values.
inline constexpr std::int32_t kFxBankMagic = PackFourChars('F', 'x', 'B', 'k');

inline constexpr std::size_t kProgramNameSize = 28;
inline constexpr std::size_t kProgramFileHeaderSize = 56;
inline constexpr std::size_t kBankFileHeaderSize = 156;
inline constexpr std::size_t kBankReservedSize = 128;

using TProgramName = std::array<char, kProgramNameSize>;

struct TProgramFileHeader {
  std::int32_t chunkMagic = 0;
  std::int32_t byteSize = 0;
  std::int32_t fxMagic = 0;
  std::int32_t version = 0;
  std::int32_t fxID = 0;
  std::int32_t fxVersion = 0;
  std::int32_t numParams = 0;
  TProgramName prgName{};
};

struct TBankFileHeader {
  std::int32_t chunkMagic = 0;
  std::int32_t byteSize = 0;
  std::int32_t fxMagic = 0;
  std::int32_t version = 0;
  std::int32_t fxID = 0;
  std::int32_t fxVersion = 0;
  std::int32_t numPrograms = 0;
  std::array<std::byte, kBankReservedSize> reserved{};
};

using TProgramFileHeaderBytes = std::array<std::byte, kProgramFileHeaderSize>;
using TBankFileHeaderBytes = std::array<std::byte, kBankFileHeaderSize>;

std::int32_t ReadBigEndianInt32(std::span<const std::byte, 4> bytes);
void WriteBigEndianInt32(std::int32_t value, std::span<std::byte, 4> bytes);
float ReadBigEndianFloat(std::span<const std::byte, 4> bytes);
void WriteBigEndianFloat(float value, std::span<std::byte, 4> bytes);

TProgramFileHeader ReadProgramFileHeader(std::span<const std::byte, kProgramFileHeaderSize> bytes);
TProgramFileHeaderBytes WriteProgramFileHeader(const TProgramFileHeader& header);
TBankFileHeader ReadBankFileHeader(std::span<const std::byte, kBankFileHeaderSize> bytes);
TBankFileHeaderBytes WriteBankFileHeader(const TBankFileHeader& header);

// The characters of a name field up to its first NUL; all 28 when it has none.
std::string ProgramNameFromField(const TProgramName& field);
// A name field: the name up to its first NUL, cut to maxLength characters (at most 27, so that
// a NUL always follows), then zeros.
TProgramName ProgramNameField(std::string_view name, std::size_t maxLength);
