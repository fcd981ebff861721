#pragma once

#include <utility>

namespace vcl {

// Sets a variable for a scope and puts its value back however the scope ends.
template <class T>
class TScopedValue {
public:
  TScopedValue(T& variable, T value)
      : variable_(variable), saved_(std::exchange(variable, std::move(value))) {}
  ~TScopedValue() { variable_ = std::move(saved_); }
  TScopedValue(const TScopedValue&) = delete;
  TScopedValue& operator=(const TScopedValue&) = delete;

private:
  T& variable_;
  T saved_;
};

} // namespace vcl
