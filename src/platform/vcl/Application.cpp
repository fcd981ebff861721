#include "platform/vcl/Application.h"

#include "platform/os/executable_path.h"
#include "platform/os/message_box.h"
#include "platform/os/message_pump.h"
#include "platform/os/path_text.h"
#include "platform/rtl/exception.h"

namespace vcl {

const TClass& TApplication::StaticClass() {
  static const TClass info{"TApplication", &TComponent::StaticClass()};
  return info;
}

void TApplication::HandleException(TObject* sender) {
  const auto report = [this, sender](const std::exception& e) {
    if (OnException)
      OnException(sender, e);
    else
      ShowException(e);
  };
  try {
    throw;
  } catch (const std::exception& e) {
    report(e);
  } catch (...) {
    report(rtl::Exception("External exception"));
  }
}

void TApplication::ShowException(const std::exception& E) {
  os::ShowMessageBox(E.what(), os::NarrowPathText(os::ExecutablePath().stem()),
                     os::MessageBoxIcon::Error);
}

void TApplication::ProcessMessages() {
  os::ProcessPendingMessages();
}

TApplication& Application() {
  static TApplication application;
  return application;
}

} // namespace vcl
