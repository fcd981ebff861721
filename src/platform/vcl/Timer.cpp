#include "platform/vcl/Timer.h"

#include "platform/os/window_timer.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Control.h"
#include "platform/vcl/PublishedProperties.h"

namespace vcl {
namespace {

constexpr std::uintptr_t kTimerId = 1;

} // namespace

TTimer::~TTimer() {
  if (window_) os::DestroyControlWindow(window_);
}

const TClass& TTimer::StaticClass() {
  static const TClass info{"TTimer",
                           &TComponent::StaticClass(),
                           {
                               Property("Enabled", &TTimer::SetEnabled),
                               Property("Interval", &TTimer::SetInterval),
                               Property("OnTimer", &TTimer::OnTimer),
                           }};
  return info;
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  UpdateTimer();
}

void TTimer::SetInterval(std::int32_t interval) {
  if (interval == interval_) return;
  interval_ = interval;
  UpdateTimer();
}

void TTimer::UpdateTimer() {
  if (window_) os::KillWindowTimer(window_, kTimerId);
  if (!enabled_ || interval_ <= 0) return;
  if (!window_) {
    os::WindowParams params;
    params.messageOnly = true;
    window_ = os::CreateControlWindow(params, this);
  }
  if (!window_ || !os::SetWindowTimer(window_, kTimerId, static_cast<std::uint32_t>(interval_)))
    throw EInvalidOperation("Not enough timers available");
}

bool TTimer::HandleWindowMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t,
                                 std::intptr_t& result) {
  if (message == os::kWmNcDestroy) {
    window_ = nullptr;
    return false;
  }
  if (message != os::kWmTimer || wParam != kTimerId) return false;
  result = 0;
  if (!OnTimer) return true;
  try {
    OnTimer(this);
  } catch (...) {
    Application().HandleException(this);
  }
  return true;
}

} // namespace vcl
