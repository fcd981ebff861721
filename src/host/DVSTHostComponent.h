#pragma once

// The VST 2.4 host component: a non-visual component that owns the plug-in slots, the time
// information and the values with which the host callback answers plug-ins. The values marked
// shared are kept once for the whole library: setting them on one host changes them for all.

#include "host/DVSTHostTypes.h"
#include "host/DVSTPlugIn.h"
#include "host/DVSTTimeInformation.h"
#include "platform/vcl/Component.h"
#include "platform/vcl/Events.h"

#include <cstdint>
#include <memory>
#include <string>

class TVstHost : public vcl::TComponent {
public:
  // Becomes the host that the callback serves; the plug-in folder comes from the machine's
  // "SOFTWARE\Vst" key, else the executable's folder.
  explicit TVstHost(vcl::TComponent* AOwner);
  // Frees the slots, the time information and what the host owns, then fires OnDestroy.
  ~TVstHost() override;

  static const vcl::TClass& StaticClass();
  const vcl::TClass& ClassType() const override { return StaticClass(); }

  TVstPlugIns& VstPlugIns() { return *FVstPlugIns; }
  // Replaces the slots by copies of the given collection's.
  void SetVstPlugIns(const TVstPlugIns& value) { FVstPlugIns->Assign(&value); }
  TVstPlugIn& GetVstPlugIn(int Index) { return FVstPlugIns->Items(Index); }

  // Shared. Setting the block size tells every slot that has an effect record.
  std::int32_t BlockSize() const;
  void SetBlockSize(std::int32_t value);
  THostCanDos CanDos() const;
  void SetCanDos(THostCanDos value);
  // The tempo of the time information follows.
  float Tempo() const;
  void SetTempo(float value);
  std::int32_t VstVersion() const;
  void SetVstVersion(std::int32_t value);

  TVstTimeInformation& VstTimeInfo() { return *FVstTimeInfo; }
  void VstTimeInfoChanged(vcl::TObject* Sender);

  std::int32_t LatencyInput = 0;
  std::int32_t LatencyOutput = 0;
  TVstHostLanguage Language = TVstHostLanguage::kVstLangEnglish;
  std::int32_t NumAutomatableParameters = 0;
  std::int32_t ParameterQuantization = 0;
  bool ManageIdleAutomaticly = false;
  std::string VendorString;
  std::int32_t VendorVersion = 0;
  std::string ProductString;
  // Plug-ins are given the address of its characters; they stay valid until it changes.
  std::string PlugInDir;
  // Published for form descriptions, which assign it only after construction: it never fires.
  vcl::TNotifyEvent OnCreate;
  vcl::TNotifyEvent OnDestroy;

private:
  void ReadPlugInDir();

  std::unique_ptr<TVstPlugIns> FVstPlugIns;
  std::unique_ptr<TVstTimeInformation> FVstTimeInfo;
};
