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

  // Call from inside a catch block: hands the exception being handled to OnException, or,
  // without a handler, shows it to the user.
  void HandleException(TObject* sender);
  // The default report: a message box with the message, captioned with the program's name.
  void ShowException(const std::exception& E);
  // Lets the messages waiting for this thread's windows run.
  void ProcessMessages();
};

TApplication& Application();

} // namespace vcl
