#pragma once

// A property in the class library's manner: reads and writes of the member go through the
// owner's getter and setter, e.g.
//
//   std::int32_t GetLeft() const;
//   void SetLeft(std::int32_t value);
//   TProperty<TControl, std::int32_t, &TControl::GetLeft, &TControl::SetLeft> Left{*this};

namespace vcl {

template <class Owner, class T, auto Get, auto Set>
class TProperty {
public:
  explicit TProperty(Owner& owner) : owner_(owner) {}
  TProperty(const TProperty&) = delete;

  operator T() const { return (owner_.*Get)(); }
  TProperty& operator=(const T& value) {
    (owner_.*Set)(value);
    return *this;
  }
  TProperty& operator=(const TProperty& other) { return *this = static_cast<T>(other); }
  friend bool operator==(const TProperty& property, const T& value) {
    return static_cast<T>(property) == value;
  }

private:
  Owner& owner_;
};

} // namespace vcl
