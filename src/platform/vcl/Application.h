#pragma once

#include "platform/vcl/Component.h"

#include <exception>
#include <functional>

namespace vcl {

using TExceptionEvent = std::function<void(TObject* Sender, const std::exception& E)>;

// The application object: owns what is created with it as owner, and receives the
// exceptions that event handlers raise where the class library catches them.
class TApplication : public TComponent {
public:
  TApplication() : TComponent(nullptr) {}

  static const TClass& StaticClass();
  const TClass& ClassType() const override { return StaticClass(); }

  TExceptionEvent OnException;

  // Call from inside a catch block: hands the exception being handled to OnException.
  // Without a handler the exception is dropped (there is no one to show it to).
  void HandleException(TObject* sender);
  // Lets the messages waiting for this thread's windows run.
  void ProcessMessages();
};

TApplication& Application();

} // namespace vcl
