/*
 * Checks the embedded factory bank against fixed header fields, names and values, and then checks
 * the reader that turns such bytes into programs. The helpers decode records directly at their
 * byte offsets, which gives ReadFactoryBank's result something to be compared with. The damage
 * tests overwrite fields in a copy of the bank and expect either an rtl::Exception or a result
 * limited to what the fields allow. The last tests need no bank: they write and reread a program
 * header and cut names to their field.
 */
#include "dsp/BrovaneDMFactoryBank.h"
#include "framework/DVSTFxFiles.h"
#include "platform/resources/resource.h"
#include "platform/rtl/exception.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

constexpr std::size_t kPrograms = 45;
constexpr std::size_t kParams = 17;
// A record is 56 bytes up to its values plus 17 floats of 4 bytes: 56 + 68 = 124.
constexpr std::size_t kRecordSize = 124;
// 45 records of 124 bytes take 5580, which leaves 156 for the bank header.
constexpr std::size_t kBankSize = 5736;
// This offset counts from the start of the bank, the next one from the start of a record. Both are
// 24 because six four-byte fields come first in either header.
constexpr std::size_t kNumProgramsOffset = 24;
constexpr std::size_t kNumParamsOffset = 24;
constexpr std::size_t kNameOffset = 28;
constexpr std::size_t kValuesOffset = 56;
constexpr std::int32_t kBrovaneId = PackFourChars('B', 'r', 'o', 'v');
constexpr std::int32_t kBrovaneVersion = 0x10000;

// The span is a view of the resource, not a copy. A missing resource throws, so no test goes on to
// compare an empty bank.
std::span<const std::byte> EmbeddedBank() {
  const auto found = res::FindResourceData(kFactoryBankResourceName, res::kRawData);
  if (!found) throw rtl::Exception("no factory bank embedded");
  return *found;
}

// The last record, 44, starts at 156 + 44 * 124 = 5612 and ends exactly at 5736.
std::size_t RecordOffset(std::size_t program) {
  return kBankFileHeaderSize + kRecordSize * program;
}

TProgramFileHeader RecordHeader(std::size_t program) {
  return ReadProgramFileHeader(
      EmbeddedBank().subspan(RecordOffset(program)).first<kProgramFileHeaderSize>());
}

// Does no range check: program must be below 45 and param below 17. A param of 17 would land on
// the first bytes of the next record or, in the last one, past the end of the bank.
float RecordValue(std::size_t program, std::size_t param) {
  return ReadBigEndianFloat(
      EmbeddedBank().subspan(RecordOffset(program) + kValuesOffset + 4 * param).first<4>());
}

TEST(CommittedFactoryBank, BankHeaderAsPublished) {
  ASSERT_EQ(EmbeddedBank().size(), kBankSize);
  const TBankFileHeader header = ReadBankFileHeader(EmbeddedBank().first<kBankFileHeaderSize>());
  EXPECT_EQ(FourCharsToString(header.chunkMagic), "CcnK");
  // In this bank the size field counts the whole file, unlike the records, whose size leaves out
  // their first two fields.
  EXPECT_EQ(header.byteSize, 5736);
  EXPECT_EQ(FourCharsToString(header.fxMagic), "FxBk");
  EXPECT_EQ(header.version, 1);
  EXPECT_EQ(header.fxID, kBrovaneId);
  EXPECT_EQ(header.fxVersion, kBrovaneVersion);
  EXPECT_EQ(header.numPrograms, 45);
  EXPECT_TRUE(std::all_of(header.reserved.begin(), header.reserved.end(),
                          [](std::byte b) { return b == std::byte{0}; }));
}

TEST(CommittedFactoryBank, EveryRecordHasTheBrovaneProgramHeaderAndAZeroPaddedName) {
  ASSERT_EQ(EmbeddedBank().size(), kBankSize);
  for (std::size_t p = 0; p < kPrograms; ++p) {
    const TProgramFileHeader header = RecordHeader(p);
    EXPECT_EQ(FourCharsToString(header.chunkMagic), "CcnK") << p;
    // 124 bytes less the 8 taken by the magic and the size field itself.
    EXPECT_EQ(header.byteSize, 116) << p;
    EXPECT_EQ(FourCharsToString(header.fxMagic), "FxCk") << p;
    EXPECT_EQ(header.version, 1) << p;
    EXPECT_EQ(header.fxID, kBrovaneId) << p;
    EXPECT_EQ(header.fxVersion, kBrovaneVersion) << p;
    EXPECT_EQ(header.numParams, 17) << p;
    const auto terminator = std::find(header.prgName.begin(), header.prgName.end(), '\0');
    // Has to stop the test: with no terminator the padding check below would run over an empty
    // range and pass.
    ASSERT_NE(terminator, header.prgName.end()) << p;
    EXPECT_NE(terminator, header.prgName.begin()) << p;
    EXPECT_TRUE(std::all_of(terminator, header.prgName.end(), [](char c) { return c == 0; })) << p;
  }
}

TEST(CommittedFactoryBank, NamesOfSomePrograms) {
  const struct {
    std::size_t program;
    const char* name;
  } cases[] = {
      {0, "Default"},
      {9, "Mix: The 60's"},
      {13, "Drums: Monster Kick"},
      {33, "DJ: Hi Kill"},
      {41, "Special: Meatball+Confetti"},
      {43, "Special: Pebble Drizzle"},
      {44, "Special: good sound plssss"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ProgramNameFromField(RecordHeader(c.program).prgName), c.name) << c.program;
}

TEST(CommittedFactoryBank, ValuesOfSomePrograms) {
  const struct {
    std::size_t program, param;
    float value;
  } cases[] = {
      {0, 6, 1.0f},         {0, 10, 0.141319f},  {0, 12, 0.428571f},   {1, 0, 0.69918f},
      {2, 10, 0.00732426f}, {18, 8, 0.0620736f}, {22, 4, 0.00111111f}, {37, 3, 0.0246541f},
      {43, 6, 0.00444443f}, {44, 0, 0.901165f},  {44, 7, 0.873334f},   {44, 13, 0.0f},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RecordValue(c.program, c.param), c.value) << c.program << " " << c.param;
}

// Exactly three programs invert the phase; quality and volume are the same in all of them. The
// range checks cover every column and would also fail on NaN, for which both comparisons are
// false.
TEST(CommittedFactoryBank, PhaseQualityAndVolumeColumns) {
  for (std::size_t p = 0; p < kPrograms; ++p) {
    const bool inverted = p == 7 || p == 25 || p == 39;
    EXPECT_EQ(RecordValue(p, 14), inverted ? 1.0f : 0.0f) << p;
    EXPECT_EQ(RecordValue(p, 15), 0.0f) << p;
    EXPECT_EQ(RecordValue(p, 16), 0.5f) << p;
    for (std::size_t k = 0; k < kParams; ++k) {
      EXPECT_GE(RecordValue(p, k), 0.0f) << p << " " << k;
      EXPECT_LE(RecordValue(p, k), 1.0f) << p << " " << k;
    }
  }
}

// Compares every name and value with the direct decoding. The two literal expectations at the end
// do not depend on that decoding, and the name of program 44 is right only if all the records
// before it were stepped over correctly.
TEST(ReadFactoryBank, ReadsTheEmbeddedBank) {
  const std::vector<TFactoryProgram> programs = ReadFactoryBank(EmbeddedBank());
  ASSERT_EQ(programs.size(), kPrograms);
  for (std::size_t p = 0; p < kPrograms; ++p) {
    EXPECT_EQ(programs[p].name, ProgramNameFromField(RecordHeader(p).prgName)) << p;
    ASSERT_EQ(programs[p].values.size(), kParams) << p;
    for (std::size_t k = 0; k < kParams; ++k)
      EXPECT_EQ(programs[p].values[k], RecordValue(p, k)) << p << " " << k;
  }
  EXPECT_EQ(programs[44].name, "Special: good sound plssss");
  EXPECT_EQ(programs[7].values[14], 1.0f);
}

// A heap copy of the embedded bank, sized exactly, so that any read past its end shows.
class DamagedFactoryBank : public ::testing::Test {
protected:
  // The two iterators select the range constructor, as they cannot convert to bytes. GoogleTest
  // builds a new fixture for each test, so each one starts from an undamaged copy.
  std::vector<std::byte> bank{EmbeddedBank().begin(), EmbeddedBank().end()};

  // The offset counts from the start of the bank; for a field inside a record the caller adds
  // RecordOffset.
  void SetField(std::size_t offset, std::int32_t value) {
    WriteBigEndianInt32(value, std::span(bank).subspan(offset).first<4>());
  }
  void SetValue(std::size_t program, std::size_t param, float value) {
    WriteBigEndianFloat(
        value,
        std::span(bank).subspan(RecordOffset(program) + kValuesOffset + 4 * param).first<4>());
  }
  std::vector<TFactoryProgram> Read() const { return ReadFactoryBank(bank); }
};

// The header still announces 45 programs while the bytes run short, from an empty input up to one
// that lacks only the last byte of the last value.
TEST_F(DamagedFactoryBank, EveryTruncationIsRefused) {
  for (std::size_t length = 0; length < kBankSize; ++length) {
    const std::vector<std::byte> truncated(bank.begin(), bank.begin() + length);
    EXPECT_THROW(ReadFactoryBank(truncated), rtl::Exception) << length;
  }
}

TEST_F(DamagedFactoryBank, ProgramCountsBeyondTheDataAreRefused) {
  // 46 is one more than the data holds. The negative counts would turn into huge ones if taken as
  // unsigned.
  for (const std::int32_t count : {46, 0x7FFFFFFF, -1, std::numeric_limits<std::int32_t>::min()}) {
    SetField(kNumProgramsOffset, count);
    EXPECT_THROW(Read(), rtl::Exception) << count;
  }
}

TEST_F(DamagedFactoryBank, ParameterCountsBeyondTheDataAreRefused) {
  const struct {
    std::size_t program;
    std::int32_t count;
  } cases[] = {{44, 18}, {0, 0x7FFFFFFF}, {0, 0x40000000}, {0, -1}, {20, -17}};
  for (const auto& c : cases) {
    std::vector<std::byte> original = bank;
    SetField(RecordOffset(c.program) + kNumParamsOffset, c.count);
    EXPECT_THROW(Read(), rtl::Exception) << c.program << " " << c.count;
    // Restored after each case, so the next exception can come only from that case's own count.
    bank = original;
  }
}

TEST_F(DamagedFactoryBank, SmallerProgramCountReadsThatManyAndIgnoresTheRest) {
  for (const std::int32_t count : {0, 1, 44}) {
    SetField(kNumProgramsOffset, count);
    const auto programs = Read();
    ASSERT_EQ(programs.size(), static_cast<std::size_t>(count));
    // With a count of 0 the result is empty, and calling back() on it would be undefined.
    if (count > 0) {
      EXPECT_EQ(programs.back().name, ProgramNameFromField(RecordHeader(count - 1).prgName));
    }
  }
}

TEST_F(DamagedFactoryBank, NameWithoutTerminatorStopsAtItsField) {
  std::fill_n(bank.begin() + static_cast<std::ptrdiff_t>(RecordOffset(0) + kNameOffset),
              kProgramNameSize, std::byte{'A'});
  // The values follow the name field directly, so a name read past its field would take in their
  // bytes. The checks on value 6 and on the next record's name show that the rest is still read
  // from the right place.
  const auto programs = Read();
  EXPECT_EQ(programs[0].name, std::string(kProgramNameSize, 'A'));
  EXPECT_EQ(programs[0].values[6], 1.0f);
  EXPECT_EQ(programs[1].name, "Mix: Just Colour");
}

TEST_F(DamagedFactoryBank, NonFiniteValuesAreRefused) {
  for (const float value :
       {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity()}) {
    // A record and a parameter in the middle of the bank, so checking only the first or last value
    // would not be enough.
    SetValue(30, 5, value);
    EXPECT_THROW(Read(), rtl::Exception) << value;
  }
}

TEST(FxFileHeaders, ProgramHeaderRoundTripsInBigEndian) {
  const TProgramFileHeader header{kChunkMagic,
                                  116,
                                  kFxProgramMagic,
                                  1,
                                  kBrovaneId,
                                  kBrovaneVersion,
                                  17,
                                  ProgramNameField("Default", 26)};
  const TProgramFileHeaderBytes bytes = WriteProgramFileHeader(header);
  // The size 116 is 0x74 and must come last of its four bytes, which is what tells big-endian
  // order from little-endian.
  const std::uint8_t start[] = {'C', 'c', 'n', 'K', 0, 0, 0, 0x74, 'F', 'x', 'C', 'k'};
  for (std::size_t i = 0; i < std::size(start); ++i)
    EXPECT_EQ(std::to_integer<std::uint8_t>(bytes[i]), start[i]) << i;
  const TProgramFileHeader back = ReadProgramFileHeader(bytes);
  EXPECT_EQ(back.numParams, 17);
  EXPECT_EQ(back.fxVersion, kBrovaneVersion);
  EXPECT_EQ(back.prgName, header.prgName);
}

// Two limits apply. At 26 the fourth case's neighbour loses only its exclamation mark, while a
// limit of 40 exceeds the field, so the name stops at 27 characters and leaves room for a zero.
// The embedded zero needs the explicit length of 8; the name ends there, and "here" must not
// survive in the padding.
TEST(FxFileHeaders, NameFieldIsCutAndZeroPadded) {
  const struct {
    std::string_view name;
    std::size_t maxLength;
    std::string_view expected;
  } cases[] = {
      {"Default", 26, "Default"},
      {"Special: Meatball+Confetti!", 26, "Special: Meatball+Confetti"},
      {"An overly long name of thirty-two", 40, "An overly long name of thir"},
      {std::string_view("Cut\0here", 8), 26, "Cut"},
  };
  for (const auto& c : cases) {
    const TProgramName field = ProgramNameField(c.name, c.maxLength);
    EXPECT_EQ(ProgramNameFromField(field), c.expected) << c.name;
    EXPECT_TRUE(std::all_of(field.begin() + static_cast<std::ptrdiff_t>(c.expected.size()),
                            field.end(), [](char ch) { return ch == 0; }))
        << c.name;
  }
}

} // namespace
