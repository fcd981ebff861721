#pragma once

// Takes typed values off the front of a fuzzer's input; past its end every value is 0, so that
// any input drives a whole run.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

class TFuzzInput {
public:
  explicit TFuzzInput(std::span<const std::uint8_t> data) : data_(data) {}

  bool Empty() const { return data_.empty(); }

  template <class T>
  T Take() {
    static_assert(std::is_trivially_copyable_v<T>);
    T value{};
    const std::size_t count = std::min(sizeof(T), data_.size());
    std::memcpy(&value, data_.data(), count);
    data_ = data_.subspan(count);
    return value;
  }

  // At most count bytes.
  std::span<const std::uint8_t> TakeBytes(std::size_t count) {
    const auto taken = data_.first(std::min(count, data_.size()));
    data_ = data_.subspan(taken.size());
    return taken;
  }

  std::span<const std::uint8_t> Rest() { return TakeBytes(data_.size()); }

private:
  std::span<const std::uint8_t> data_;
};
