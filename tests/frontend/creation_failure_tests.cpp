// A failure while the host window is created reaches the user as a message box, and Init still
// answers 0 with the window in place.

#include "FrontendTest.h"
#include "MessageBoxWatcher.h"

#include "platform/vcl/Application.h"
#include "platform/vcl/CustomForm.h"

namespace {

// A window handle that named a window once.
os::WindowHandle DeadWindow() {
  const vcl::TOwnedPtr<vcl::TCustomForm> form(vcl::Create<vcl::TCustomForm>(nullptr));
  return form->Handle();
}

TEST_F(FrontendTest, AFailingWindowCreationShowsOneMessageBox) {
  vcl::Application().OnException = nullptr; // the application's own report
  MessageBoxWatcher watcher;
  // Winamp names an owner that no longer exists: the window cannot be made.
  Module().hwndParent = DeadWindow();
  Init();
  Module().hwndParent = nullptr;
  EXPECT_EQ(watcher.Texts(), std::vector<std::string>{"Error creating window"});
  EXPECT_NE(Window(), nullptr);
}

} // namespace
