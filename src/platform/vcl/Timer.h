#pragma once

#include "platform/os/window.h"
#include "platform/vcl/Component.h"
#include "platform/vcl/Events.h"
#include "platform/vcl/Property.h"

#include <cstdint>

namespace vcl {

// Fires OnTimer every Interval milliseconds while Enabled, on the thread that created it,
// through a hidden window of its own. An interval of 0 or less stops it.
class TTimer : public TComponent, private os::WindowClient {
public:
  explicit TTimer(TComponent* owner) : TComponent(owner) {}
  ~TTimer() override;

  static const TClass& StaticClass();
  const TClass& ClassType() const override { return StaticClass(); }

  bool GetEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  std::int32_t GetInterval() const { return interval_; }
  void SetInterval(std::int32_t interval);

  TProperty<TTimer, bool, &TTimer::GetEnabled, &TTimer::SetEnabled> Enabled{*this};
  TProperty<TTimer, std::int32_t, &TTimer::GetInterval, &TTimer::SetInterval> Interval{*this};
  TNotifyEvent OnTimer;

  // The hidden window while the timer runs, else nil.
  os::WindowHandle WindowHandle() const { return window_; }

private:
  bool HandleWindowMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam,
                           std::intptr_t& result) override;
  void UpdateTimer();

  bool enabled_ = true;
  std::int32_t interval_ = 1000;
  os::WindowHandle window_ = nullptr;
};

} // namespace vcl
