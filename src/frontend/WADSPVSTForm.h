#pragma once

// The host window of the Winamp front end: it carries the VST host component whose slot 0
// drives the Brovane effect in-process, and the panel that hosts the effect's editor. Creating
// it attaches the effect and restores the window's visibility and position; closing it stores
// them and writes the current program to "brovane.fxp" next to the host executable.

#include "host/DVSTHost.h"
#include "platform/vcl/Controls.h"

class TBrovaneDataModule;

class TFmWinAmpVST : public vcl::TForm {
public:
  explicit TFmWinAmpVST(vcl::TComponent* AOwner);

  static const vcl::TClass& StaticClass();
  const vcl::TClass& ClassType() const override { return StaticClass(); }

  // The published parts of the form description; nil while it is not read.
  vcl::TPanel* PnGUI() const;
  TVstHost* VstHost() const;
  vcl::TTimer& Timer() const;

  // The published handlers.
  void FormCreate(vcl::TObject* Sender);
  void TimerTimer(vcl::TObject* Sender);

  // Init's handler for the timer when it shows an existing window again.
  void HostEditIdleTick(vcl::TObject* Sender);
  // Stores the window state, saves the current program, switches the effect off and frees the
  // window. Every step runs even when an earlier one fails; the first failure then passes on.
  static void SaveHostStateAndClose(TFmWinAmpVST* window);

protected:
  // The window is owned by Winamp's.
  void CreateParams(vcl::TCreateParams& params) override;

private:
  TVstPlugIn& Slot() const { return VstHost()->GetVstPlugIn(0); }
  void AttachEffectModule();
  void RestoreWindowState();
  void SaveWindowState() const;
  void SizeToEditor();

  // Owned by the application; the framework frees it when the slot closes it.
  TBrovaneDataModule* EffectModule = nullptr;
};
