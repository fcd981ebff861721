/*
 * Opens a form for a plug-in's window record and keeps a list of the forms that exist.
 * OpenPlugInWindow creates the form with the host as its owner, and the form's constructor and
 * destructor enter it in the list and take it out.
 */
#include "host/DVSTHostWindows.h"

#include "host/DVSTHostComponent.h"
#include "host/DVSTHostRequest.h"
#include "platform/os/message_box.h"

#include <algorithm>

namespace {

std::vector<TPlugInWindow*>& WindowList() {
  static std::vector<TPlugInWindow*> windows;
  return windows;
}

os::WindowFrame FrameOf(std::int32_t style) {
  switch (style) {
  case 0:
    return os::WindowFrame::SizeableToolWindow;
  case 1:
    return os::WindowFrame::None;
  // Any style but 0 and 1, negative ones included, gets the standard frame.
  default:
    return os::WindowFrame::Standard;
  }
}

} // namespace

TPlugInWindow::TPlugInWindow(vcl::TComponent* AOwner, const os::PlainWindowOptions& options)
    : vcl::TCustomForm(AOwner), FOptions(options) {
  SetHandle(os::CreatePlainWindow(options));
  WindowList().push_back(this);
}

TPlugInWindow::~TPlugInWindow() {
  auto& windows = WindowList();
  // The form leaves the list before its window is destroyed, so the list does not offer a form
  // with a dead handle.
  windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
  os::DestroyPlainWindow(Handle());
}

const vcl::TClass& TPlugInWindow::StaticClass() {
  static const vcl::TClass info{"TPlugInWindow", &vcl::TCustomForm::StaticClass()};
  return info;
}

const std::vector<TPlugInWindow*>& HostWindowList() {
  return WindowList();
}

// The record's parent becomes the window's owner when it names a window of the system.
intptr_t OpenPlugInWindow(TVstHost& host, const TVstWindow* window) {
  if (!window) return 0;
  const std::string title = FixedText(window->title, kVstWindowTitleSize);
  // The new form's pointer is not kept here, since the owner frees it.
  vcl::Create<TPlugInWindow>(&host, os::PlainWindowOptions{title, window->xPos, window->yPos,
                                                           window->width, window->height,
                                                           FrameOf(window->style), window->parent});
  os::ShowMessageBox("A window was opened for the plug-in: " + title, "Information",
                     os::MessageBoxIcon::Information);
  return 0;
}
