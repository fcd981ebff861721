/*
 * Checks, byte for byte, what saving the current program writes to a stream or a file. A test sets
 * up the recording plug-in, saves through Slot() and compares the result with bytes built from
 * Header plus either parameter values or a chunk with its length. The recorded plug-in calls are
 * compared too where their order or absence matters. The size field of the header counts the bytes
 * after itself, so it is the total length less 8.
 */
#include "HostTest.h"

#include "framework/DVSTOpcodes.h"
#include "platform/rtl/exception.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

void Append(Bytes& bytes, std::initializer_list<std::uint8_t> more) {
  // Byte by byte: GCC 12 at -O3 reports a range insert from a short list as out of bounds.
  for (const std::uint8_t byte : more) bytes.push_back(byte);
}

// Fills a field of exactly size bytes. The resize ends at the old length plus size, so short text
// is padded with zeros and longer text loses its end, with no zero left after it.
void AppendText(Bytes& bytes, const std::string& text, std::size_t size) {
  bytes.insert(bytes.end(), text.begin(), text.end());
  bytes.resize(bytes.size() + size - text.size(), 0);
}

// The header as the published layout has it, big-endian, for the recording effect.
Bytes Header(std::uint8_t byteSize[4], const char* fxMagic, const std::string& name) {
  Bytes bytes{'C', 'c', 'n', 'K'};
  Append(bytes, {byteSize[0], byteSize[1], byteSize[2], byteSize[3]});
  AppendText(bytes, fxMagic, 4);
  // These sixteen bytes lie at offsets 12 to 27. The last four are the parameter count, here 3,
  // and the name follows at offset 28.
  Append(bytes, {0, 0, 0, 1, 'R', 'e', 'c', 'd', 0, 1, 2, 3, 0, 0, 0, 3});
  AppendText(bytes, name, 28);
  return bytes;
}

Bytes StreamBytes(vcl::TMemoryStream& stream) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(stream.Memory());
  return {data, data + stream.Size()};
}

Bytes FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ProgramFile : public THostTest {
protected:
  ProgramFile() {
    Plugin.Texts[effGetProgramName] = "Default";
    Open();
  }
  Bytes Saved() {
    vcl::TMemoryStream stream;
    Slot().SaveProgramToStream(stream);
    return StreamBytes(stream);
  }
};

TEST_F(ProgramFile, HoldsTheParameterValuesOfTheCurrentProgram) {
  std::uint8_t size[] = {0, 0, 0, 60};
  Bytes expected = Header(size, "FxCk", "Default");
  // 0.25, 0.5 and 1.0 as big-endian 32-bit floats. The file then has 56 + 12 = 68 bytes, and 68 -
  // 8 gives the 60 above.
  Append(expected, {0x3E, 0x80, 0, 0, 0x3F, 0, 0, 0, 0x3F, 0x80, 0, 0});
  Plugin.Program = 2;
  EXPECT_EQ(Saved(), expected);
  EXPECT_EQ(Plugin.LastCallOf(effSetProgram)->value, 2) << "the current program, selected again";
  EXPECT_EQ(Plugin.Opcodes(),
            (std::vector<std::int32_t>{effGetProgram, effSetProgram, effGetProgramName}));
  EXPECT_EQ(Plugin.Journal,
            (std::vector<std::string>{"getParameter 0", "getParameter 1", "getParameter 2"}));
}

TEST_F(ProgramFile, CutsTheProgramNameToTwentySixCharacters) {
  // Thirty characters for a field of 28: the first 26 are kept and the last two bytes stay zero.
  Plugin.Texts[effGetProgramName] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";
  const Bytes saved = Saved();
  EXPECT_EQ(std::string(saved.begin() + 28, saved.begin() + 56),
            std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ") + std::string(2, '\0'));
}

TEST_F(ProgramFile, HoldsTheChunkOfAPlugInThatKeepsItsProgramsAsChunks) {
  Plugin.Record.flags |= EffFlagsToWord({TEffFlag::effFlagsProgramChunks});
  // 251 shares no factor with 256, so a part of the chunk displaced by 256 bytes would show up in
  // the comparison.
  for (int i = 0; i < 1000; ++i) Plugin.Chunk.push_back(static_cast<std::byte>(i % 251));
  std::uint8_t size[] = {0, 0, 0x04, 0x1C}; // 1052
  Bytes expected = Header(size, "FPCh", "Default");
  Append(expected, {0, 0, 0x03, 0xE8}); // 1000
  for (const std::byte b : Plugin.Chunk) expected.push_back(std::to_integer<std::uint8_t>(b));
  EXPECT_EQ(Saved(), expected);
  EXPECT_EQ(Plugin.LastCallOf(effGetChunk)->index, 1) << "the program's chunk";
  EXPECT_TRUE(Plugin.Journal.empty()) << "no parameter is read";
}

TEST_F(ProgramFile, AChunkThePlugInDoesNotHandOverIsWrittenAsAnEmptyOne) {
  Plugin.Record.flags |= EffFlagsToWord({TEffFlag::effFlagsProgramChunks});
  // The plug-in has 16 bytes but withholds them. The length written must then be 0, or it would
  // announce bytes that do not follow.
  Plugin.Chunk.resize(16);
  Plugin.ChunkIsNil = true;
  std::uint8_t size[] = {0, 0, 0, 52};
  Bytes expected = Header(size, "FPCh", "Default");
  Append(expected, {0, 0, 0, 0});
  EXPECT_EQ(Saved(), expected);
}

TEST_F(ProgramFile, ANegativeParameterCountMeansNoValues) {
  Plugin.Record.numParams = -4;
  // The slot goes off and on again after the count has changed, so that it is opened with the new
  // value.
  Slot().SetActive(false);
  Slot().Effect = Plugin.Effect();
  Slot().SetActive(true);
  const Bytes saved = Saved();
  ASSERT_EQ(saved.size(), 56u);
  EXPECT_EQ(Bytes(saved.begin() + 4, saved.begin() + 8), (Bytes{0, 0, 0, 48}));
  EXPECT_EQ(Bytes(saved.begin() + 24, saved.begin() + 28), (Bytes{0, 0, 0, 0}));
}

// The count comes from the plug-in and sizes the values and the getParameter calls.
TEST_F(ProgramFile, AHugeParameterCountIsRefusedBeforeAnyValueIsAsked) {
  // At four bytes a value, 1 << 29 parameters need 2^31 bytes, one more than a signed 32-bit size
  // can hold. (1 << 20) + 1 overflows nothing and must be refused all the same.
  for (const std::int32_t count : {1 << 29, (1 << 20) + 1, 0x7FFFFFFF}) {
    SCOPED_TRACE(count);
    Plugin.Record.numParams = count;
    Slot().SetActive(false);
    Slot().Effect = Plugin.Effect();
    Slot().SetActive(true);
    Plugin.Journal.clear();
    vcl::TMemoryStream stream;
    EXPECT_THROW(Slot().SaveProgramToStream(stream), rtl::Exception);
    // The refusal has to come before the header is written, so that no partial program is left
    // behind.
    EXPECT_EQ(stream.Size(), 0);
    EXPECT_TRUE(Plugin.Journal.empty());
  }
}

TEST_F(ProgramFile, KeepsTheProgramNameOfAPlugInThatAnswersOne) {
  Plugin.Answers[effGetProgramName] = 1;
  const Bytes saved = Saved();
  ASSERT_GE(saved.size(), 56u);
  EXPECT_EQ(std::string(saved.begin() + 28, saved.begin() + 35), "Default");
}

TEST_F(ProgramFile, StaysEmptyWithoutAnEffect) {
  Slot().SetActive(false);
  EXPECT_TRUE(Saved().empty());
  const auto file = TestFilesDir() / "empty.fxp";
  Slot().SaveProgramToFile(file.string());
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(std::filesystem::file_size(file), 0u);
}

TEST_F(ProgramFile, SavingTwiceToOneFileLeavesOnlyTheSecondProgram) {
  const auto file = TestFilesDir() / "twice.fxp";
  Plugin.Texts[effGetProgramName] = "A much longer first name";
  Slot().SaveProgramToFile(file.string());
  Plugin.Texts[effGetProgramName] = "Second";
  // Zero values let the resize below stand for all three parameters. Both saves are 68 bytes long,
  // so the tail of the longer name is what could wrongly survive.
  Plugin.Parameters = {0, 0, 0};
  Slot().SaveProgramToFile(file.string());
  std::uint8_t size[] = {0, 0, 0, 60};
  Bytes expected = Header(size, "FxCk", "Second");
  expected.resize(68, 0);
  EXPECT_EQ(FileBytes(file), expected);
}

TEST_F(ProgramFile, AFileThatCannotBeCreatedRaisesTheFileCreationError) {
  const std::string file = (TestFilesDir() / "no such folder" / "brovane.fxp").string();
  try {
    Slot().SaveProgramToFile(file);
    ADD_FAILURE() << "no error";
  } catch (const vcl::EStreamError& e) {
    EXPECT_EQ(e.Message(), "Cannot create file \"" + file + "\"");
  }
  EXPECT_TRUE(Plugin.Calls.empty()) << "nothing was asked before";
}

} // namespace
