/*
 * Checks how a module in chunk mode saves and restores its programs' data, by sending effGetChunk
 * and effSetChunk through the dispatcher of its AEffect record. Tests seed the program streams
 * with Fill, send a request through the helpers, then compare the bytes, the answer and the load
 * events that the handlers from SetUp log in events_. Index 1 in a request selects the current
 * program alone, index 0 the bank of both programs. A bank holds, for each program in order, a
 * four-byte length with its low byte first and then that many bytes.
 */
#include "framework/DVSTModule.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using TBytes = std::vector<std::uint8_t>;

// A module in chunk mode with two programs, driven through its record.
class Chunks : public ::testing::Test {
protected:
  void SetUp() override {
    module_->SetFlags({TEffFlag::effFlagsProgramChunks});
    for (int i = 0; i < 2; ++i) {
      TCustomVstProgram& program = module_->Programs().Add();
      program.OnLoadChunk = [this](vcl::TObject* sender, std::int32_t index, bool preset) {
        auto* loaded = static_cast<TCustomVstProgram*>(sender);
        // The sender's number and the index argument are logged separately, so an event sent for
        // the wrong program shows two different numbers.
        events_.push_back("load " + std::to_string(loaded->Index()) + " " + std::to_string(index) +
                          (preset ? " preset" : " bank"));
      };
    }
  }
  TBytes GetChunk(bool preset) {
    void* data = nullptr;
    // The answer is the size, and data is pointed at the module's buffer. The bytes are copied out
    // because a later request refills that buffer.
    const intptr_t size = Dispatch(effGetChunk, preset, 0, &data);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    return size > 0 ? TBytes(bytes, bytes + size) : TBytes();
  }
  intptr_t SetChunk(const TBytes& bytes, bool preset) {
    return Dispatch(effSetChunk, preset, static_cast<intptr_t>(bytes.size()),
                    const_cast<std::uint8_t*>(bytes.data()));
  }
  intptr_t Dispatch(std::int32_t opcode, std::int32_t index, intptr_t value, void* ptr) {
    AEffect* record = module_->GetEffect();
    return record->dispatcher(record, opcode, index, value, ptr, 0);
  }
  TBytes Contents(int program) {
    vcl::TMemoryStream& chunk = *module_->Programs().Items(program).Chunk();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(chunk.Memory());
    return TBytes(bytes, bytes + chunk.Size());
  }
  void Fill(int program, const TBytes& bytes) {
    vcl::TMemoryStream& chunk = *module_->Programs().Items(program).Chunk();
    // Without Clear, a shorter content would leave the tail of a longer one behind. The position
    // ends after the last byte written.
    chunk.Clear();
    chunk.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  }

  vcl::TOwnedPtr<TCustomVSTModule> module_{vcl::Create<TCustomVSTModule>(nullptr)};
  std::vector<std::string> events_;
};

TEST_F(Chunks, ABankHoldsEveryProgramAfterItsLength) {
  Fill(0, {0xA1, 0xA2, 0xA3});
  // Program 0 takes 4 + 3 bytes and the empty program 1 still takes 4 for its zero length, 11 in
  // all.
  EXPECT_EQ(GetChunk(false), (TBytes{3, 0, 0, 0, 0xA1, 0xA2, 0xA3, 0, 0, 0, 0}));
  // A second request answers the same layout from the refilled buffer.
  EXPECT_EQ(GetChunk(false).size(), 11u);
}

TEST_F(Chunks, TheOwnerWritesAProgramChunkOnRequest) {
  Fill(1, {1, 2, 3, 4, 5});
  module_->Programs().Items(1).OnStoreChunk = [](vcl::TObject* sender, std::int32_t index,
                                                 bool preset) {
    EXPECT_TRUE(preset);
    EXPECT_EQ(index, 1);
    // Writes from the start; the bytes it does not overwrite stay.
    static_cast<TCustomVstProgram*>(sender)->Chunk()->WriteBuffer("\x09\x08", 2);
  };
  module_->SetCurrentProgram(1);
  // Fill left the position at 5, yet the handler's two bytes replaced the first two, so the stream
  // is rewound before OnStoreChunk runs.
  EXPECT_EQ(GetChunk(true), (TBytes{9, 8, 3, 4, 5}));
}

TEST_F(Chunks, SettingABankFillsEveryProgramThenLoadsTheCurrentOneAgain) {
  module_->SetCurrentProgram(1);
  EXPECT_EQ(SetChunk({3, 0, 0, 0, 0xA1, 0xA2, 0xA3, 0, 0, 0, 0}, false), 11);
  EXPECT_EQ(Contents(0), (TBytes{0xA1, 0xA2, 0xA3}));
  EXPECT_TRUE(Contents(1).empty());
  // Both programs load in bank order, then program 1 loads a second time because it is the current
  // one.
  EXPECT_EQ(events_, (std::vector<std::string>{"load 0 0 bank", "load 1 1 bank", "load 1 1 bank"}));
  EXPECT_TRUE(module_->EditorNeedsUpdate());
}

TEST_F(Chunks, SettingAProgramChunkReplacesTheCurrentOne) {
  Fill(0, {7, 7, 7, 7});
  EXPECT_EQ(SetChunk({1, 2}, true), 2);
  EXPECT_EQ(Contents(0), (TBytes{1, 2}));
  EXPECT_EQ(module_->Programs().Items(0).Chunk()->Position(), 0);
  EXPECT_EQ(events_, std::vector<std::string>{"load 0 0 preset"});
}

// Programs read before the fault keep their new bytes, and those from the fault on keep their old
// ones. In the first case program 1 claims 5 bytes with one left, so it stays {9}. Four 0xFF bytes
// read as -1, and 0x7FFFFFFF exceeds the single byte that follows.
TEST_F(Chunks, ABadBankEndsWhereItGoesWrong) {
  const struct {
    const char* what;
    TBytes bank;
    TBytes first;
    TBytes second;
  } cases[] = {
      {"truncated inside a program", {2, 0, 0, 0, 0xB1, 0xB2, 5, 0, 0, 0, 0xC1}, {0xB1, 0xB2}, {9}},
      {"truncated inside a length", {1, 0, 0, 0, 0xB1, 5, 0}, {0xB1}, {9}},
      {"a negative length", {0xFF, 0xFF, 0xFF, 0xFF, 0xB1}, {8}, {9}},
      {"a length beyond the data", {0xFF, 0xFF, 0xFF, 0x7F, 0xB1}, {8}, {9}},
      {"empty", {}, {8}, {9}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fill(0, {8});
    Fill(1, {9});
    // A copy of exactly the bytes handed over, so that ASan sees any read beyond them.
    auto* copy = new std::uint8_t[c.bank.size() + 1];
    if (!c.bank.empty()) std::memcpy(copy, c.bank.data(), c.bank.size());
    AEffect* record = module_->GetEffect();
    record->dispatcher(record, effSetChunk, 0, static_cast<intptr_t>(c.bank.size()),
                       c.bank.empty() ? nullptr : copy, 0);
    delete[] copy;
    EXPECT_EQ(Contents(0), c.first);
    EXPECT_EQ(Contents(1), c.second);
  }
}

TEST_F(Chunks, ANegativeSizeOrNoDataIsRefused) {
  Fill(0, {8});
  std::uint8_t bytes[] = {1, 2};
  // A refused request answers 0 and must leave the seeded byte 8 in place, so the checks come
  // before the stream is cleared.
  EXPECT_EQ(Dispatch(effSetChunk, 1, -4, bytes), 0);
  EXPECT_EQ(Dispatch(effSetChunk, 1, 4, nullptr), 0);
  EXPECT_EQ(Dispatch(effGetChunk, 1, 0, nullptr), 0);
  EXPECT_EQ(Contents(0), TBytes{8});
}

TEST_F(Chunks, AModuleNotInChunkModeHasNoChunks) {
  module_->SetFlags({});
  // The pointer starts at a recognizable address, which shows that a refused request does not
  // write through ptr.
  void* data = &events_;
  EXPECT_EQ(Dispatch(effGetChunk, 0, 0, &data), 0);
  EXPECT_EQ(data, &events_);
  EXPECT_EQ(SetChunk({0, 0, 0, 0}, false), 0);
  EXPECT_TRUE(events_.empty());
}

} // namespace
