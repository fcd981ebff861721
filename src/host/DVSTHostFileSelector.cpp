/*
 * Runs a file dialog for a plug-in and keeps the dialog object as the storage of the path handed
 * back. OpenFileSelector fills the dialog from the plug-in's record, runs it and writes the path's
 * address into the record; CloseFileSelector later frees it. Both work on openDialog, the one
 * selector that may exist, and its destructor clears that pointer.
 */
#include "host/DVSTHostFileSelector.h"

#include "host/DVSTHostComponent.h"
#include "host/DVSTHostRequest.h"

#include <optional>

namespace {

// Not an owning pointer: the host owns the dialog and may free it first, which is why the
// destructor resets this.
TFileSelectorDialog* openDialog = nullptr;

// Selecting a folder runs no dialog.
std::optional<os::FileDialogKind> DialogKind(std::int32_t command) {
  switch (command) {
  case kVstFileLoad:
  case kVstMultipleFilesLoad:
    return os::FileDialogKind::Open;
  case kVstFileSave:
    return os::FileDialogKind::Save;
  default:
    return std::nullopt;
  }
}

// "Text (*.txt)|*.txt|" for each file type; a negative count or a missing array offers none.
std::string FilterOf(const TVstFileSelect& select) {
  std::string filter;
  if (!select.fileTypes) return filter;
  for (std::int32_t i = 0; i < select.nbFileTypes; ++i) {
    const TVstFileType& type = select.fileTypes[i];
    // The fields may be full without a closing zero, hence FixedText. A type named "Preset" with
    // dosType "fxp" becomes "Preset (*.fxp)|*.fxp|".
    const std::string extension = FixedText(type.dosType, kVstFileTypeExtensionSize);
    filter +=
        FixedText(type.name, kVstFileTypeNameSize) + " (*." + extension + ")|*." + extension + "|";
  }
  return filter;
}

TFileSelectorDialog* CreateDialog(TVstHost& host, os::FileDialogKind kind,
                                  const TVstFileSelect& select) {
  auto* dialog = vcl::Create<TFileSelectorDialog>(&host, kind);
  dialog->SetName("HostDialog");
  dialog->Title = FixedText(select.title, kVstFileSelectTitleSize);
  if (select.initialPath) dialog->InitialDir = select.initialPath;
  dialog->Filter = FilterOf(select);
  return dialog;
}

} // namespace

TFileSelectorDialog::TFileSelectorDialog(vcl::TComponent* AOwner, os::FileDialogKind kind)
    : vcl::TComponent(AOwner), FKind(kind) {}

TFileSelectorDialog::~TFileSelectorDialog() {
  if (openDialog == this) openDialog = nullptr;
}

const vcl::TClass& TFileSelectorDialog::StaticClass() {
  static const vcl::TClass info{"TFileSelectorDialog", &vcl::TComponent::StaticClass()};
  return info;
}

bool TFileSelectorDialog::Execute() {
  // Cancelling gives no value and leaves FileName as it was.
  const std::optional<std::string> chosen = os::RunFileDialog({FKind, Title, InitialDir, Filter});
  if (chosen) FileName = *chosen;
  return chosen.has_value();
}

TFileSelectorDialog* HostFileDialog() {
  return openDialog;
}

// The chosen name reaches the plug-in as the address of the dialog's own copy; a buffer the
// plug-in passed is never written. A selector stays open when the plug-in holds a path.
intptr_t OpenFileSelector(TVstHost& host, TVstFileSelect* select) {
  if (!select || openDialog) return 0;
  if (const std::optional<os::FileDialogKind> kind = DialogKind(select->command)) {
    openDialog = CreateDialog(host, *kind, *select);
    if (openDialog->Execute()) {
      // The address stays good only while the dialog lives and FileName is unchanged. The size
      // leaves out the closing zero.
      select->returnPath = openDialog->FileName.data();
      select->sizeReturnPath = static_cast<std::int32_t>(openDialog->FileName.size());
    }
  }
  if (!select->returnPath) vcl::Free(openDialog);
  // Taken does not mean chosen: a cancelled dialog and a folder request also answer 1.
  return 1;
}

intptr_t CloseFileSelector(const TVstFileSelect* select) {
  if (!openDialog || !select || !DialogKind(select->command)) return 0;
  // The title is cut by the same FixedText as on opening, so even one that fills its field
  // matches. Freeing the dialog ends the life of the returned path.
  if (FixedText(select->title, kVstFileSelectTitleSize) == openDialog->Title) vcl::Free(openDialog);
  return 0;
}
