#pragma once

// The file selector that the host runs for a plug-in: at most one at a time, owned by the host
// and kept open, once a file is chosen, until the plug-in closes it.

#include "host/DVSTHostRecords.h"
#include "platform/os/file_dialog.h"
#include "platform/vcl/Component.h"

#include <cstdint>
#include <string>

class TVstHost;

class TFileSelectorDialog : public vcl::TComponent {
public:
  TFileSelectorDialog(vcl::TComponent* AOwner, os::FileDialogKind kind);
  // Stops being the open selector.
  ~TFileSelectorDialog() override;

  static const vcl::TClass& StaticClass();
  const vcl::TClass& ClassType() const override { return StaticClass(); }

  // Runs the dialog modally; true when the user chose a file, which FileName then holds.
  bool Execute();

  os::FileDialogKind Kind() const { return FKind; }
  std::string Title;
  std::string InitialDir;
  std::string Filter;
  // Plug-ins are given the address of its characters.
  std::string FileName;

private:
  os::FileDialogKind FKind;
};

// The selector open for a plug-in, or nil.
TFileSelectorDialog* HostFileDialog();

// 1 once the request is taken, 0 without a record or while a selector is open.
intptr_t OpenFileSelector(TVstHost& host, TVstFileSelect* select);
// Closes the open selector when the record names it by its title.
intptr_t CloseFileSelector(const TVstFileSelect* select);
