#include "platform/vcl/Application.h"

#include "platform/os/message_pump.h"
#include "platform/rtl/exception.h"

namespace vcl {

const TClass& TApplication::StaticClass() {
  static const TClass info{"TApplication", &TComponent::StaticClass()};
  return info;
}

void TApplication::HandleException(TObject* sender) {
  try {
    throw;
  } catch (const std::exception& e) {
    if (OnException) OnException(sender, e);
  } catch (...) {
    if (OnException) OnException(sender, rtl::Exception("External exception"));
  }
}

void TApplication::ProcessMessages() {
  os::ProcessPendingMessages();
}

TApplication& Application() {
  static TApplication application;
  return application;
}

} // namespace vcl
