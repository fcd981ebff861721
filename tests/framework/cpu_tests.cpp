/*
 * Checks that DetectCpu turns CPUID answers into the right vendor, signature, family, model, cache
 * sizes and instruction set. Most tests build a FakeProcessor from tables with Processor or
 * AmdProcessor, pass it to DetectCpu, and compare the resulting TCPUDescription or a part of it.
 * Detection goes from leaf 0 to leaves 1 and 2 and then to the extended leaves from 0x80000000,
 * and later answers can replace sizes found earlier. The fake also counts calls and can throw at a
 * chosen leaf, which shows which leaves are run and what survives a fault. The last test asks the
 * real processor.
 */
#include "framework/DCPU.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string_view>
#include <vector>

using enum TCPUInstruction;
using enum TCPUVendor;

// GoogleTest finds this printer by argument-dependent lookup, so it must stay in the namespace of
// TCPUDescription and not move into the unnamed one below. The eight-bit fields are widened to
// int, as a stream would otherwise print them as characters.
void PrintTo(const TCPUDescription& cpu, std::ostream* out) {
  *out << "{vendor " << int{static_cast<std::uint8_t>(cpu.vendor)} << ", signature 0x" << std::hex
       << cpu.signature << std::dec << ", family " << int{cpu.effFamily} << ", model "
       << int{cpu.effModel} << ", caches " << cpu.codeL1CacheSize << "/" << cpu.dataL1CacheSize
       << "/" << cpu.l2CacheSize << "/" << cpu.l3CacheSize << ", instructions";
  // Members are printed as their numbers. The loop ends at is3DNow, so a member declared after it
  // would be missing from failure messages.
  for (int member = 0; member <= static_cast<int>(is3DNow); ++member)
    if (cpu.instructions.Contains(static_cast<TCPUInstruction>(member))) *out << " " << member;
  *out << "}";
}

namespace {

constexpr std::uint32_t kExtendedBase = 0x80000000;

// A processor that answers from tables; a leaf's last answer repeats, a leaf without answers
// gives zeros.
class FakeProcessor final : public TCpuidSource {
public:
  bool hasCpuid = true;
  bool hasFpu = true;
  bool sseFaults = false;
  std::optional<std::uint32_t> faultingLeaf;

  void Answer(std::uint32_t leaf, TCpuidRegisters registers) {
    // Answers for one leaf queue up in call order, which lets a test give each pass of leaf 2
    // different descriptors.
    answers_[leaf].push_back(registers);
  }
  int Calls(std::uint32_t leaf) const { return calls_.contains(leaf) ? calls_.at(leaf) : 0; }

  bool CpuidSupported() override { return hasCpuid; }
  bool FpuPresent() override { return hasFpu; }
  TCpuidRegisters ExecuteCpuid(std::uint32_t leaf) override {
    // An unset faultingLeaf equals no leaf, so by default nothing throws. The throw comes before
    // the count, so a faulting call does not appear in Calls.
    if (faultingLeaf == leaf) throw std::runtime_error("processor fault");
    const int call = calls_[leaf]++;
    const auto found = answers_.find(leaf);
    if (found == answers_.end()) return {};
    const std::vector<TCpuidRegisters>& answers = found->second;
    // Past the end of the list the index stays on the last answer: with two answers, calls 0, 1
    // and 2 give answers 0, 1 and 1. A listed leaf has at least one answer, so size() - 1 cannot
    // wrap.
    return answers[std::min<std::size_t>(call, answers.size() - 1)];
  }
  void ExecuteSseInstruction() override {
    if (sseFaults) throw std::runtime_error("illegal instruction");
  }

private:
  std::map<std::uint32_t, std::vector<TCpuidRegisters>> answers_;
  std::map<std::uint32_t, int> calls_;
};

// Packs four characters with the first in the lowest byte, as CPUID returns text: "Auth" becomes
// 0x68747541. The text must have at least four characters.
std::uint32_t FourBytes(std::string_view text) {
  std::uint32_t word = 0;
  for (int index = 3; index >= 0; --index)
    word = word << 8 | static_cast<std::uint8_t>(text[index]);
  return word;
}

// A processor with leaf 0 (the twelve-character identification) and leaf 0x80000000.
FakeProcessor Processor(std::string_view id, std::uint32_t maxLeaf, std::uint32_t maxExtended) {
  FakeProcessor cpu;
  // The identification is spread over EBX, EDX and ECX in that order, while the fields here run
  // EAX, EBX, ECX, EDX. For "AuthenticAMD" EBX gets "Auth", ECX "cAMD" and EDX "enti", so the last
  // two pieces look swapped.
  cpu.Answer(0, {maxLeaf, FourBytes(id.substr(0, 4)), FourBytes(id.substr(8, 4)),
                 FourBytes(id.substr(4, 4))});
  cpu.Answer(kExtendedBase, {maxExtended, 0, 0, 0});
  return cpu;
}

// A leaf-2 answer: the pass count, then up to 15 descriptor bytes in the order they are read.
TCpuidRegisters Descriptors(std::uint8_t passes, std::vector<std::uint8_t> bytes) {
  bytes.insert(bytes.begin(), passes);
  // Unused places become zero, and bytes beyond the fifteenth descriptor are cut off.
  bytes.resize(16);
  std::uint32_t words[4] = {};
  // Byte 0 is the lowest of EAX, so Descriptors(1, {0x2C, 0x30, 0x43}) gives EAX 0x43302C01 and
  // zeros in the other registers.
  for (int index = 0; index < 16; ++index)
    words[index / 4] |= std::uint32_t{bytes[index]} << (8 * (index % 4));
  return {words[0], words[1], words[2], words[3]};
}

constexpr std::uint32_t Bit(int bit) {
  return std::uint32_t{1} << bit;
}

constexpr TCPUInstructions kAllInstructions{isFPU,  isTSC,   isCX8,     isSEP,  isCMOV,    isMMX,
                                            isFXSR, isSSE,   isSSE2,    isSSE3, isMONITOR, isCX16,
                                            isX64,  isExMMX, isEx3DNow, is3DNow};

TCPUInstructions Without(TCPUInstructions set, std::initializer_list<TCPUInstruction> members) {
  for (const TCPUInstruction member : members) set.Exclude(member);
  return set;
}

// The effective model joins both parts as 6 * 16 + 11 = 0x6B. The extended family is 0, so the
// family stays 15.
constexpr std::uint32_t kAmdSignature = 0x00060FB1; // family 15, extended model 6, model 11

// An Athlon-like processor with every kind of answer, cut short where a test needs it.
FakeProcessor AmdProcessor(std::string_view id = "AuthenticAMD", std::uint32_t maxLeaf = 2,
                           std::uint32_t maxExtended = 0x80000008) {
  FakeProcessor cpu = Processor(id, maxLeaf, maxExtended);
  // The EDX value sets bits 0, 4, 8, 11, 15 and 23 to 26, one for each EDX member of kAmdStandard.
  // ECX also sets bit 3, which must not give isMONITOR for this vendor.
  cpu.Answer(1, {kAmdSignature, 0, Bit(0) | Bit(3) | Bit(13), 0x0780'8911});
  // These descriptors give 32 KB of data cache, 32 KB of code cache and 512 KB of second level.
  // They differ from the extended sizes below, so a test can tell which source a result came from.
  cpu.Answer(2, Descriptors(1, {0x2C, 0x30, 0x43}));
  // Bits 22, 29, 30 and 31 of EDX, for isExMMX, isX64, isEx3DNow and is3DNow.
  cpu.Answer(0x80000001, {0, 0, 0, 0xE040'0000});
  // The top byte of ECX is the data cache size and that of EDX the code cache size, both 0x40 = 64
  // KB.
  cpu.Answer(0x80000005, {0, 0, 0x4002'0140, 0x4002'0140});
  // The upper half of ECX is the second-level size: 0x0400 = 1024 KB.
  cpu.Answer(0x80000006, {0, 0, 0x0400'4140, 0});
  return cpu;
}

const TCPUInstructions kAmdStandard{isFPU,  isTSC, isCX8,  isSEP,  isCMOV, isMMX,
                                    isFXSR, isSSE, isSSE2, isSSE3, isCX16};
// The result of a full run: the extended leaves have replaced 32/32/512 by 64/64/1024. No
// descriptor names a third level, so it stays 0.
const TCPUDescription kAmdDescription{
    cvAMD, kAmdSignature, 15, 0x6B, 64, 64, 1024, 0, Without(kAllInstructions, {isMONITOR})};

TEST(CpuDetection, ReadsAWholeProcessor) {
  FakeProcessor cpu = AmdProcessor();
  EXPECT_EQ(DetectCpu(cpu), kAmdDescription);
}

TEST(CpuDetection, UnknownVendorStillFillsEverythingElse) {
  FakeProcessor cpu = AmdProcessor("HygonGenuine");
  TCPUDescription expected = kAmdDescription;
  // Only the vendor differs. An unknown vendor still takes its first-level sizes from leaf
  // 0x80000005 and still gets no isMONITOR.
  expected.vendor = cvUnknown;
  EXPECT_EQ(DetectCpu(cpu), expected);
}

TEST(CpuDetection, TheObjectPublishesWhatItDetected) {
  FakeProcessor source = AmdProcessor();
  const TCPU cpu(source);
  EXPECT_EQ(cpu.Vendor(), cvAMD);
  EXPECT_EQ(cpu.Signature(), kAmdSignature);
  EXPECT_EQ(cpu.EffFamily(), 15);
  EXPECT_EQ(cpu.EffModel(), 0x6B);
  EXPECT_EQ(cpu.CodeL1CacheSize(), 64);
  EXPECT_EQ(cpu.DataL1CacheSize(), 64);
  EXPECT_EQ(cpu.L2CacheSize(), 1024);
  EXPECT_EQ(cpu.L3CacheSize(), 0);
  EXPECT_EQ(cpu.Instructions(), kAmdDescription.instructions);
}

// The expected descriptions grow step by step in the order the leaves are run, each copied from
// the one before. A fault ends detection but does not undo it. At leaf 0x80000006, for example,
// the first level is already 64 while the second is still the 512 from leaf 2.
TEST(CpuDetection, AFaultKeepsWhatWasFoundBeforeIt) {
  const TCPUDescription standard{cvAMD, kAmdSignature, 15, 0x6B, 0, 0, 0, 0, kAmdStandard};
  TCPUDescription descriptors = standard;
  descriptors.codeL1CacheSize = descriptors.dataL1CacheSize = 32;
  descriptors.l2CacheSize = 512;
  TCPUDescription extended = descriptors;
  extended.instructions = kAmdDescription.instructions;
  TCPUDescription l1 = extended;
  l1.codeL1CacheSize = l1.dataL1CacheSize = 64;
  const struct {
    std::uint32_t faultingLeaf;
    TCPUDescription expected;
  } cases[] = {
      {0, {}},
      {1, {cvAMD, 0, 0, 0, 0, 0, 0, 0, {}}},
      {2, standard},
      {0x80000000, descriptors},
      {0x80000001, descriptors},
      {0x80000005, extended},
      {0x80000006, l1},
  };
  for (const auto& c : cases) {
    FakeProcessor cpu = AmdProcessor();
    cpu.faultingLeaf = c.faultingLeaf;
    EXPECT_EQ(DetectCpu(cpu), c.expected) << std::hex << c.faultingLeaf;
  }
}

TEST(CpuDetection, WithoutIdentificationOnlyTheFpuTestCounts) {
  for (const bool hasFpu : {true, false}) {
    FakeProcessor cpu = AmdProcessor();
    cpu.hasCpuid = false;
    cpu.hasFpu = hasFpu;
    TCPUDescription expected;
    if (hasFpu) expected.instructions = {isFPU};
    EXPECT_EQ(DetectCpu(cpu), expected) << hasFpu;
    // Leaf 0 must not be tried at all, since the instruction itself is what such a processor
    // lacks.
    EXPECT_EQ(cpu.Calls(0), 0);
  }
}

// A maximum of 0x7FFFFFFF lies below the extended range, so no extended leaf counts. With
// 0x80000005 the instructions of leaf 0x80000001 are found, but the first level stays at 32 from
// leaf 2: both extended cache leaves are left out unless the maximum reaches 0x80000006.
TEST(CpuDetection, LeavesBeyondTheMaximumAreNotRead) {
  const struct {
    std::uint32_t maxLeaf, maxExtended;
    TCPUDescription expected;
  } cases[] = {
      {0, 0x80000000, {cvAMD, 0, 0, 0, 0, 0, 0, 0, {}}},
      {1, 0x7FFFFFFF, {cvAMD, kAmdSignature, 15, 0x6B, 0, 0, 0, 0, kAmdStandard}},
      {2,
       0x80000005,
       {cvAMD, kAmdSignature, 15, 0x6B, 32, 32, 512, 0, kAmdDescription.instructions}},
  };
  for (const auto& c : cases) {
    FakeProcessor cpu = AmdProcessor("AuthenticAMD", c.maxLeaf, c.maxExtended);
    EXPECT_EQ(DetectCpu(cpu), c.expected) << c.maxLeaf;
  }
}

// The comparison covers all twelve characters and is case-sensitive, so one changed last letter is
// enough for cvUnknown. Identifications with zero bytes need an explicit length, or the
// string_view would end at the first zero.
TEST(CpuVendor, TheWholeIdentificationStringMustMatch) {
  const struct {
    std::string_view id;
    TCPUVendor expected;
  } cases[] = {
      {"AuthenticAMD", cvAMD},
      {"CentaurHauls", cvCentaur},
      {"CyrixInstead", cvCyrix},
      {"GenuineIntel", cvIntel},
      {"GenuineTMx86", cvTransmeta},
      {"NexGenDriven", cvNexGen},
      {"RiseRiseRise", cvRise},
      {"UMC UMC UMC ", cvUMC},
      {"Geode by NSC", cvNSC},
      {"SiS SiS SiS ", cvSiS},
      {"GenuineIntex", cvUnknown},
      {"genuineintel", cvUnknown},
      {std::string_view("SiS SiS SiS\0", 12), cvUnknown},
      {std::string_view("\0\0\0\0\0\0\0\0\0\0\0\0", 12), cvUnknown},
  };
  for (const auto& c : cases) {
    FakeProcessor cpu = Processor(c.id, 0, 0);
    EXPECT_EQ(DetectCpu(cpu).vendor, c.expected) << c.id;
  }
}

// For family 15 the extended family is added and the extended model becomes the high digit.
// 0x00120F31 gives 15 + 1 = 16 and 2 * 16 + 3 = 35, while 0x0FF00F00 gives 15 + 255 = 270, which
// is 14 in eight bits. 0x000906EA has family 6, so its extended model 9 is ignored. The signature
// itself is kept unmasked, as the last case shows.
TEST(CpuSignature, EffectiveFamilyAndModel) {
  const struct {
    std::uint32_t signature;
    std::uint8_t family, model;
  } cases[] = {
      {0x00000621, 6, 2},    {0x00120F31, 16, 35},  // extended family 1, extended model 2
      {0x0FF00F00, 14, 0},                          // the family sum wraps in eight bits
      {0x000F0FF0, 15, 255}, {0x000906EA, 6, 0x0E}, // the extended fields count for family 15 only
      {0xF0003FFF, 15, 15},
  };
  for (const auto& c : cases) {
    FakeProcessor cpu = Processor("GenuineIntel", 1, 0);
    cpu.Answer(1, {c.signature, 0, 0, 0});
    const TCPUDescription found = DetectCpu(cpu);
    EXPECT_EQ(found.signature, c.signature);
    EXPECT_EQ(found.effFamily, c.family) << std::hex << c.signature;
    EXPECT_EQ(found.effModel, c.model) << std::hex << c.signature;
  }
}

// One bit at a time is set, so a wrong position or register gives a wrong set. The last four cases
// set bits that must give nothing: ECX bit 25 of leaf 1, for instance, must not be taken for
// isSSE, which is bit 25 of EDX.
TEST(CpuInstructions, EachFeatureBitGivesItsMember) {
  constexpr auto kEcx = &TCpuidRegisters::ecx;
  constexpr auto kEdx = &TCpuidRegisters::edx;
  const struct {
    std::uint32_t leaf;
    // A pointer to member lets the table name the register that gets the bit.
    std::uint32_t TCpuidRegisters::*reg;
    int bit;
    TCPUInstructions expected;
  } cases[] = {
      {1, kEdx, 0, {isFPU}},
      {1, kEdx, 4, {isTSC}},
      {1, kEdx, 8, {isCX8}},
      {1, kEdx, 11, {isSEP}},
      {1, kEdx, 15, {isCMOV}},
      {1, kEdx, 23, {isMMX}},
      {1, kEdx, 24, {isFXSR}},
      {1, kEdx, 25, {isSSE}},
      {1, kEdx, 26, {isSSE2}},
      {1, kEcx, 0, {isSSE3}},
      {1, kEcx, 3, {isMONITOR}},
      {1, kEcx, 13, {isCX16}},
      {0x80000001, kEdx, 29, {isX64}},
      {0x80000001, kEdx, 22, {isExMMX}},
      {0x80000001, kEdx, 30, {isEx3DNow}},
      {0x80000001, kEdx, 31, {is3DNow}},
      {1, kEdx, 1, {}},
      {1, kEcx, 25, {}},
      {0x80000001, kEcx, 29, {}},
      {0x80000001, kEdx, 0, {}},
  };
  for (const auto& c : cases) {
    FakeProcessor cpu = Processor("GenuineIntel", 1, 0x80000001);
    // Signature 0x633 with the Intel identification is needed for isSEP and isMONITOR to count at
    // all.
    TCpuidRegisters answer{0x633, 0, 0, 0};
    answer.*c.reg = Bit(c.bit);
    cpu.Answer(c.leaf, answer);
    // When the bit is in an extended leaf, leaf 1 still needs its signature. For leaf 1 the answer
    // above already carries it.
    if (c.leaf != 1) cpu.Answer(1, {0x633, 0, 0, 0});
    EXPECT_EQ(DetectCpu(cpu).instructions, c.expected) << std::hex << c.leaf << " bit " << c.bit;
  }
}

// For Intel isSEP counts from masked signature 0x633 on. 0x0000C632 would pass as a plain number,
// but without bits 14 and 15 it is 0x632 and fails. Other vendors get isSEP from the bit alone and
// never isMONITOR here.
TEST(CpuInstructions, SepNeedsIntelSignature633AndMonitorNeedsIntel) {
  const struct {
    std::string_view id;
    std::uint32_t signature;
    TCPUInstructions expected;
  } cases[] = {
      {"GenuineIntel", 0x00000621, {isMONITOR}},
      {"GenuineIntel", 0x00000632, {isMONITOR}},
      {"GenuineIntel", 0x0000C632, {isMONITOR}}, // bits 14 and 15 are masked off
      {"GenuineIntel", 0xF0000632, {isMONITOR}}, // so are the top four
      {"GenuineIntel", 0x00000633, {isSEP, isMONITOR}},
      {"GenuineIntel", 0x00000F29, {isSEP, isMONITOR}},
      {"AuthenticAMD", 0x00000621, {isSEP}},
      {"HygonGenuine", 0x00000621, {isSEP}},
  };
  for (const auto& c : cases) {
    FakeProcessor cpu = Processor(c.id, 1, 0);
    // Both feature bits are set in every case, so differences come only from the vendor and
    // signature.
    cpu.Answer(1, {c.signature, 0, Bit(3), Bit(11)});
    EXPECT_EQ(DetectCpu(cpu).instructions, c.expected) << c.id << std::hex << " " << c.signature;
  }
}

// The trial instruction removes isSSE, isSSE2 and isSSE3 together when it faults, and leaves the
// others, the extended ones included. In the last case only bit 26 of EDX and bit 0 of ECX are
// set, so the trial is skipped and both members stay although it would have faulted.
TEST(CpuInstructions, AFaultingSseCheckRemovesExactlyTheSseMembers) {
  const struct {
    bool sseFaults;
    std::uint32_t edx, ecx;
    TCPUInstructions expected;
  } cases[] = {
      {false, 0xFFFFFFFF, 0xFFFFFFFF, kAllInstructions},
      {true, 0xFFFFFFFF, 0xFFFFFFFF, Without(kAllInstructions, {isSSE, isSSE2, isSSE3})},
      // Without the SSE bit the check does not run.
      {true, Bit(26), Bit(0), {isSSE2, isSSE3}},
  };
  for (const auto& c : cases) {
    FakeProcessor cpu = Processor("GenuineIntel", 1, 0x80000001);
    cpu.Answer(1, {0x633, 0, c.ecx, c.edx});
    cpu.Answer(0x80000001, {0, 0, 0, c.edx});
    cpu.sseFaults = c.sseFaults;
    EXPECT_EQ(DetectCpu(cpu).instructions, c.expected) << c.sseFaults << std::hex << c.edx;
  }
}

// The four sizes as one value in KB, so a case can compare them at once.
struct CacheSizes {
  std::uint16_t code, data, l2, l3;
  bool operator==(const CacheSizes&) const = default;
};

CacheSizes CachesOf(const TCPUDescription& cpu) {
  return {cpu.codeL1CacheSize, cpu.dataL1CacheSize, cpu.l2CacheSize, cpu.l3CacheSize};
}

// Each byte sets its size as it is read, so the later of two bytes for one level wins: 0x43, 0x7D
// ends at 2048 and 0x7D, 0x43 at 512. A byte without a meaning here, such as 0x11, changes
// nothing. The call counts show that a pass count of 10 runs the leaf ten times, and a count of 0
// runs it once without using its descriptors.
TEST(CpuCacheDescriptors, BytesSetTheirSizesInOrder) {
  const struct {
    std::string_view id;
    std::vector<TCpuidRegisters> passes;
    CacheSizes expected;
    int leaf2Calls;
  } cases[] = {
      {"GenuineIntel", {Descriptors(1, {0x06, 0x0A, 0x41, 0x22})}, {8, 8, 128, 512}, 1},
      {"GenuineIntel", {Descriptors(1, {0x30, 0x2C, 0x7D, 0x29})}, {32, 32, 2048, 4096}, 1},
      {"GenuineIntel", {Descriptors(1, {0x08, 0x0C, 0x43, 0x23})}, {16, 16, 512, 1024}, 1},
      {"GenuineIntel", {Descriptors(1, {0x43, 0x11, 0x7D})}, {0, 0, 2048, 0}, 1},
      {"GenuineIntel", {Descriptors(1, {0x7D, 0x43})}, {0, 0, 512, 0}, 1},
      // Code cache 0x70 except for Cyrix and NSC, 0x80 (code and data) only for them.
      {"GenuineIntel", {Descriptors(1, {0x70, 0x80})}, {12, 0, 0, 0}, 1},
      {"CyrixInstead", {Descriptors(1, {0x70, 0x80})}, {8, 8, 0, 0}, 1},
      {"Geode by NSC", {Descriptors(1, {0x80, 0x70})}, {8, 8, 0, 0}, 1},
      // 0x40 clears the third level only when a second level is known by then.
      {"GenuineIntel", {Descriptors(1, {0x29, 0x43, 0x40})}, {0, 0, 512, 0}, 1},
      {"GenuineIntel", {Descriptors(1, {0x29, 0x40, 0x43})}, {0, 0, 512, 4096}, 1},
      // The top bit of EBX does not discard its descriptors.
      {"GenuineIntel", {Descriptors(1, {0, 0, 0, 0x0C, 0, 0, 0x80})}, {0, 16, 0, 0}, 1},
      // The last descriptor is byte 3 of EDX.
      {"GenuineIntel",
       {Descriptors(1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x45})},
       {0, 0, 2048, 0},
       1},
      // Each pass runs the leaf again; the pass count itself is no descriptor.
      {"GenuineIntel", {Descriptors(2, {0x2C}), Descriptors(2, {0x45})}, {0, 32, 2048, 0}, 2},
      {"GenuineIntel", {Descriptors(0x0A, {})}, {0, 0, 0, 0}, 10},
      {"GenuineIntel", {Descriptors(0, {0x2C, 0x45})}, {0, 0, 0, 0}, 1},
  };
  for (const auto& c : cases) {
    // With a maximum extended leaf of 0, the sizes can come only from the descriptors.
    FakeProcessor cpu = Processor(c.id, 2, 0);
    for (const TCpuidRegisters& pass : c.passes) cpu.Answer(2, pass);
    const CacheSizes found = CachesOf(DetectCpu(cpu));
    EXPECT_EQ(found, c.expected) << c.id << " " << found.code << "/" << found.data << "/"
                                 << found.l2 << "/" << found.l3;
    EXPECT_EQ(cpu.Calls(2), c.leaf2Calls);
  }
}

TEST(CpuExtendedCaches, ReplaceTheDescriptorSizes) {
  const struct {
    std::string_view id;
    std::uint32_t signature;
    std::uint32_t maxExtended;
    CacheSizes expected;
  } cases[] = {
      {"AuthenticAMD", 0x6A0, 0x80000008, {64, 32, 0x4040, 1024}},
      {"AuthenticAMD", 0x630, 0x80000006, {64, 32, 64, 1024}}, // wrongly reported second level
      {"AuthenticAMD", 0x1630, 0x80000006, {64, 32, 64, 1024}},
      {"AuthenticAMD", 0x6A0, 0x80000005, {8, 16, 128, 1024}},
      {"GenuineIntel", 0x6A0, 0x80000008, {8, 16, 0x4040, 1024}}, // first level from leaf 2
      {"CyrixInstead", 0x6A0, 0x80000008, {8, 16, 0x4040, 1024}},
      {"CentaurHauls", 0x670, 0x80000006, {64, 32, 0x40, 1024}}, // its own second-level field
      {"CentaurHauls", 0x680, 0x80000006, {64, 32, 0x40, 1024}},
      {"CentaurHauls", 0x690, 0x80000006, {64, 32, 0x4040, 1024}},
      {"CentaurHauls", 0x570, 0x80000006, {64, 32, 0x4040, 1024}},
  };
  for (const auto& c : cases) {
    FakeProcessor cpu = Processor(c.id, 2, c.maxExtended);
    cpu.Answer(1, {c.signature, 0, 0, 0});
    // The starting sizes are 8/16/128/1024. The third level stays 1024 in all cases because the
    // extended leaves do not replace it.
    cpu.Answer(2, Descriptors(1, {0x06, 0x0C, 0x41, 0x23}));
    // Data is 0x20 = 32 KB and code 0x40 = 64 KB, different on purpose so that swapped registers
    // show.
    cpu.Answer(0x80000005, {0, 0, 0x2002'0140, 0x4002'0140});
    // The second level reads as 0x4040 from the upper half or 0x40 from the top byte alone.
    // Centaur signatures 0x670 and 0x680 use the top byte, 0x690 and 0x570 the upper half.
    cpu.Answer(0x80000006, {0, 0, 0x4040'4140, 0});
    const CacheSizes found = CachesOf(DetectCpu(cpu));
    EXPECT_EQ(found, c.expected) << c.id << std::hex << " " << c.signature << std::dec << ": "
                                 << found.code << "/" << found.data << "/" << found.l2 << "/"
                                 << found.l3;
  }
}

TEST(ProcessorCpuidSource, DescribesTheProcessorTheTestsRunOn) {
  TCpuidSource& source = ProcessorCpuidSource();
  // This must hold before any leaf is run, so a failure ends the test here.
  ASSERT_TRUE(source.CpuidSupported());
  EXPECT_TRUE(source.FpuPresent());
  EXPECT_GE(source.ExecuteCpuid(0).eax, 1u);
  EXPECT_NO_THROW(source.ExecuteSseInstruction());

  // Both builds need SSE2, so every processor that runs them has these.
  const TCPU cpu;
  for (const TCPUInstruction member : {isFPU, isTSC, isCX8, isCMOV, isMMX, isFXSR, isSSE, isSSE2})
    EXPECT_TRUE(cpu.Instructions().Contains(member)) << static_cast<int>(member);
#if defined(__x86_64__)
  EXPECT_TRUE(cpu.Instructions().Contains(isX64));
#endif
  EXPECT_NE(cpu.Signature(), 0u);
  EXPECT_NE(cpu.EffFamily(), 0);
}

} // namespace
