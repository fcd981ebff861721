/*
 * Parses a bank front to back through a single cursor: the bank header first, then each program's
 * header followed by its values. Every read goes through BankCursor::Take, which raises instead of
 * passing the end. Programs gather in a local vector, so a failure hands the caller no partial
 * bank.
 */
#include "dsp/BrovaneDMFactoryBank.h"

#include "framework/DVSTFxFiles.h"
#include "platform/rtl/exception.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr std::size_t kValueSize = 4;

// Hands out the bank's bytes front to back, never beyond its end.
class BankCursor {
public:
  explicit BankCursor(std::span<const std::byte> bytes) : rest_(bytes) {}

  std::size_t Remaining() const { return rest_.size(); }

  // The size is fixed at compile time, and the position moves only after the length test has
  // passed.
  template <std::size_t Count>
  std::span<const std::byte, Count> Take(const char* failure) {
    if (rest_.size() < Count) throw rtl::Exception(failure);
    const auto taken = rest_.first<Count>();
    rest_ = rest_.subspan(Count);
    return taken;
  }

private:
  std::span<const std::byte> rest_;
};

// A count from the file, refused before anything is allocated for it when it is negative or its
// items, at their smallest, need more bytes than remain.
std::size_t CheckedCount(std::int32_t count, std::size_t minItemSize, std::size_t remaining,
                         const char* failure) {
  // Divides the remainder instead of multiplying the count, so nothing can overflow: with 10 bytes
  // left and 4-byte items, 10 / 4 = 2, and a count of 3 is refused.
  if (count < 0 || static_cast<std::size_t>(count) > remaining / minItemSize)
    throw rtl::Exception(failure);
  return static_cast<std::size_t>(count);
}

TFactoryProgram ReadProgram(BankCursor& cursor) {
  const TProgramFileHeader header =
      ReadProgramFileHeader(cursor.Take<kProgramFileHeaderSize>("Bank program truncated"));
  const std::size_t numParams = CheckedCount(header.numParams, kValueSize, cursor.Remaining(),
                                             "Bank parameter count out of range");
  TFactoryProgram program{ProgramNameFromField(header.prgName), {}};
  program.values.reserve(numParams);
  for (std::size_t k = 0; k < numParams; ++k) {
    const float value = ReadBigEndianFloat(cursor.Take<kValueSize>("Bank program truncated"));
    if (!std::isfinite(value)) throw rtl::Exception("Bank value not finite");
    program.values.push_back(value);
  }
  return program;
}

} // namespace

std::vector<TFactoryProgram> ReadFactoryBank(std::span<const std::byte> bank) {
  BankCursor cursor(bank);
  const TBankFileHeader header =
      ReadBankFileHeader(cursor.Take<kBankFileHeaderSize>("Bank header truncated"));
  // A program without parameters is just its header, which makes that the smallest item. This
  // bounds the reservation; values that turn out to be missing are caught while reading.
  const std::size_t numPrograms =
      CheckedCount(header.numPrograms, kProgramFileHeaderSize, cursor.Remaining(),
                   "Bank program count out of range");
  std::vector<TFactoryProgram> programs;
  programs.reserve(numPrograms);
  for (std::size_t p = 0; p < numPrograms; ++p) programs.push_back(ReadProgram(cursor));
  return programs;
}
