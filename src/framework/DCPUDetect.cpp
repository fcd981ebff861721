/*
 * Fills a TCPUDescription with the vendor, signature, instruction sets and cache sizes that CPUID
 * reports through a TCpuidSource. DetectCpu guards Detect, which finds the vendor first because
 * the later readers branch on it. Feature and cache leaves are read only if the reported maximum
 * covers them. The description is filled in place and steps build on earlier ones: extended cache
 * sizes replace those from the leaf-2 descriptors, and a failed SSE test takes back features
 * already added.
 */
#include "framework/DCPUDetect.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace {

using enum TCPUInstruction;
using enum TCPUVendor;

constexpr std::uint32_t kStandardLeaf = 1;
constexpr std::uint32_t kCacheDescriptorLeaf = 2;
constexpr std::uint32_t kExtendedBase = 0x80000000;
constexpr std::uint32_t kExtendedFeatureLeaf = 0x80000001;
constexpr std::uint32_t kL1CacheLeaf = 0x80000005;
constexpr std::uint32_t kL2CacheLeaf = 0x80000006;

// Identification strings by vendor ordinal; the unknown vendor has none.
constexpr std::array<std::string_view, 11> kVendorIds{
    "",
    "AuthenticAMD",
    "CentaurHauls",
    "CyrixInstead",
    "GenuineIntel",
    "GenuineTMx86",
    "NexGenDriven",
    "RiseRiseRise",
    "UMC UMC UMC ",
    "Geode by NSC",
    "SiS SiS SiS ",
};

struct FeatureBit {
  TCPUInstruction member;
  int bit;
};

constexpr FeatureBit kStandardEdx[] = {
    {isFPU, 0},  {isTSC, 4},   {isCX8, 8},  {isSEP, 11},  {isCMOV, 15},
    {isMMX, 23}, {isFXSR, 24}, {isSSE, 25}, {isSSE2, 26},
};
constexpr FeatureBit kStandardEcx[] = {{isSSE3, 0}, {isMONITOR, 3}, {isCX16, 13}};
constexpr FeatureBit kExtendedEdx[] = {{isX64, 29}, {isExMMX, 22}, {isEx3DNow, 30}, {is3DNow, 31}};

// Leaf-2 descriptor bytes that set one size unconditionally.
struct CacheDescriptor {
  std::uint8_t code;
  // A member pointer lets one table fill any of the four sizes.
  std::uint16_t TCPUDescription::*field;
  std::uint16_t kilobytes;
};

constexpr auto kCode = &TCPUDescription::codeL1CacheSize;
constexpr auto kData = &TCPUDescription::dataL1CacheSize;
constexpr auto kL2 = &TCPUDescription::l2CacheSize;
constexpr auto kL3 = &TCPUDescription::l3CacheSize;

constexpr CacheDescriptor kCacheDescriptors[] = {
    {0x06, kCode, 8},  {0x08, kCode, 16}, {0x30, kCode, 32}, {0x71, kCode, 16}, {0x72, kCode, 32},
    {0x0A, kData, 8},  {0x0C, kData, 16}, {0x2C, kData, 32}, {0x60, kData, 16}, {0x66, kData, 8},
    {0x67, kData, 16}, {0x68, kData, 32}, {0x39, kL2, 128},  {0x3B, kL2, 128},  {0x3C, kL2, 256},
    {0x41, kL2, 128},  {0x42, kL2, 256},  {0x43, kL2, 512},  {0x44, kL2, 1024}, {0x45, kL2, 2048},
    {0x78, kL2, 1024}, {0x79, kL2, 128},  {0x7A, kL2, 256},  {0x7B, kL2, 512},  {0x7C, kL2, 1024},
    {0x7D, kL2, 2048}, {0x7F, kL2, 512},  {0x82, kL2, 256},  {0x83, kL2, 512},  {0x84, kL2, 1024},
    {0x85, kL2, 2048}, {0x86, kL2, 512},  {0x87, kL2, 1024}, {0x22, kL3, 512},  {0x23, kL3, 1024},
    {0x25, kL3, 2048}, {0x29, kL3, 4096},
};

// Shifts the field down to bit 0 and masks it, so Bits(0xF42, 8, 4) is 15. The count must stay
// below 32, the width of the shifted one.
std::uint32_t Bits(std::uint32_t value, int first, int count) {
  return (value >> first) & ((std::uint32_t{1} << count) - 1);
}

std::uint8_t Byte(std::uint32_t value, int index) {
  return static_cast<std::uint8_t>(Bits(value, 8 * index, 8));
}

void AddFeatures(TCPUInstructions& instructions, std::uint32_t bits,
                 std::span<const FeatureBit> table) {
  for (const FeatureBit& feature : table)
    if (Bits(bits, feature.bit, 1) != 0) instructions.Include(feature.member);
}

bool IsCyrixOrNsc(TCPUVendor vendor) {
  return vendor == cvCyrix || vendor == cvNSC;
}

TCPUVendor DetectVendor(const TCpuidRegisters& leaf0) {
  std::string id;
  // The string is spread over EBX, EDX and ECX, low byte first: "Genu", "ineI", "ntel".
  for (const std::uint32_t part : {leaf0.ebx, leaf0.edx, leaf0.ecx})
    for (int index = 0; index < 4; ++index) id += static_cast<char>(Byte(part, index));
  // Searches from the end; index 0 is the fallback for an unlisted string. The index becomes the
  // enum value, so kVendorIds must keep the order of TCPUVendor.
  std::size_t vendor = kVendorIds.size() - 1;
  while (vendor > 0 && id != kVendorIds[vendor]) --vendor;
  return static_cast<TCPUVendor>(vendor);
}

// The vendor must be set before this runs, as it decides on isSEP and isMONITOR. An Intel
// signature of 0x619 lies below 0x633 and loses isSEP, while 0x633 keeps it.
void ReadStandardFeatures(TCpuidSource& source, TCPUDescription& cpu) {
  const TCpuidRegisters leaf = source.ExecuteCpuid(kStandardLeaf);
  cpu.signature = leaf.eax;
  cpu.effFamily = static_cast<std::uint8_t>(Bits(leaf.eax, 8, 4));
  cpu.effModel = static_cast<std::uint8_t>(Bits(leaf.eax, 4, 4));
  // The extended fields count only for family 15: 0x00100F42 gives family 15 + 1 = 16 and model 4,
  // while 0x000306C3 stays at family 6, model 12.
  if (cpu.effFamily == 15) {
    cpu.effFamily = static_cast<std::uint8_t>(cpu.effFamily + Bits(leaf.eax, 20, 8));
    cpu.effModel = static_cast<std::uint8_t>(cpu.effModel + 16 * Bits(leaf.eax, 16, 4));
  }
  AddFeatures(cpu.instructions, leaf.edx, kStandardEdx);
  AddFeatures(cpu.instructions, leaf.ecx, kStandardEcx);
  // Early Intel processors set the fast system call bit without offering the instructions.
  if (cpu.vendor == cvIntel && (cpu.signature & 0x0FFF3FFF) < 0x633)
    cpu.instructions.Exclude(isSEP);
  if (cpu.vendor != cvIntel) cpu.instructions.Exclude(isMONITOR);
}

// Handles the codes whose effect depends on the vendor or on sizes already found, then looks up
// the rest; a code without an entry, such as 0, changes nothing.
void ApplyCacheDescriptor(std::uint8_t code, TCPUDescription& cpu) {
  switch (code) {
  case 0x70:
    if (!IsCyrixOrNsc(cpu.vendor)) cpu.codeL1CacheSize = 12;
    return;
  case 0x80:
    if (IsCyrixOrNsc(cpu.vendor)) cpu.codeL1CacheSize = cpu.dataL1CacheSize = 8;
    return;
  case 0x40: // no third level when there is a second one
    if (cpu.l2CacheSize != 0) cpu.l3CacheSize = 0;
    return;
  }
  for (const CacheDescriptor& descriptor : kCacheDescriptors)
    if (descriptor.code == code) cpu.*descriptor.field = descriptor.kilobytes;
}

// The low byte of EAX is the pass count, not a descriptor.
void ApplyCacheDescriptors(const TCpuidRegisters& leaf, TCPUDescription& cpu) {
  for (int index = 1; index < 4; ++index) ApplyCacheDescriptor(Byte(leaf.eax, index), cpu);
  for (const std::uint32_t part : {leaf.ebx, leaf.ecx, leaf.edx})
    for (int index = 0; index < 4; ++index) ApplyCacheDescriptor(Byte(part, index), cpu);
}

void ReadCacheDescriptors(TCpuidSource& source, TCPUDescription& cpu) {
  TCpuidRegisters leaf = source.ExecuteCpuid(kCacheDescriptorLeaf);
  const int passes = Byte(leaf.eax, 0);
  // The first answer is already in leaf, so CPUID is executed again only from the second pass on;
  // a pass count of 0 applies nothing.
  for (int pass = 1; pass <= passes; ++pass) {
    if (pass > 1) leaf = source.ExecuteCpuid(kCacheDescriptorLeaf);
    ApplyCacheDescriptors(leaf, cpu);
  }
}

// An operating system that does not save the SSE state makes the instruction fault.
void CheckSseSupport(TCpuidSource& source, TCPUDescription& cpu) {
  try {
    source.ExecuteSseInstruction();
  } catch (...) {
    // All three go together, as they share the XMM registers.
    for (const TCPUInstruction member : {isSSE, isSSE2, isSSE3}) cpu.instructions.Exclude(member);
  }
}

void ReadExtendedCacheSizes(TCpuidSource& source, TCPUDescription& cpu) {
  // Cyrix and Intel keep the first-level sizes from their leaf-2 descriptors; the second-level
  // size below is replaced for every vendor.
  if (cpu.vendor != cvCyrix && cpu.vendor != cvIntel) {
    const TCpuidRegisters l1 = source.ExecuteCpuid(kL1CacheLeaf);
    cpu.codeL1CacheSize = static_cast<std::uint16_t>(Bits(l1.edx, 24, 8));
    cpu.dataL1CacheSize = static_cast<std::uint16_t>(Bits(l1.ecx, 24, 8));
  }
  const TCpuidRegisters l2 = source.ExecuteCpuid(kL2CacheLeaf);
  if (cpu.vendor == cvAMD && (cpu.signature & 0xFFF) == 0x630) {
    cpu.l2CacheSize = 64; // this model reports its second-level cache wrongly
  } else if (cpu.vendor == cvCentaur && cpu.effFamily == 6 &&
             (cpu.effModel == 7 || cpu.effModel == 8)) {
    cpu.l2CacheSize = static_cast<std::uint16_t>(Bits(l2.ecx, 24, 8));
  } else {
    // The upper half of ECX is the size in kilobytes: 0x02006140 gives 0x0200, which is 512.
    cpu.l2CacheSize = static_cast<std::uint16_t>(Bits(l2.ecx, 16, 16));
  }
}

void Detect(TCpuidSource& source, TCPUDescription& cpu) {
  if (!source.CpuidSupported()) {
    // Without CPUID the vendor and the sizes keep their defaults, and only isFPU can be reported.
    if (source.FpuPresent()) cpu.instructions = {isFPU};
    return;
  }
  const TCpuidRegisters leaf0 = source.ExecuteCpuid(0);
  const std::uint32_t maxLeaf = leaf0.eax;
  cpu.vendor = DetectVendor(leaf0);
  if (maxLeaf >= kStandardLeaf) ReadStandardFeatures(source, cpu);
  if (maxLeaf >= kCacheDescriptorLeaf) ReadCacheDescriptors(source, cpu);
  const std::uint32_t maxExtended = source.ExecuteCpuid(kExtendedBase).eax;
  if (maxExtended >= kExtendedFeatureLeaf)
    AddFeatures(cpu.instructions, source.ExecuteCpuid(kExtendedFeatureLeaf).edx, kExtendedEdx);
  // Runs after the feature leaves, whose SSE bits it may take back.
  if (cpu.instructions.Contains(isSSE)) CheckSseSupport(source, cpu);
  // The first-level leaf has the lower number, so this one test covers both.
  if (maxExtended >= kL2CacheLeaf) ReadExtendedCacheSizes(source, cpu);
}

} // namespace

TCPUDescription DetectCpu(TCpuidSource& source) noexcept {
  // Detect writes straight into this object, so a fault midway leaves the finished fields in the
  // result.
  TCPUDescription cpu;
  try {
    Detect(source, cpu);
  } catch (...) {
    // A processor fault ends detection; what was found until then stays.
  }
  return cpu;
}
