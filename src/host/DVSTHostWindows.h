#pragma once

// The windows that the host opens when plug-ins ask for them: empty forms owned by the host,
// never shown, freed with it.

#include "host/DVSTHostRecords.h"
#include "platform/os/plain_window.h"
#include "platform/vcl/Controls.h"

#include <cstdint>
#include <vector>

class TVstHost;

class TPlugInWindow : public vcl::TCustomForm {
public:
  TPlugInWindow(vcl::TComponent* AOwner, const os::PlainWindowOptions& options);
  // Leaves the host's window list.
  ~TPlugInWindow() override;

  static const vcl::TClass& StaticClass();
  const vcl::TClass& ClassType() const override { return StaticClass(); }

  const os::PlainWindowOptions& Options() const { return FOptions; }

private:
  os::PlainWindowOptions FOptions;
};

// The windows opened for plug-ins that still exist; their owner frees them.
const std::vector<TPlugInWindow*>& HostWindowList();

// Opens the window that the record describes, then tells the user; nothing without a record.
intptr_t OpenPlugInWindow(TVstHost& host, const TVstWindow* window);
