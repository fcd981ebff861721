#include "framework/DVSTFxFiles.h"

#include <algorithm>
#include <bit>

namespace {

// Both headers start with seven 32-bit fields in the same order.
constexpr std::size_t kCommonFieldCount = 7;
constexpr std::size_t kFieldSize = 4;
constexpr std::size_t kNameOffset = kCommonFieldCount * kFieldSize;

static_assert(kNameOffset + kProgramNameSize == kProgramFileHeaderSize);
static_assert(kNameOffset + kBankReservedSize == kBankFileHeaderSize);

template <typename Header>
void ReadCommonFields(std::span<const std::byte> bytes, Header& header, std::int32_t& count) {
  std::int32_t* const fields[] = {
      &header.chunkMagic, &header.byteSize,  &header.fxMagic, &header.version,
      &header.fxID,       &header.fxVersion, &count};
  for (std::size_t i = 0; i < kCommonFieldCount; ++i)
    *fields[i] = ReadBigEndianInt32(bytes.subspan(i * kFieldSize).first<kFieldSize>());
}

template <typename Header>
void WriteCommonFields(const Header& header, std::int32_t count, std::span<std::byte> bytes) {
  const std::int32_t fields[] = {
      header.chunkMagic, header.byteSize,  header.fxMagic, header.version,
      header.fxID,       header.fxVersion, count};
  for (std::size_t i = 0; i < kCommonFieldCount; ++i)
    WriteBigEndianInt32(fields[i], bytes.subspan(i * kFieldSize).first<kFieldSize>());
}

} // namespace

std::int32_t ReadBigEndianInt32(std::span<const std::byte, 4> bytes) {
  std::uint32_t value = 0;
  for (const std::byte b : bytes) value = (value << 8) | std::to_integer<std::uint32_t>(b);
  return static_cast<std::int32_t>(value);
}

void WriteBigEndianInt32(std::int32_t value, std::span<std::byte, 4> bytes) {
  auto bits = static_cast<std::uint32_t>(value);
  for (std::size_t i = bytes.size(); i-- > 0; bits >>= 8) bytes[i] = std::byte(bits & 0xFF);
}

float ReadBigEndianFloat(std::span<const std::byte, 4> bytes) {
  return std::bit_cast<float>(ReadBigEndianInt32(bytes));
}

void WriteBigEndianFloat(float value, std::span<std::byte, 4> bytes) {
  WriteBigEndianInt32(std::bit_cast<std::int32_t>(value), bytes);
}

TProgramFileHeader ReadProgramFileHeader(std::span<const std::byte, kProgramFileHeaderSize> bytes) {
  TProgramFileHeader header;
  ReadCommonFields(bytes, header, header.numParams);
  const auto name = bytes.subspan<kNameOffset>();
  std::transform(name.begin(), name.end(), header.prgName.begin(),
                 [](std::byte b) { return static_cast<char>(b); });
  return header;
}

TProgramFileHeaderBytes WriteProgramFileHeader(const TProgramFileHeader& header) {
  TProgramFileHeaderBytes bytes{};
  WriteCommonFields(header, header.numParams, bytes);
  std::transform(header.prgName.begin(), header.prgName.end(), bytes.begin() + kNameOffset,
                 [](char c) { return static_cast<std::byte>(c); });
  return bytes;
}

TBankFileHeader ReadBankFileHeader(std::span<const std::byte, kBankFileHeaderSize> bytes) {
  TBankFileHeader header;
  ReadCommonFields(bytes, header, header.numPrograms);
  const auto reserved = bytes.subspan<kNameOffset>();
  std::copy(reserved.begin(), reserved.end(), header.reserved.begin());
  return header;
}

TBankFileHeaderBytes WriteBankFileHeader(const TBankFileHeader& header) {
  TBankFileHeaderBytes bytes{};
  WriteCommonFields(header, header.numPrograms, bytes);
  std::copy(header.reserved.begin(), header.reserved.end(), bytes.begin() + kNameOffset);
  return bytes;
}

std::string ProgramNameFromField(const TProgramName& field) {
  const auto end = std::find(field.begin(), field.end(), '\0');
  return {field.begin(), end};
}

TProgramName ProgramNameField(std::string_view name, std::size_t maxLength) {
  name = name.substr(0, name.find('\0'));
  name = name.substr(0, std::min(maxLength, kProgramNameSize - 1));
  TProgramName field{};
  std::copy(name.begin(), name.end(), field.begin());
  return field;
}
