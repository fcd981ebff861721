#include "host/DVSTPlugIn.h"

#include "platform/rtl/exception.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <limits>
#include <span>

namespace {

constexpr std::size_t kProgramNameLength = 26;
constexpr std::int32_t kProgramFileVersion = 1;
constexpr std::size_t kValueSize = 4;
// byteSize counts every byte behind itself: the rest of the header and what follows it.
constexpr std::int32_t kHeaderBytesAfterSize =
    static_cast<std::int32_t>(kProgramFileHeaderSize) - 8;
constexpr std::int32_t kChunkSizeFieldSize = 4;
// The largest chunk whose byte count a program file can still give.
constexpr intptr_t kMaxChunkSize =
    std::numeric_limits<std::int32_t>::max() - kHeaderBytesAfterSize - kChunkSizeFieldSize;
// Far more parameters than any real plug-in has; a count from the plug-in sizes the values and
// the number of getParameter calls, so a hostile one must not cost gigabytes.
constexpr std::int32_t kMaxParameters = 1 << 20;

} // namespace

// The path goes to the file system as it is (wide on Windows), so that any folder name works.
void TVstPlugIn::SaveProgramToFile(const std::filesystem::path& FileName) {
  std::ofstream file(FileName, std::ios::binary | std::ios::trunc);
  if (!file) {
    const std::u8string name = FileName.u8string();
    throw vcl::EStreamError("Cannot create file \"" + std::string(name.begin(), name.end()) + "\"");
  }
  vcl::TMemoryStream stream;
  SaveProgramToStream(stream);
  file.write(reinterpret_cast<const char*>(stream.Memory()), stream.Size());
  if (!file.flush()) throw vcl::EStreamError("Stream write error");
}

void TVstPlugIn::SaveProgramToStream(vcl::TStream& Stream) {
  Stream.SetPosition(0);
  if (!Effect) return;
  if (EffectOptions().Contains(TEffFlag::effFlagsProgramChunks))
    WriteChunkProgram(Stream);
  else
    WriteParameterProgram(Stream);
}

void TVstPlugIn::BuildProgramRecord(std::int32_t ProgramNr, TProgramFileHeader& Header,
                                    std::vector<std::byte>& Values) {
  SetProgramNr(ProgramNr);
  Header = ProgramHeader(kFxProgramMagic);
  Values.assign(static_cast<std::size_t>(Header.numParams) * kValueSize, std::byte{0});
  const std::span<std::byte> values(Values);
  for (std::int32_t k = 0; k < Header.numParams; ++k)
    WriteBigEndianFloat(GetParameter(k), values.subspan(k * kValueSize).first<kValueSize>());
  Header.byteSize = kHeaderBytesAfterSize + static_cast<std::int32_t>(Values.size());
}

// A parameter count that no file could describe is refused; a negative one counts as none.
TProgramFileHeader TVstPlugIn::ProgramHeader(std::int32_t fxMagic) const {
  if (FNumParams > kMaxParameters) throw rtl::Exception("Invalid parameter count");
  TProgramFileHeader header;
  header.chunkMagic = kChunkMagic;
  header.fxMagic = fxMagic;
  header.version = kProgramFileVersion;
  header.fxID = FourCharsFromString(FUID);
  header.fxVersion = Effect ? Effect->version : 0;
  header.numParams = std::max(FNumParams, 0);
  header.prgName = ProgramNameField(GetProgramName(), kProgramNameLength);
  return header;
}

void TVstPlugIn::WriteParameterProgram(vcl::TStream& Stream) {
  TProgramFileHeader header;
  std::vector<std::byte> values;
  BuildProgramRecord(GetProgramNr(), header, values);
  const TProgramFileHeaderBytes bytes = WriteProgramFileHeader(header);
  Stream.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  if (!values.empty()) Stream.WriteBuffer(values.data(), static_cast<std::int64_t>(values.size()));
}

// A chunk that the plug-in does not really hand over is written as an empty one.
void TVstPlugIn::WriteChunkProgram(vcl::TStream& Stream) {
  TProgramFileHeader header = ProgramHeader(kFxChunkProgramMagic);
  void* data = nullptr;
  intptr_t size = GetChunk(data, true);
  if (!data || size < 0 || size > kMaxChunkSize) size = 0;
  const auto chunkSize = static_cast<std::int32_t>(size);
  header.byteSize = kHeaderBytesAfterSize + kChunkSizeFieldSize + chunkSize;
  std::array<std::byte, kProgramFileHeaderSize + kChunkSizeFieldSize> head{};
  const TProgramFileHeaderBytes bytes = WriteProgramFileHeader(header);
  std::copy(bytes.begin(), bytes.end(), head.begin());
  WriteBigEndianInt32(chunkSize, std::span(head).last<kChunkSizeFieldSize>());
  Stream.WriteBuffer(head.data(), static_cast<std::int64_t>(head.size()));
  if (chunkSize > 0) Stream.WriteBuffer(data, chunkSize);
}
