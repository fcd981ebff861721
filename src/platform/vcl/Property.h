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

// Two properties compare by their values; without this, each one's comparison with a value
// fits equally well in either order.
template <class O1, class T1, auto G1, auto S1, class O2, class T2, auto G2, auto S2>
bool operator==(const TProperty<O1, T1, G1, S1>& left, const TProperty<O2, T2, G2, S2>& right) {
  return static_cast<T1>(left) == static_cast<T2>(right);
}

} // namespace vcl
